// Small conversions shared by the files of the SDL renderer.
#pragma once

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/api/render.h"

namespace platform::sdl {

// Stateless helpers that turn the platform's opacities, colours and blend modes into SDL's values,
// and a scale into a pixel density.
inline constexpr double pi = 3.14159265358979323846;

// Nearest level, clamped: 0.5 gives 128, 1.2 gives 255.
inline Uint8 alpha8(double a) {
    return static_cast<Uint8>(std::clamp(std::lround(a * 255.0), 0L, 255L));
}

inline SDL_Color colour_of(rgb c, double alpha) {
    return {c.r, c.g, c.b, alpha8(alpha)};
}

inline SDL_BlendMode sdl_blend(blend_mode m) {
    switch (m) {
        case blend_mode::additive:
            return SDL_BLENDMODE_ADD;
        case blend_mode::opaque:
            return SDL_BLENDMODE_NONE;
        case blend_mode::normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Mirroring keeps the magnitude; a zero scale counts as 1, so the result can be divided by.
inline double density(double scale) {
    return scale == 0 ? 1.0 : std::abs(scale);
}

}  // namespace platform::sdl
