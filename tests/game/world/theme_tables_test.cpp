// Theme tables: every role wears an image, the sharing between themes, the gadget overrides,
// the gun sounds, and the random theme's two independent picks.
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "art/images/theme_art.h"
#include "game/core/assets.h"
#include "game/game_fixture.h"
#include "game/world/theme_tables.h"

namespace {

using worn = borvash::theme_pictures;

// The values are the theme indexes that design_sprite and design_sound take, so the order matters.
// The equipped value Random, written as a bare 6 further down, has no name here because neither
// function dresses it.
enum theme { basic, alien, halloween, desert, beach, arctic };

// The member h has to stand before g: members are initialised in the order of declaration, and g
// is bound to the game that h owns. Images are registered before each test, because the tests
// compare image indexes.
struct theme_tables : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    void SetUp() override { borvash::register_images(g); }

    // The pictures as a theme (and gadgets) dress them, starting from undressed ones.
    worn dressed(int t, bool destruction = false, bool quorble = false) {
        // Back to -1 in each role. Without this, a role that design_sprite leaves alone would
        // still show the picture of the theme dressed before it, and an unknown theme would seem
        // to wear something.
        g.pictures = worn{};
        // Both flags are written on each call, to 0 as well, so a gadget switched on by an earlier
        // call in the same test cannot leak into this one.
        g.g.saved.gadgets[borvash::gadget::destroyed].active = destruction ? 1 : 0;
        g.g.saved.gadgets[borvash::gadget::quorble].active = quorble ? 1 : 0;
        borvash::design_sprite(g, t);
        // Returned by value, so two dressings can stand side by side in one expression although
        // both were made in the same g.pictures.
        return g.pictures;
    }
};

TEST_F(theme_tables, every_role_of_every_theme_wears_an_image_whatever_the_gadgets) {
    for (int t = 0; t < 6; ++t)
        for (const bool gadgets : {false, true}) {
            // Both gadgets go on and off together, which makes 6 x 2 = 12 dressings; one gadget
            // alone is left to the tests below.
            const worn v = dressed(t, gadgets, gadgets);
            for (std::size_t i = 0; i < art::theme_role_count; ++i)
                EXPECT_GE(v.run[i], 0) << "theme " << t << " role " << art::theme_role_rows[i].role;
        }
}

// A row compares the image index of one role under two themes. The eggs show how rows combine:
// Halloween equals Alien and Alien differs from Basic, so Halloween's eggs are Alien's and not
// Basic's.
TEST_F(theme_tables, themes_borrow_exactly_where_the_table_says) {
    struct row {
        borvash::theme_role field;
        int a, b;
        bool same;
    };
    const row rows[] = {
        {"car2sprite", beach, basic, true},
        {"car2sprite", desert, basic, true},
        {"car2sprite", alien, basic, false},
        {"car2sprite", arctic, basic, false},
        {"car4sprite", arctic, basic, true},
        {"robotersprite", alien, basic, true},
        {"robotersprite", halloween, basic, false},
        {"roboterrohr", halloween, basic, true},
        {"helicopter1sprite", arctic, basic, false},
        {"plane1sprite", arctic, basic, true},
        {"satellite", alien, basic, true},
        {"animal", beach, basic, true},
        {"animal", desert, basic, false},
        {"person1sprite", beach, basic, false},
        {"person3sprite", desert, basic, false},
        {"person2sprite", desert, basic, true},
        {"eggs", halloween, alien, true},
        {"eggs", alien, basic, false},
        {"bomb3", alien, basic, true},
        {"bloodsprite", halloween, basic, true},
        {"dekosprite", beach, basic, false},
        {"dirtsprite", beach, basic, false},
        {"skeletonsprite", desert, basic, true},
        {"bullet4sprite", alien, basic, true},
        {"bodensprite", beach, basic, false},
        {"parallexstone", beach, basic, true},
        {"parallexstone", arctic, basic, false},
        {"stonesprite", desert, basic, true},
    };
    // The theme numbers alone do not name the failing role, so a failure has to be matched with
    // the row that has this pair and result.
    for (const row& r : rows) {
        const int a = dressed(r.a)[r.field], b = dressed(r.b)[r.field];
        EXPECT_EQ(a == b, r.same) << "themes " << r.a << " and " << r.b;
    }
    // Beach keeps Basic's top sky layer but has its own lower two.
    EXPECT_EQ(dressed(beach)["background2"], dressed(basic)["background2"]);
    EXPECT_NE(dressed(beach)["background1"], dressed(basic)["background1"]);
    EXPECT_NE(dressed(beach)["background0"], dressed(basic)["background0"]);
    // Basic and Alien fire one bullet image from every gun; Halloween has three.
    for (const int t : {basic, alien}) {
        const worn v = dressed(t);
        EXPECT_EQ(v["bullet2sprite"], v["bullet1sprite"]);
        EXPECT_EQ(v["bullet3sprite"], v["bullet1sprite"]);
    }
    // A set drops duplicates, so its size is 3 exactly when the three indexes differ from one
    // another.
    const worn hw = dressed(halloween);
    EXPECT_EQ(std::set<int>({hw["bullet1sprite"], hw["bullet2sprite"], hw["bullet3sprite"]}).size(),
              3u);
    // The equalities above would also hold if Alien wore Basic's bullet, so the two themes are
    // compared here as well.
    EXPECT_NE(dressed(alien)["bullet1sprite"], dressed(basic)["bullet1sprite"]);
}

TEST_F(theme_tables, quorble_turns_every_stone_into_arctics_ball) {
    const int ball = g.image(art::quorble_image);
    // What follows is measured against this index, so a failed lookup stops the test; an undressed
    // role is -1 too and could otherwise pass as a match.
    ASSERT_GE(ball, 0);
    // Arctic wears the ball without the gadget, so for theme 5 the loop below sees no change.
    EXPECT_EQ(dressed(arctic)["stonesprite"], ball);
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(dressed(t, false, true)["stonesprite"], ball) << t;
        // Nothing else changes.
        EXPECT_EQ(dressed(t, false, true)["parallexstone"], dressed(t)["parallexstone"]) << t;
    }
    // Without this check the loop would also pass if Basic wore the ball with the gadget off.
    EXPECT_NE(dressed(basic)["stonesprite"], ball);
}

TEST_F(theme_tables, destruction_ruins_the_landscape_where_the_theme_has_ruins) {
    // The flags front and back say whether that layer changes when the destroyed gadget is active.
    // Beach changes the back layer alone, Halloween and Arctic neither; the ground picture must
    // stay the same in the six themes.
    struct row {
        int t;
        bool front, back;
    };
    for (const row r : {row{basic, true, true},
                        {alien, true, true},
                        {desert, true, true},
                        {beach, false, true},
                        {halloween, false, false},
                        {arctic, false, false}}) {
        const worn plain = dressed(r.t), ruined = dressed(r.t, true);
        EXPECT_EQ(plain["parallexfront"] != ruined["parallexfront"], r.front) << r.t;
        EXPECT_EQ(plain["parallexback"] != ruined["parallexback"], r.back) << r.t;
        EXPECT_EQ(plain["bodensprite"], ruined["bodensprite"]) << r.t;
    }
}

TEST_F(theme_tables, an_unknown_theme_writes_nothing) {
    // -1 and 6 are the nearest values outside 0 to 5. Since 6 is Random, it must have been turned
    // into a real theme before either function is called, or nothing gets written.
    for (const int t : {-1, 6, 7, 100}) {
        const worn v = dressed(t);
        for (const int image : v.run)
            EXPECT_EQ(image, -1) << t;
        g.gun_sounds = {};
        borvash::design_sound(g, t);
        EXPECT_EQ(g.gun_sounds.pistol, -1) << t;
        EXPECT_EQ(g.gun_sounds.egg_splash, -1) << t;
    }
}

// Sounds are looked up by name here, so this fixture loads the assets instead of registering
// images alone.
struct gun_sounds : ::testing::Test {
    headless_game h;
    borvash::game& g = *h.g;
    void SetUp() override { borvash::load_assets(g, false); }
};

TEST_F(gun_sounds, guns_by_theme) {
    struct row {
        int t;
        const char *pistol, *shotgun, *machinegun;
    };
    const row rows[] = {
        {basic, "snd_pistol_base", "snd_shotgun_base", "snd_machinegun_base"},
        {alien, "snd_pistol_alien", "snd_shotgun_alien", "snd_machinegun_alien"},
        {halloween, "snd_pistol_halloween", "snd_gun_halloween", "snd_gun_halloween"},
        {desert, "snd_pistol_base", "snd_shotgun_base", "snd_machinegun_base"},
        {beach, "snd_pistol_base", "snd_shotgun_base", "snd_machinegun_base"},
        {arctic, "snd_pistol_base", "snd_shotgun_base", "snd_machinegun_base"},
    };
    for (const row& r : rows) {
        // Cleared for each row, so a theme that wrote nothing would show up as -1 rather than pass
        // on the sounds of the row before.
        g.gun_sounds = {};
        borvash::design_sound(g, r.t);
        const borvash::theme_sounds& s = g.gun_sounds;
        // Two failed lookups would be equal at -1, so the index itself is checked before it is
        // compared.
        EXPECT_GE(s.pistol, 0) << r.t;
        EXPECT_EQ(s.pistol, g.sound(r.pistol)) << r.t;
        EXPECT_EQ(s.shotgun, g.sound(r.shotgun)) << r.t;
        EXPECT_EQ(s.machinegun, g.sound(r.machinegun)) << r.t;
        EXPECT_EQ(s.rocket, g.sound("snd_rocket_launch")) << r.t;
        EXPECT_EQ(s.egg_splash, g.sound("snd_egg_splash")) << r.t;
        EXPECT_GE(s.egg_splash, 0);
    }
}

TEST_F(gun_sounds, the_random_theme_picks_pictures_and_sounds_apart) {
    g.boot();
    h.frames(1);
    // Each theme's own picture of a normal person tells the pictures' theme; the pistol tells
    // the sounds' family (base, alien or Halloween).
    std::array<int, 6> person{};
    // Learns which picture belongs to which theme, for the reverse lookup below. That lookup keeps
    // the last match, so it works as long as the six pictures differ.
    for (int t = 0; t < 6; ++t) {
        borvash::design_sprite(g, t);
        person[static_cast<std::size_t>(t)] = g.pictures["person1sprite"];
    }
    // Indexed by theme, giving an index into pistols. Alien pictures (1) with the base pistol (0)
    // count as apart; Beach pictures (4) have family 0 and count as together with it.
    const std::array<int, 6> pistol_family = {0, 1, 2, 0, 0, 0};
    const std::array<int, 3> pistols = {g.sound("snd_pistol_base"), g.sound("snd_pistol_alien"),
                                        g.sound("snd_pistol_halloween")};
    std::set<int> picture_themes;
    bool apart = false, together = false;
    // The seeds are fixed, so the forty draws come out the same on each run.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        g.g.saved.theme = 6;
        // Reseeded before the room change, so that the picks made on entering the play room come
        // from this seed.
        g.rng().reseed(seed);
        g.goto_room(g.rooms.play);
        h.frames(1);
        EXPECT_EQ(g.g.saved.theme, 6);  // the equipped theme stays Random
        int pictures = -1, sounds = -1;
        for (int t = 0; t < 6; ++t)
            if (g.pictures["person1sprite"] == person[static_cast<std::size_t>(t)]) pictures = t;
        for (int f = 0; f < 3; ++f)
            if (g.gun_sounds.pistol == pistols[static_cast<std::size_t>(f)]) sounds = f;
        ASSERT_GE(pictures, 0) << seed;
        ASSERT_GE(sounds, 0) << seed;
        picture_themes.insert(pictures);
        (pistol_family[static_cast<std::size_t>(pictures)] == sounds ? together : apart) = true;
    }
    // Four of the six themes are enough to show that the pick varies. If one pick served both
    // pictures and sounds, the families would agree for each seed and apart would stay false.
    EXPECT_GE(picture_themes.size(), 4u);
    EXPECT_TRUE(apart);
    EXPECT_TRUE(together);
}

}  // namespace
