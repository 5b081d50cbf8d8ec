// The world table: every row makes, finds and counts its own class, every name a row or a wave
// gives is a row, the worm meets each kind through the family it belongs to, and a kind's
// pictures are drawn in every theme.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/images/theme_art.h"
#include "game/field_fixture.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/world/aircraft.h"
#include "game/world/vehicles.h"
#include "game/world/world_entity.h"
#include "game/world/world_kinds.h"

namespace {

using borvash::world_kind;
using borvash::world_kinds;

TEST(world_kinds, each_row_makes_finds_and_counts_its_own_kind) {
    field_test::quiet_field f;
    borvash::game& g = f.g();
    std::set<std::string_view> names;
    for (const world_kind& k : world_kinds()) {
        SCOPED_TRACE(std::string(k.name));
        EXPECT_TRUE(names.insert(k.name).second) << "named twice";
        EXPECT_EQ(borvash::world_kind_named(k.name), &k);
        EXPECT_GT(k.points, 0);
        const int before = k.hooks.count(g);
        borvash::spawn(g, k.name, 3000, f.surface());
        EXPECT_EQ(k.hooks.count(g), before + 1);
        EXPECT_EQ(borvash::count_of(g, k.name), before + 1);
        engine::entity* made = k.hooks.nearest(g, 3000, f.surface());
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(k.hooks.is(*made));
        EXPECT_EQ(&borvash::world_kind_of(*made), &k);
        auto* e = dynamic_cast<borvash::world_entity*>(made);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(&e->kind(), &k);
        // No other row takes it for one of its own.
        for (const world_kind& other : world_kinds()) {
            if (&other != &k) {
                EXPECT_FALSE(other.hooks.is(*made)) << other.name;
            }
        }
        made->remove();
    }
    EXPECT_EQ(borvash::world_kind_named("no such kind"), nullptr);
}

// The worm's side casts to the family its row names, so a row in the wrong family would
// break the contact.
TEST(world_kinds, the_worm_meets_each_kind_through_its_own_family) {
    field_test::quiet_field f;
    borvash::game& g = f.g();
    for (const world_kind& k : world_kinds()) {
        SCOPED_TRACE(std::string(k.name));
        borvash::spawn(g, k.name, 3000, f.surface());
        engine::entity* e = k.hooks.nearest(g, 3000, f.surface());
        ASSERT_NE(e, nullptr);
        switch (k.prey.contact) {
            case borvash::worm_meets::ground:
                EXPECT_NE(dynamic_cast<borvash::ground_vehicle*>(e), nullptr);
                EXPECT_EQ(dynamic_cast<borvash::walker*>(e), nullptr);
                break;
            case borvash::worm_meets::walker:
                EXPECT_NE(dynamic_cast<borvash::walker*>(e), nullptr);
                EXPECT_GT(k.armour.lives, 0);
                break;
            case borvash::worm_meets::aircraft:
                EXPECT_NE(dynamic_cast<borvash::aircraft*>(e), nullptr);
                break;
            case borvash::worm_meets::own:
                EXPECT_EQ(dynamic_cast<borvash::ground_vehicle*>(e), nullptr);
                EXPECT_EQ(dynamic_cast<borvash::aircraft*>(e), nullptr);
                break;
        }
        e->remove();
    }
}

// One handler per kind, in the table's order: a frame in which the head touches two kinds
// draws its random numbers for them in that order.
TEST(world_kinds, the_head_takes_its_contacts_kind_by_kind_in_table_order) {
    field_test::quiet_field f;
    const auto& handlers = f.head().collision_handlers();
    std::size_t h = 0;
    for (const world_kind& k : world_kinds()) {
        if (k.prey.contact == borvash::worm_meets::own) continue;
        SCOPED_TRACE(std::string(k.name));
        ASSERT_LT(h, handlers.size());
        EXPECT_EQ(handlers[h].matches, k.hooks.is);
        ++h;
    }
}

TEST(world_kinds, every_kind_a_wave_or_an_occupant_names_is_a_row) {
    for (const borvash::wave_row& w : borvash::wave_rows())
        for (std::string_view name : w.mix())
            EXPECT_NE(borvash::world_kind_named(name), nullptr)
                << "wave " << w.from_welle << ": " << name;
    for (const world_kind& k : world_kinds())
        if (!k.occupant.empty()) {
            const world_kind* rider = borvash::world_kind_named(k.occupant);
            ASSERT_NE(rider, nullptr) << k.name << " carries " << k.occupant;
            EXPECT_EQ(rider->prey.contact, borvash::worm_meets::own) << k.name;
        }
}

TEST(world_kinds, a_kinds_roles_and_parts_are_drawn_in_every_theme) {
    headless_game h;
    borvash::game& g = *h.g;
    borvash::register_images(g);
    for (const world_kind& k : world_kinds()) {
        SCOPED_TRACE(std::string(k.name));
        for (const borvash::theme_role r : {k.body, k.wreck, k.arm}) {
            if (r.none()) continue;
            for (int t = 0; t < art::theme_count; ++t)
                EXPECT_GE(g.image(art::theme_image_name(art::theme_role_rows[r.index()].role, t)),
                          0)
                    << "theme " << t;
        }
        if (!k.parts.empty()) {
            EXPECT_GE(g.image(k.parts), 0);
        }
    }
}

}  // namespace
