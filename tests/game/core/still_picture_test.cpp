// The still picture behind the run's overlays is the live frame: a frame drawn before an
// overlay and one drawn while it stands match where the overlay draws nothing. Drawn for
// real, in memory, by the software renderer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/drawn_fixture.h"
#include "game/run/firsttut.h"
#include "game/run/pause.h"
#include "game/run/player.h"
#include "game/world/powerups.h"

namespace {

struct strip_compare {
    long pixels = 0, differing = 0, colour_changes = 0;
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
            if (here != last) ++out.colour_changes;
            last = here;
        }
    return out;
}

// The side strips of width `strip` below the HUD's top rows.
void expect_alike(const SDL_Surface& a, const SDL_Surface& b, int strip) {
    ASSERT_EQ(a.w, b.w);
    for (const int x0 : {0, a.w - strip}) {
        const strip_compare r = compare(a, b, x0, x0 + strip, 100, a.h - 40);
        EXPECT_GT(r.colour_changes, 100) << "the strip shows nothing to compare";
        EXPECT_LT(r.differing * 100, r.pixels) << x0 << ": " << r.differing << " of " << r.pixels;
    }
}

TEST(still_picture, shows_the_field_as_the_live_frame_did) {
    drawn_game d;
    ASSERT_TRUE(d.g) << "no offscreen renderer";
    borvash::game& g = *d.g;
    g.g.saved.whichcontrol = 0;  // the first run: the tutorial, then the power-ups
    g.goto_room(g.rooms.play);
    d.frames(2);  // the room changes at the end of the first, the second is the run's first
    ASSERT_EQ(g.room(), g.rooms.play);
    ASSERT_FALSE(g.exists<borvash::firsttut>());
    auto live = d.shot();
    ASSERT_TRUE(d.until([&] { return g.exists<borvash::firsttut>(); }, 5));
    d.frames(2);
    auto tutorial = d.shot();
    ASSERT_TRUE(live && tutorial) << IMG_GetError();
    {
        SCOPED_TRACE("the tutorial over the fresh run");
        expect_alike(*live, *tutorial, 90);
    }

    // The power-ups' picture is painted while the tutorial still holds the world frozen.
    g.each<borvash::firsttut_start>([](borvash::firsttut_start& b) { b.activate(); });
    ASSERT_TRUE(d.until([&] { return g.exists<borvash::powerups>(); }, 5));
    d.frames(2);
    auto offer = d.shot();
    ASSERT_TRUE(offer);
    {
        SCOPED_TRACE("the power-ups after the tutorial");
        expect_alike(*tutorial, *offer, 56);
    }

    ASSERT_TRUE(g.first<borvash::powerups>()->start());
    ASSERT_TRUE(d.until([&] { return !g.exists<borvash::powerups>(); }, 5));
    d.frames(60);
    auto running = d.shot();
    d.frames(1, {{platform::event_kind::key_down, engine::key::space}});
    ASSERT_TRUE(g.exists<borvash::pause>());
    d.frames(1, {{platform::event_kind::key_up, engine::key::space}});
    auto paused = d.shot();
    ASSERT_TRUE(running && paused);
    {
        SCOPED_TRACE("the pause screen");
        expect_alike(*running, *paused, 120);
    }
}

// The first tutorial's panel stands clear of the HUD: the health bar and its "100 / 100" show
// whole over the still field, as in the live frame before it.
TEST(still_picture, the_first_tutorial_leaves_the_hud_whole) {
    drawn_game d;
    ASSERT_TRUE(d.g) << "no offscreen renderer";
    borvash::game& g = *d.g;
    g.g.saved.whichcontrol = 0;
    g.goto_room(g.rooms.play);
    d.frames(2);
    auto live = d.shot();
    ASSERT_TRUE(d.until([&] { return g.exists<borvash::firsttut>(); }, 5));
    d.frames(2);
    auto tutorial = d.shot();
    ASSERT_TRUE(live && tutorial) << IMG_GetError();
    // The HUD's top rows across the panel's width.
    const double k = live->h / 480.0;
    const strip_compare r = compare(*live, *tutorial, static_cast<int>(100 * k),
                                    static_cast<int>(620 * k), 0, static_cast<int>(44 * k));
    EXPECT_GT(r.colour_changes, 100) << "the HUD shows nothing to compare";
    EXPECT_LT(r.differing * 100, r.pixels) << r.differing << " of " << r.pixels;
}

}  // namespace
