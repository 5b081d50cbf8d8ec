#pragma once
// Which pixels SDL's software renderer fills for a triangle, by its own integer rules (points
// cut to whole pixels and doubled, pixel centres tested against the three edges with the
// top-left rule), found row by row as spans instead of pixel by pixel.
#include <functional>

#include <SDL2/SDL_rect.h>

namespace platform::sdl {

// The points as SDL keeps them: the vertex position cut toward zero, then doubled.
SDL_Point triangle_point(float x, float y);

// Calls `span(y, x0, x1)` for every row of `clip` the triangle covers, [x0, x1) the pixels
// SDL fills there, top to bottom. False (nothing called) when the points are too far out for
// SDL's own int arithmetic to be trusted; a flat triangle covers nothing.
bool triangle_spans(SDL_Point d0, SDL_Point d1, SDL_Point d2, const SDL_Rect& clip,
                    const std::function<void(int y, int x0, int x1)>& span);

}  // namespace platform::sdl
