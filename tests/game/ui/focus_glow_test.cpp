// The focus mark shows on light panels too: drawn for real, the shop's category arrow on its
// cream panel with and without the focus differs all round it.
#include <gtest/gtest.h>

#include "game/drawn_fixture.h"
#include "game/screens/menu.h"
#include "game/shop/upgrade.h"

namespace {

// Pixels of the band `margin` pixels wide round the box [x0, x1) x [y0, y1) that differ by
// more than `by` in some channel.
long differing_round(const SDL_Surface& a, const SDL_Surface& b, int x0, int y0, int x1, int y1,
                     int margin, int by) {
    long n = 0;
    for (int y = std::max(0, y0 - margin); y < std::min(a.h, y1 + margin); ++y)
        for (int x = std::max(0, x0 - margin); x < std::min(a.w, x1 + margin); ++x) {
            if (x >= x0 && x < x1 && y >= y0 && y < y1) continue;
            const auto* ca = static_cast<const Uint8*>(a.pixels) + y * a.pitch + x * 4;
            const auto* cb = static_cast<const Uint8*>(b.pixels) + y * b.pitch + x * 4;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(ca[c]) - int(cb[c])) > by) {
                    ++n;
                    break;
                }
        }
    return n;
}

TEST(focus_glow, the_mark_round_a_shop_arrow_shows_on_the_cream_panel) {
    drawn_game d;
    ASSERT_TRUE(d.g) << "no offscreen renderer";
    borvash::game& g = *d.g;
    g.g.session.played = true;
    g.g.saved.dailybonus = 5;
    g.goto_room(g.rooms.menu);
    d.frames(2);
    ASSERT_TRUE(g.first<borvash::menu>()->go_to(borvash::menu_page::left));
    ASSERT_TRUE(d.until([&] { return g.first<borvash::menu>()->change < 0.5; }, 200));
    d.frames(30);
    borvash::shop::shop_arrow* arrow = nullptr;
    g.each<borvash::shop::shop_arrow>([&](borvash::shop::shop_arrow& a) {
        if (a.dir == borvash::shop::arrow_dir::main_right) arrow = &a;
    });
    ASSERT_NE(arrow, nullptr);
    borvash::ui::screen* page = arrow->owner_screen();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->back_button(), nullptr);
    page->focus(*page->back_button());
    d.frames(200);  // the mark has settled
    auto plain = d.shot();
    page->focus(*arrow);
    d.frames(200);
    auto focused = d.shot();
    ASSERT_TRUE(plain && focused) << IMG_GetError();
    const auto& v = g.view();
    const double k = plain->h / 480.0;
    const double half = arrow->sprite_width() / 2;
    const int x0 = static_cast<int>((arrow->x - half - v.x) * k),
              x1 = static_cast<int>((arrow->x + half - v.x) * k),
              y0 = static_cast<int>((arrow->y - half - v.y) * k),
              y1 = static_cast<int>((arrow->y + half - v.y) * k);
    const long ring =
        differing_round(*plain, *focused, x0, y0, x1, y1, static_cast<int>(8 * k), 60);
    const long band = 2 * (x1 - x0 + y1 - y0) * static_cast<long>(8 * k);
    EXPECT_GT(ring * 5, band) << ring << " of about " << band << " pixels round it changed";
}

}  // namespace
