// borvash_shot_compare: compares two pictures by their decoded pixels, not their bytes (two
// encoders may pack the same pixels differently).
//   borvash_shot_compare A.png B.png [DIFF.png]
// Prints "identical", or how many pixels differ, the largest difference of one channel and the
// box around every differing pixel; with DIFF.png it writes B dimmed to grey with the differing
// pixels in red, brighter the larger the difference. Exit 0 identical, 1 different, 2 a picture
// that cannot be read (or a difference picture that cannot be written).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct surface_deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

// RGBA bytes in memory order, whatever the file held (palette, grey, RGB, RGBA).
surface_ptr load_rgba(const char* path) {
    surface_ptr raw(IMG_Load(path));
    if (!raw) return nullptr;
    return surface_ptr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

const std::uint8_t* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// The largest difference of one channel, alpha included.
int channel_difference(const std::uint8_t* pa, const std::uint8_t* pb) {
    int most = 0;
    for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(pa[c] - pb[c]));
    return most;
}

struct difference {
    long pixels = 0;
    int largest = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

difference compare(const SDL_Surface* a, const SDL_Surface* b) {
    difference d;
    d.x0 = a->w;
    d.y0 = a->h;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const int most = channel_difference(pixel(a, x, y), pixel(b, x, y));
            if (most == 0) continue;
            ++d.pixels;
            d.largest = std::max(d.largest, most);
            d.x0 = std::min(d.x0, x);
            d.y0 = std::min(d.y0, y);
            d.x1 = std::max(d.x1, x);
            d.y1 = std::max(d.y1, y);
        }
    return d;
}

// A difference of one step must still show, so red starts at half brightness.
surface_ptr difference_picture(const SDL_Surface* a, const SDL_Surface* b) {
    surface_ptr out(SDL_CreateRGBSurfaceWithFormat(0, b->w, b->h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            const std::uint8_t* pb = pixel(b, x, y);
            const int most = channel_difference(pixel(a, x, y), pb);
            auto* po = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch + x * 4;
            if (most == 0) {
                const int grey = (pb[0] * 3 + pb[1] * 6 + pb[2]) / 10 / 4 + 32;
                po[0] = po[1] = po[2] = static_cast<std::uint8_t>(grey);
            } else {
                po[0] = static_cast<std::uint8_t>(std::min(255, 128 + most));
                po[1] = 0;
                po[2] = 0;
            }
            po[3] = 255;
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: borvash_shot_compare A.png B.png [DIFF.png]\n");
        return 2;
    }
    const surface_ptr a = load_rgba(argv[1]);
    const surface_ptr b = load_rgba(argv[2]);
    for (const auto& [s, path] : {std::pair{a.get(), argv[1]}, std::pair{b.get(), argv[2]}})
        if (!s) {
            std::printf("cannot read %s: %s\n", path, SDL_GetError());
            return 2;
        }
    if (a->w != b->w || a->h != b->h) {
        std::printf("size %dx%d against %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    const difference d = compare(a.get(), b.get());
    if (d.pixels == 0) {
        std::printf("identical\n");
        return 0;
    }
    std::printf("%ld pixels differ, largest channel difference %d, box %d,%d-%d,%d (%dx%d)\n",
                d.pixels, d.largest, d.x0, d.y0, d.x1, d.y1, d.x1 - d.x0 + 1, d.y1 - d.y0 + 1);
    if (argc == 4) {
        const surface_ptr pic = difference_picture(a.get(), b.get());
        if (!pic || IMG_SavePNG(pic.get(), argv[3]) != 0) {
            std::printf("cannot write %s: %s\n", argv[3], SDL_GetError());
            return 2;
        }
    }
    return 1;
}
