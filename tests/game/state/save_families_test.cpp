// The shop's families live in arrays of records; the save file must not notice. The two data
// files were written by the game before the families became arrays.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/ini.h"
#include "game/state/save_file.h"
#include "game/game_fixture.h"

namespace {

using borvash::profile;

// The store points at files, and files works in folder, so the members have to be declared in this
// order: each is built after the one it needs and destroyed before it.
struct families_fixture : ::testing::Test {
    temp_folder folder;
    platform::sdl::file_storage files{folder.path};
    borvash::save_store store{&files};
    // A file that was not written reads as empty text, which can never equal the golden text
    // because the tests first assert that it is not empty.
    std::string saved(const profile& g) {
        store.save(g);
        return files.read("savefile.ini").value_or("");
    }
};

TEST_F(families_fixture, a_fresh_save_is_the_same_byte_for_byte) {
    const std::string golden = test_data("savefile_defaults.ini");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(saved(profile{}), golden);
}

TEST_F(families_fixture, a_save_with_every_field_set_comes_back_the_same) {
    // This round trip alone would also pass if two keys had swapped records, since they would swap
    // back on saving. The next test closes that gap.
    const std::string golden = test_data("savefile_every_field.ini");
    ASSERT_FALSE(golden.empty());
    files.write("savefile.ini", golden);
    profile g;
    store.load(g);
    EXPECT_EQ(saved(g), golden);
}

// Each key lands in its own record, not just somewhere that writes it back.
TEST_F(families_fixture, each_key_of_a_family_reads_into_its_own_record) {
    const std::string golden = test_data("savefile_every_field.ini");
    files.write("savefile.ini", golden);
    profile g;
    store.load(g);
    // Parsed apart from the store, so the expected numbers do not pass through the mapping that is
    // being tested.
    const auto ini = engine::ini_file::parse(golden);
    struct key_of {
        std::string section, key;
        std::function<double(const profile&)> value;
    };
    std::vector<key_of> keys;
    // Runs parallel to abilities below: entry i of one belongs to entry i of the other, so both
    // must be changed together.
    const char* upgrade_keys[] = {"healthupgrade",     "jumpupgrade",  "moveupgrade",
                                  "eggupgrades",       "multiupgrade", "powerupgrade",
                                  "earthquakeupgrade", "shootupgrade"};
    const borvash::ability::id abilities[] = {
        borvash::ability::health,     borvash::ability::jump,       borvash::ability::move,
        borvash::ability::eggs,       borvash::ability::multitimer, borvash::ability::power,
        borvash::ability::earthquake, borvash::ability::shoot};
    // The id is copied into the lambda because the lambda is called only after the loop, when i is
    // gone.
    for (int i = 0; i < 8; ++i)
        keys.push_back({"Upgrade", upgrade_keys[i],
                        [a = abilities[i]](const profile& v) { return v.upgrades[a].level; }});
    // The word is the middle of two keys: "blood" gives gadgetbloodbuy and gadgetbloodactive,
    // which must reach the two fields of the same record.
    const std::pair<const char*, borvash::gadget::id> gadgets[] = {
        {"blood", borvash::gadget::blood},       {"confetti", borvash::gadget::confetti},
        {"ballon", borvash::gadget::ballon},     {"gem", borvash::gadget::gem},
        {"wings", borvash::gadget::wings},       {"shield", borvash::gadget::shield},
        {"quorble", borvash::gadget::quorble},   {"destroyed", borvash::gadget::destroyed},
        {"material", borvash::gadget::material}, {"powerjump", borvash::gadget::powerjump},
        {"shoot", borvash::gadget::shoot},       {"detector", borvash::gadget::detector},
        {"mystery", borvash::gadget::mystery},   {"rockets", borvash::gadget::rockets}};
    for (const auto& [word, id] : gadgets) {
        keys.push_back({"Gadget", std::string("gadget") + word + "buy",
                        [id](const profile& v) { return v.gadgets[id].buy; }});
        keys.push_back({"Gadget", std::string("gadget") + word + "active",
                        [id](const profile& v) { return v.gadgets[id].active; }});
    }
    // Keys count from 1 and records from 0: wurm1 belongs to wurm[0].
    for (int n = 1; n <= borvash::skin_count; ++n)
        keys.push_back({"Design", "wurm" + std::to_string(n), [n](const profile& v) {
                            return v.wurm[static_cast<std::size_t>(n - 1)].owned;
                        }});
    for (int n = 1; n <= borvash::theme_slots; ++n)
        keys.push_back({"Design", "theme" + std::to_string(n), [n](const profile& v) {
                            return v.themes[static_cast<std::size_t>(n - 1)].owned;
                        }});
    for (const auto& k : keys) {
        // The odd fallback marks a missing key. With 0 as the fallback, a key that is not in the
        // file could pass as a stored 0.
        const double stored = ini.read_real(k.section, k.key, -12345);
        ASSERT_NE(stored, -12345) << k.key << " missing from the data file";
        EXPECT_EQ(k.value(g), stored) << k.key;
    }
}

}  // namespace
