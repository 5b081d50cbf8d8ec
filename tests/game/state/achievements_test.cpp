// The achievements: each condition on the record, the posts the simulated phone service
// records, nothing while logged out and nothing twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/screens/menu_fixture.h"
#include "game/state/achievements.h"

namespace {

// Tries every number from 1 to achievement_count, so each row below compares the whole set: an
// achievement that holds when it should not fails the row just as a missing one does.
std::set<int> earned(const borvash::profile& g) {
    std::set<int> s;
    for (int n = 1; n <= borvash::achievement_count; ++n)
        if (borvash::achievement_holds(n, g)) s.insert(n);
    return s;
}

// Limits are probed from both sides where a step matters: a highscore of 14999 earns nothing and
// 15000 earns 5. Higher records keep what lower ones earn, so two hours give 4 and 14 together.
TEST(achievement_conditions, table_of_records_and_what_they_earn) {
    struct row {
        const char* name;
        std::function<void(borvash::profile&)> set;
        std::set<int> earned;
    } rows[] = {
        {"a fresh record", [](borvash::profile&) {}, {}},
        {"a bought skin", [](borvash::profile& v) { v.wurm[1].owned = 1; }, {1}},
        {"the 23rd skin", [](borvash::profile& v) { v.wurm[22].owned = 1; }, {1}},
        {"only skins 24 to 28",
         [](borvash::profile& v) {
             // The array counts from 0, so begin() + 23 is skin 24. Owning these to the end of the
             // array earns nothing, while wurm[22], the 23rd, still counts for achievement 1.
             std::fill(v.wurm.begin() + 23, v.wurm.end(), borvash::owned_flag{1});
         },
         {}},
        {"one upgrade step",
         [](borvash::profile& v) { v.upgrades[borvash::ability::shoot].level = 1; },
         {2}},
        {"an upgrade at its top",
         [](borvash::profile& v) { v.upgrades[borvash::ability::eggs].level = 4; },
         {2, 3}},
        {"an hour", [](borvash::profile& v) { v.hour = 1; }, {4}},
        {"two hours", [](borvash::profile& v) { v.hour = 2; }, {4, 14}},
        {"highscore 14999", [](borvash::profile& v) { v.highscore = 14999; }, {}},
        {"highscore 15000", [](borvash::profile& v) { v.highscore = 15000; }, {5}},
        {"two satellites", [](borvash::profile& v) { v.satelliteeaten = 2; }, {6}},
        {"level 4", [](borvash::profile& v) { v.lvl = 4; }, {}},
        {"level 10", [](borvash::profile& v) { v.lvl = 10; }, {7, 8}},
        {"combo 5000", [](borvash::profile& v) { v.highestcombo = 5000; }, {9}},
        {"five robots", [](borvash::profile& v) { v.robotsdestroyed = 5; }, {10}},
        {"10000 humans", [](borvash::profile& v) { v.humaneaten = 10000; }, {11, 12, 13}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new record, or what an earlier row set would earn its
        // achievements here too.
        borvash::profile g;
        c.set(g);
        EXPECT_EQ(earned(g), c.earned);
    }
}

// The log is read from its start on each call, so posted() gives all the posts since the room was
// made, and an unchanged size means that nothing was posted in between.
struct posts {
    menu_room r{settled_save(), {}, platform::platform_class::android};
    std::vector<std::string> posted() {
        std::vector<std::string> out;
        for (const auto& line : r.h.services->log)
            if (line.rfind("post_achievement ", 0) == 0) out.push_back(line);
        return out;
    }
};

TEST(achievement_posts, levels_four_to_ten_give_seven_and_eight_on_one_menu_frame) {
    posts p;
    p.r.g.g.saved.lvl = 4;
    p.r.h.frames(1);
    EXPECT_TRUE(p.posted().empty());
    p.r.g.g.saved.lvl = 10;
    p.r.h.frames(1);
    EXPECT_EQ(p.posted(),
              (std::vector<std::string>{"post_achievement borvash.achievement.level5 100",
                                        "post_achievement borvash.achievement.level10 100"}));
    // erfolg counts from 0 and the achievements from 1: number 7 has its flag in erfolg[6]. The
    // set flag is what keeps the next five frames from posting again.
    EXPECT_DOUBLE_EQ(p.r.g.g.saved.erfolg[6], 1);
    EXPECT_DOUBLE_EQ(p.r.g.g.saved.erfolg[7], 1);
    p.r.h.frames(5);
    EXPECT_EQ(p.posted().size(), 2u);  // never posted again
}

TEST(achievement_posts, nothing_while_logged_out_and_all_on_the_frame_after_a_login) {
    posts p;
    p.r.g.services().games->logout();
    p.r.g.g.saved.hour = 2;
    // The condition for 4 and 14 holds during these frames, yet the flag must stay 0. Were it set
    // while logged out, the frame after the login would take the achievement as awarded and post
    // nothing.
    p.r.h.frames(3);
    EXPECT_TRUE(p.posted().empty());
    EXPECT_DOUBLE_EQ(p.r.g.g.saved.erfolg[3], 0);
    p.r.g.services().games->login();
    p.r.h.frames(1);
    EXPECT_EQ(p.posted().size(), 2u);
}

TEST(achievement_posts, flags_already_set_post_nothing_to_a_new_account) {
    // One hour earns achievement 4 and no other, and its flag is already set in the file, so no
    // post may follow.
    menu_room r(settled_save("[Erfolge]\nerfolg4=1\n[Profil]\nhour=1\n"), {},
                platform::platform_class::ios);
    r.h.frames(3);
    for (const auto& line : r.h.services->log)
        EXPECT_EQ(line.rfind("post_achievement", 0), std::string::npos) << line;
}

TEST(achievement_posts, ios_posts_under_its_own_identifiers_and_only_in_the_menu) {
    menu_room r(settled_save(), {}, platform::platform_class::ios);
    // The highscore is set only after a frame on the level screen, so that no menu frame can award
    // it early.
    r.g.goto_room(r.g.rooms.lvl);
    r.h.frames(1);
    r.g.g.saved.highscore = 20000;
    r.h.frames(2);
    EXPECT_DOUBLE_EQ(r.g.g.saved.erfolg[4], 0);  // earned on the level screen...
    r.g.goto_room(r.g.rooms.menu);
    r.h.frames(2);
    EXPECT_DOUBLE_EQ(r.g.g.saved.erfolg[4], 1);  // ...awarded in the menu
    EXPECT_NE(std::find(r.h.services->log.begin(), r.h.services->log.end(),
                        "post_achievement borvash_ios_score15000 100"),
              r.h.services->log.end());
}

}  // namespace
