/*
 * Gives each test a folder that vanishes with its object, reads single pixels back as colours, and
 * builds SVG text in memory. The picture builders share one opening tag and depend on nothing but
 * their arguments, so equal calls give equal text and tests can compare rasters or keys made from
 * separate calls.
 */
#pragma once
// Shared by the platform tests: scratch folders, pixel probes, little SVG pictures.
#include <SDL2/SDL.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/api/render.h"

namespace test_support {

// Owns its folder from constructor to destructor. It cannot be copied, since the first copy to die
// would delete the folder under the other.
class scratch_folder {
  public:
    scratch_folder() {
        // The process id separates test programs running side by side, and the counter separates
        // folders within one process.
        static std::atomic<int> counter{0};
        path_ =
            std::filesystem::temp_directory_path() /
            ("borvash-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a crashed earlier run may have left a folder of this name; it
        // is emptied so the test starts from nothing.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~scratch_folder() {
        // The overload with an error code reports failure without throwing, as an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// The point must lie inside the surface, as it is not checked. Formats without alpha read back as
// alpha 255.
inline SDL_Color pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const auto* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Compares each channel on its own and ignores alpha. With the default tolerance, a wanted 255
// accepts 247 and above.
inline bool near(SDL_Color c, platform::rgb want, int tolerance = 8) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

inline std::string describe(SDL_Color c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
    return buf;
}

// The viewBox equals the size, so coordinates in the body are in the same units as w and h, and a
// larger raster scales the whole drawing. The caller must add the closing tag.
inline std::string svg_open(double w, double h) {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%g' height='%g' "
                  "viewBox='0 0 %g %g'>",
                  w, h, w, h);
    return buf;
}

// A box painted in one colour.
inline std::string solid_svg(const std::string& colour, double w, double h) {
    return svg_open(w, h) + "<rect x='0' y='0' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + colour + "'/></svg>";
}

// Left half red, right half green: shows mirroring and turning.
inline std::string halves_svg(double w, double h) {
    const std::string half = std::to_string(w / 2), hh = std::to_string(h);
    return svg_open(w, h) + "<rect x='0' y='0' width='" + half + "' height='" + hh +
           "' fill='#ff0000'/><rect x='" + half + "' y='0' width='" + half + "' height='" + hh +
           "' fill='#00ff00'/></svg>";
}

// Shapes with gradients and outlines, different for every n: like the game's own pictures.
inline std::string busy_svg(int n, double w, double h) {
    // The text has to fit this buffer, as snprintf would cut off the end, closing tag included.
    char buf[1024];
    // Colours come from multiplying n in unsigned arithmetic, which wraps, and keeping the low 24
    // bits: for n = 1 the second stop is 40503 + 77 = 40580, written as #009e84. The remainders of
    // n by 7, 5 and 3 shift the circle, its radius and the curve.
    std::snprintf(
        buf, sizeof buf,
        "%s<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'>"
        "<stop offset='0' stop-color='#%06x'/><stop offset='1' stop-color='#%06x'/>"
        "</linearGradient><radialGradient id='r'><stop offset='0' stop-color='#ffffff'/>"
        "<stop offset='1' stop-color='#%06x' stop-opacity='0.2'/></radialGradient></defs>"
        "<rect x='2' y='2' width='%g' height='%g' rx='6' fill='url(#g)' stroke='#2a1d1a' "
        "stroke-width='2'/><circle cx='%g' cy='%g' r='%g' fill='url(#r)' stroke='#2a1d1a' "
        "stroke-width='1.5'/><path d='M4 %g Q %g %g %g %g' fill='none' stroke='#%06x' "
        "stroke-width='3' stroke-linecap='round'/></svg>",
        svg_open(w, h).c_str(), (n * 2654435761u) & 0xffffff, (n * 40503u + 77) & 0xffffff,
        (n * 9176u) & 0xffffff, w - 4, h - 4, w * (0.3 + (n % 7) * 0.05), h * 0.45,
        w * (0.15 + (n % 5) * 0.02), h - 6, w / 2, h * (n % 3) * 0.3, w - 4, h - 8,
        (n * 12345u) & 0xffffff);
    return buf;
}

}  // namespace test_support
