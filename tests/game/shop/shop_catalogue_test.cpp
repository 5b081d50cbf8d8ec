// The catalogue is the shop's only list of what it sells: every article once, on a free slot
// of an existing page, owning a field no other article owns.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "game/shop/catalogue.h"

namespace {

using namespace borvash::shop;

TEST(shop_catalogue, every_row_has_its_own_slot_on_an_existing_page) {
    std::set<std::tuple<int, int, int>> taken;
    for (const article& a : catalogue()) {
        EXPECT_LT(a.page, info(a.cat).pages) << a.kind;
        EXPECT_TRUE(a.slot >= 0 && a.slot < slots_per_page) << a.kind;
        EXPECT_TRUE(taken.insert({static_cast<int>(a.cat), a.page, a.slot}).second)
            << "slot taken twice: " << a.kind;
        EXPECT_EQ(find_article(a.kind), &a) << "name used twice: " << a.kind;
    }
}

// Each family sells every member of its record once (skin 26 is never sold), and no two lines
// own the same field.
TEST(shop_catalogue, each_family_is_complete_and_owns_distinct_fields) {
    const std::pair<row_kind, int> families[] = {
        {row_kind::upgrade, borvash::ability::count},  {row_kind::skin, borvash::skin_count - 1},
        {row_kind::theme, borvash::theme_slots},       {row_kind::gadget, borvash::gadget::count},
        {row_kind::minigame, borvash::minigame_count},
    };
    borvash::profile g;
    for (const auto& [row, count] : families) {
        std::set<double*> fields;
        int n = 0;
        for (const article& a : catalogue()) {
            if (a.row != row) continue;
            ++n;
            double* f = owned_field(g, a);
            EXPECT_NE(f, nullptr) << a.kind;
            EXPECT_TRUE(fields.insert(f).second) << "field owned twice: " << a.kind;
        }
        EXPECT_EQ(n, count) << static_cast<int>(row);
    }
    EXPECT_EQ(skin_article(26), nullptr);
    ASSERT_NE(skin_article(13), nullptr);
    EXPECT_STREQ(skin_article(13)->name, "Mixworm");
}

// What a fresh save owns costs nothing; everything else sold for coins has a price, and a
// mission pays something.
TEST(shop_catalogue, what_is_owned_from_the_start_is_free_and_the_rest_has_a_price) {
    borvash::profile fresh;
    for (const article& a : catalogue()) {
        switch (a.row) {
            case row_kind::skin:
            case row_kind::theme:
            case row_kind::gadget:
            case row_kind::minigame: {
                const bool owned = *owned_field(fresh, a) > 0.5;
                EXPECT_EQ(a.cost == 0, owned) << a.kind;
                break;
            }
            case row_kind::mission:
                EXPECT_GT(a.cost, 0) << a.kind;
                break;
            case row_kind::upgrade:
                EXPECT_EQ(a.cost, 0) << a.kind << ": the ladder prices it";
                break;
            default:
                break;
        }
    }
}

// The ladder holds: each level costs more than the one before, and a full ability costs
// nothing more.
TEST(shop_catalogue, the_ladder_rises_level_by_level_and_ends_full) {
    ASSERT_EQ(std::size(upgrade_ladder), static_cast<std::size_t>(max_level));
    double before = 0;
    for (int level = 0; level < max_level; ++level) {
        EXPECT_EQ(ladder_price(level), upgrade_ladder[level]) << level;
        EXPECT_GT(ladder_price(level), before) << level;
        before = ladder_price(level);
    }
    EXPECT_EQ(ladder_price(max_level), 0);
    EXPECT_EQ(ladder_price(max_level + 3), 0);
    EXPECT_EQ(ladder_price(-1), upgrade_ladder[0]) << "a damaged level buys the first step";
}

}  // namespace
