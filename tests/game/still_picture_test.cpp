// The still picture behind the run's overlays is the live frame: the binary's screenshots of
// a frame before an overlay and of one while it stands match where the overlay draws nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "game_fixture.h"

namespace {

std::string binary() {
    if (const char* b = std::getenv("BORVASH_BINARY")) return b;
#ifdef BORVASH_BINARY_PATH
    return BORVASH_BINARY_PATH;
#else
    return "";
#endif
}

using surface_ptr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

surface_ptr load_rgba(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return {nullptr, SDL_FreeSurface};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {s, SDL_FreeSurface};
}

struct strip_compare {
    long pixels = 0, differing = 0, colours_changes = 0;
};

// Pixels of the columns [x0, x1) and rows [y0, y1) that differ by more than an edge's
// smoothing does (the picture is drawn through one more texture).
strip_compare compare(const SDL_Surface& a, const SDL_Surface& b, int x0, int x1, int y0, int y1) {
    strip_compare out;
    const auto* pa = static_cast<const Uint8*>(a.pixels);
    const auto* pb = static_cast<const Uint8*>(b.pixels);
    Uint32 last = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint8* ca = pa + y * a.pitch + x * 4;
            const Uint8* cb = pb + y * b.pitch + x * 4;
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(ca[c]) - int(cb[c])));
            ++out.pixels;
            if (worst > 48) ++out.differing;
            const Uint32 here = Uint32(ca[0]) << 16 | Uint32(ca[1]) << 8 | ca[2];
            if (here != last) ++out.colours_changes;
            last = here;
        }
    return out;
}

const char* const first_run_script =
    "10 press 360 240\n11 release 360 240\n"  // the menu: a press starts a run
    "50 press 360 450\n51 release 360 450\n"  // the tutorial's Start
    "60 press 530 364\n61 release 530 364\n"  // the power-ups' Start
    "120 keydown space\n121 keyup space\n";   // pause

TEST(still_picture, shows_the_field_as_the_live_frame_did) {
    if (binary().empty()) GTEST_SKIP() << "the game binary is unknown (set BORVASH_BINARY)";
    temp_folder dir;
    { std::ofstream(dir.file("run.script")) << first_run_script; }
    const struct {
        const char* name;
        int live, still;  // frames
        int strip;        // width of the side strips the overlay leaves free
    } cases[] = {
        // The tutorial's own picture against the power-ups' after it: the world stood frozen
        // when the second one was painted.
        {"the power-ups after the tutorial", 30, 55, 56},
        {"the pause screen", 119, 123, 120},
    };
    std::string shots;
    for (const auto& c : cases)
        for (int f : {c.live, c.still})
            shots += " --screenshot " + std::to_string(f) + ":'" +
                     dir.file(std::to_string(f) + ".png").string() + "'";
    const std::string cmd = "'" + binary() + "' --headless --seed 1 --frames 130 --save-dir '" +
                            dir.path.string() + "' --script '" + dir.file("run.script").string() +
                            "'" + shots + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto live = load_rgba(dir.file(std::to_string(c.live) + ".png").string());
        auto still = load_rgba(dir.file(std::to_string(c.still) + ".png").string());
        ASSERT_TRUE(live && still) << IMG_GetError();
        ASSERT_EQ(live->w, still->w);
        for (const int x0 : {0, live->w - c.strip}) {
            const strip_compare r = compare(*live, *still, x0, x0 + c.strip, 100, live->h - 40);
            EXPECT_GT(r.colours_changes, 100) << "the strip shows nothing to compare";
            EXPECT_LT(r.differing * 100, r.pixels)
                << x0 << ": " << r.differing << " of " << r.pixels;
        }
    }
}

}  // namespace
