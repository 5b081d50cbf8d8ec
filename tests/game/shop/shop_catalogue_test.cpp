// The catalogue is the shop's only list of what it sells: every article once, on a free slot
// of an existing page, owning a field no other article owns.
#include <gtest/gtest.h>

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

TEST(shop_catalogue, each_family_is_complete_and_owns_distinct_fields) {
    struct family {
        row_kind row;
        int count;
        double total;  // all its prices together
    };
    const family families[] = {
        {row_kind::upgrade, borvash::ability::count, 0},
        {row_kind::skin, 27, 97500},  // skin 26 is never sold
        {row_kind::theme, 7, 34000},
        {row_kind::gadget, borvash::gadget::count, 31250},
        {row_kind::minigame, 4, 4000},
    };
    borvash::globals g;
    for (const auto& f : families) {
        std::set<double*> fields;
        int n = 0;
        double total = 0;
        for (const article& a : catalogue()) {
            if (a.row != f.row) continue;
            ++n;
            total += a.cost;
            EXPECT_TRUE(fields.insert(owned_field(g, a)).second) << "field owned twice: " << a.kind;
        }
        EXPECT_EQ(n, f.count) << static_cast<int>(f.row);
        EXPECT_EQ(total, f.total) << static_cast<int>(f.row);
    }
    EXPECT_EQ(skin_article(26), nullptr);
    ASSERT_NE(skin_article(13), nullptr);
    EXPECT_STREQ(skin_article(13)->name, "Mixworm");
}

TEST(shop_catalogue, the_ladder_prices_the_next_level_and_ends_full) {
    const std::pair<double, double> ladder[] = {{0, 200}, {1, 500}, {2, 1000}, {3, 2500}, {4, 0}};
    double whole = 0;
    for (const auto& [level, price] : ladder) {
        EXPECT_EQ(ladder_price(level), price) << level;
        whole += price;
    }
    EXPECT_EQ(whole, 4200);
}

}  // namespace
