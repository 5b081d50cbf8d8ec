// What the shop sells shows in the next run: one article of each family bought and worn
// through the menu's own shop page, then a run started.
#include "game/run/player.h"
#include "game/run_fixture.h"
#include "game/screens/menu.h"
#include "game/screens/menu_pages.h"
#include "game/shop/mystery.h"
#include "game/shop/rows.h"
#include "game/shop/upgrade.h"

namespace {

using namespace borvash::shop;

struct shop_to_run : run_fixture {
    void SetUp() override {
        h.files.write("savefile.ini", "[Coins]\nallcoins=5000\n[First]\nwhichcontrol=1\n");
        borvash::register_images(g);
        g.boot();
        h.frames(1);
    }
    // From the title down to the main page and on to the shop page, as the buttons would.
    void open_the_shop() {
        g.g.saved.dailybonus = g.today();  // no pop-ups on the way
        g.g.saved.currentinfo = g.g.saved.whatinfo;
        ASSERT_TRUE(run_until(
            [&] {
                auto* m = g.first<borvash::menu>();
                if (m) m->first_touch();  // once the logos are gone
                return m && m->page == borvash::menu_page::main && !borvash::menu_busy(g);
            },
            1200));
        borvash::menu_go(g, borvash::menu_page::left);
        ASSERT_TRUE(
            run_until([&] { return g.first<upgrade>() && !borvash::menu_gliding(g); }, 600));
    }
    void tap_row(category c, int page, const char* kind) {
        g.g.ui.main = static_cast<int>(c);
        g.g.ui.page = page;
        h.frames(2);
        shop_row* found = nullptr;
        g.each<shop_row>([&](shop_row& r) {
            if (std::string_view(r.art->kind) == kind) found = &r;
        });
        ASSERT_NE(found, nullptr) << kind;
        click(*found);
    }
    void tap_at_centre() {
        const auto& v = g.view();
        press_at(v.x + v.w / 2, v.y + v.h / 2);
        release_at(v.x + v.w / 2, v.y + v.h / 2);
    }
};

TEST_F(shop_to_run, keys_alone_buy_in_the_shop_and_leave_it) {
    ASSERT_NO_FATAL_FAILURE(open_the_shop());
    h.frames(2);
    tap_key(engine::key::enter);  // the focus starts on the top row: Health
    EXPECT_EQ(g.g.saved.upgrades[borvash::ability::health].level, 1);
    EXPECT_EQ(g.g.saved.allcoins, 5000 - 200);
    tap_key(engine::key::escape);  // the page's Back
    ASSERT_TRUE(run_until([&] { return !borvash::menu_gliding(g); }, 600));
    EXPECT_EQ(g.first<borvash::menu>()->page, borvash::menu_page::centre);
}

TEST_F(shop_to_run, a_skin_a_theme_an_upgrade_and_a_gadget_change_the_next_run) {
    ASSERT_NO_FATAL_FAILURE(open_the_shop());
    tap_row(category::upgrades, 0, "upgrade_health");
    h.frames(60 + 14);  // the coin animation fades in the menu and saves
    EXPECT_NE(h.save_text().find("healthupgrade=1\n"), std::string::npos);
    tap_row(category::worms, 0, "upgrade_worm2");  // buy, then wear
    tap_row(category::worms, 0, "upgrade_worm2");
    tap_row(category::themes, 0, "upgrade_theme4");
    tap_row(category::themes, 0, "upgrade_theme4");
    tap_row(category::gadgets, 1, "upgrade_gadget_wings");
    EXPECT_EQ(g.g.saved.allcoins, 5000 - 200 - 1000 - 1500 - 1500);
    // A box opens with its show in view, and the show runs there.
    g.g.saved.mysteryboxen = 1;
    tap_row(category::mystery, 0, "upgrade_mystery");
    h.frames(30);
    ASSERT_NE(g.first<mysterymain>(), nullptr) << "frozen outside the view";
    EXPECT_EQ(g.first<mysterymain>()->stage, 1);
    tap_at_centre();
    h.frames(20);
    tap_at_centre();
    ASSERT_TRUE(run_until([&] { return !g.exists<mysteryback>(); }, 120));

    enter_run();
    const borvash::player* worm = g.first<borvash::player>();
    ASSERT_NE(worm, nullptr);
    EXPECT_EQ(worm->head, 1) << "wears the Roboworm";
    EXPECT_EQ(worm->fullhealth, 110) << "Health level 1";
    EXPECT_DOUBLE_EQ(worm->extrarotation, borvash::extrarotation_by_level[0] + 0.4) << "Wings";
    const std::string ground = g.images()[g.pictures["bodensprite"]].name;
    EXPECT_NE(ground.find("desert"), std::string::npos) << "shows the Desert theme: " << ground;

    // The room change saved it all.
    const std::string saved = h.save_text();
    for (const char* line : {"healthupgrade=1\n", "wurm2=1\n", "design=1\n", "theme4=1\n",
                             "theme=3\n", "gadgetwingsbuy=1\n", "gadgetwingsactive=1\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
}

}  // namespace
