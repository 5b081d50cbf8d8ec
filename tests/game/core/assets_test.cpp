// Fonts as the game loads them: every candidate is tried, so one broken file stops nothing.
#include "game/core/assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "art/fonts/fonts.h"
#include "game/game_fixture.h"
#include "platform/headless/memory_storage.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

namespace fs = std::filesystem;

// Loads fonts into a real game drawn by a small offscreen renderer, with silent audio, a headless
// window and storage in memory, and checks in which order the font folders are searched. Every
// load builds a new game from the fixture's parts and destroys it again, so two loads in one test
// share those parts but no game. The folders it reads lie under one temp folder per test.
struct font_loading : ::testing::Test {
    temp_folder dir;
    std::unique_ptr<platform::sdl::sdl_renderer> gfx =
        platform::sdl::sdl_renderer::offscreen(64, 64);
    platform::headless::null_audio audio;
    platform::headless::headless_window win{{720, 480}, {720, 480}};
    platform::headless::memory_storage files;

    std::string folder(const std::string& name) {
        fs::create_directories(dir.path / name);
        return (dir.path / name).string();
    }
    borvash::asset_report load(const std::vector<std::string>& folders) {
        engine::platform_parts parts;
        // The parts hold plain pointers into the fixture, so its members have to outlive the game
        // made from them; g is gone when load returns, and only the report leaves.
        parts.gfx = gfx.get();
        parts.audio = &audio;
        parts.window = &win;
        parts.storage = &files;
        borvash::game g(parts, {}, 1);
        return borvash::load_assets(g, false, folders);
    }
};

TEST_F(font_loading, a_broken_first_candidate_leaves_the_next_one) {
    ASSERT_NE(gfx, nullptr);
    const std::string real = art::find_font_file(false, {"/usr/share/fonts/truetype/dejavu"});
    if (real.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const std::string broken = folder("broken"), good = folder("good");
    // Preferred by name and found first, but no font inside.
    std::ofstream(fs::path(broken) / "ComicNeue-Regular.otf") << "not a font at all";
    // An empty file is a second way to be broken, beside the one with text in it.
    std::ofstream(fs::path(broken) / "ComicNeue-Bold.otf") << "";
    fs::copy_file(real, fs::path(good) / "DejaVuSans.ttf");

    const auto candidates = art::font_candidates(false, {broken, good});
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(fs::path(candidates.front()).filename(), "ComicNeue-Regular.otf");

    const borvash::asset_report r = load({broken, good});
    EXPECT_TRUE(r.fonts_found);
    // Nothing in the broken folder opens, so a full count means that each name fell through to the
    // copy in the good folder.
    EXPECT_EQ(r.fonts, static_cast<int>(art::font_table().size())) << "every named font opens";

    // Candidates are still found by name here, but none opens: fonts_found must speak of opened
    // fonts, not of matching file names.
    const borvash::asset_report none = load({broken, folder("empty")});
    EXPECT_FALSE(none.fonts_found);
    EXPECT_EQ(none.fonts, 0);
}

TEST(font_folders, the_program_folder_comes_after_the_override_and_before_the_system) {
    const auto folders = art::font_folders("/opt/game/bin");
    // A folder that is not in the list gives folders.size(), which is why beside and shared are
    // held below the size before their order is compared.
    const auto at = [&](const std::string& f) {
        return std::find(folders.begin(), folders.end(), f) - folders.begin();
    };
    const auto beside = at("/opt/game/bin/fonts"), shared = at("/opt/game/share/borvash/fonts"),
               system = at("/usr/share/fonts/truetype/dejavu");
    ASSERT_LT(beside, static_cast<long>(folders.size()));
    ASSERT_LT(shared, static_cast<long>(folders.size()));
    EXPECT_LT(beside, system);
    EXPECT_LT(shared, system);
    const std::string told = art::missing_fonts_message(folders);
    for (const char* needed :
         {"fonts-comic-neue", "fonts-dejavu-core", "BORVASH_FONT_DIR", "/opt/game/bin/fonts"})
        EXPECT_NE(told.find(needed), std::string::npos) << needed;
}

}  // namespace
