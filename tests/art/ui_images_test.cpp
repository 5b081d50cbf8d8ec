/*
 * Tests the interface pictures and the fonts. The picture tests fill an `image_bank`, check the
 * registered data, and turn each frame's SVG into pixels to see what is solid or see-through. The
 * font tests check the table of named fonts and then the search for font files, using folders made
 * for each test. The search cases need only file names, while the tests that open a font need a
 * real one installed and are skipped without it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "art/fonts/fonts.h"
#include "art/images/hud_images.h"
#include "art/images/ui_images.h"

namespace {

namespace fs = std::filesystem;

// An image name and the exact number of frames it must have.
struct named_frames {
    const char* name;
    int frames;
};

// Everything the run, the overlays and the menus ask for by name.
constexpr named_frames ui_names[] = {
    {"spr_healthbar", 1},
    {"spr_hud_pause", 1},
    {"spr_stars", 7},
    {"spr_skull", 1},
    {"spr_icon_earthquake", 1},
    {"spr_icon_bullet", 1},
    {"spr_icon_shield", 1},
    {"spr_combo", 7},
    {"spr_combo_bar", 1},
    {"spr_combo_cap", 2},
    {"spr_key_left", 2},
    {"spr_key_right", 2},
    {"spr_key_accelerate", 2},
    {"spr_key_shoot", 2},
    {"spr_analog_pad", 1},
    {"spr_analog_knob", 1},
    {"spr_cursor", 2},
    {"spr_panel", 1},
    {"spr_button_wide", 2},
    {"spr_button_square", 2},
    {"spr_button_small", 2},
    {"spr_arrow_left", 2},
    {"spr_arrow_right", 2},
    {"spr_coin", 1},
    {"spr_coin_spin", 6},
    {"spr_icon_music", 2},
    {"spr_icon_sound", 2},
    {"spr_powerup_panel", 1},
    {"spr_powerup_symbols", 4},
    {"spr_powerup_marker", 1},
    {"spr_check", 2},
    {"spr_lock", 1},
    {"spr_tutorial", 2},
};

// Each call registers everything in a new bank, so no test sees another's.
engine::image_bank ui_bank() {
    engine::image_bank bank;
    art::add_ui_images(bank);
    return bank;
}

// One frame rasterised at twice its logical size, as RGBA bytes.
struct raster {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    unsigned char alpha(double ux, double uy) const {
        // Takes logical coordinates and truncates to a pixel: 10.4 becomes 20 and 10.5 becomes 21.
        // The index is unchecked, so the point must lie inside the picture.
        const int x = static_cast<int>(ux * 2), y = static_cast<int>(uy * 2);
        return rgba[static_cast<std::size_t>((y * w + x) * 4 + 3)];
    }
};

bool rasterise(const engine::image& img, int frame, raster& out) {
    // Kept in a local because `SDL_RWFromConstMem` reads from this memory without copying it; the
    // string has to live until the surface is loaded.
    const std::string svg = img.svg(frame);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, static_cast<int>(std::lround(img.width * 2)),
                                         static_cast<int>(std::lround(img.height * 2)));
    // Closed before the result is checked, so a failed load does not leak it.
    SDL_RWclose(rw);
    if (!s) return false;
    // RGBA32 means the byte order R, G, B, A on any machine, which puts alpha at offset 3 for
    // `alpha()`.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out.w = c->w;
    out.h = c->h;
    out.rgba.resize(static_cast<std::size_t>(c->w * c->h * 4));
    // Copied row by row, since a surface's pitch may be larger than its width times 4, while
    // `rgba` has no padding.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y * c->w * 4)],
                    static_cast<const unsigned char*>(c->pixels) + y * c->pitch,
                    static_cast<std::size_t>(c->w * 4));
    SDL_FreeSurface(c);
    return true;
}

TEST(UiImages, EveryNameIsRegisteredWithItsFramesAndAnOriginInsideIt) {
    const engine::image_bank bank = ui_bank();
    for (const named_frames& n : ui_names) {
        SCOPED_TRACE(n.name);
        const int id = bank.find(n.name);
        // Fatal, because a negative id must not be used as an index.
        ASSERT_GE(id, 0);
        const engine::image& img = bank[id];
        EXPECT_EQ(img.frames, n.frames);
        EXPECT_GT(img.width, 0);
        EXPECT_GT(img.height, 0);
        // An origin exactly on an edge is allowed.
        EXPECT_TRUE(img.origin_x >= 0 && img.origin_x <= img.width);
        EXPECT_TRUE(img.origin_y >= 0 && img.origin_y <= img.height);
    }
    // Goes over the whole bank and not just the table, so extra images are accepted but still need
    // the prefix. `rfind` with position 0 looks only at the start of the name.
    for (const engine::image& img : bank.all())
        EXPECT_EQ(img.name.rfind("spr_", 0), 0u);
}

TEST(UiImages, EveryFrameRasterisesVisiblyAndFramesDiffer) {
    const engine::image_bank bank = ui_bank();
    for (const engine::image& img : bank.all()) {
        // Starts empty for each image: frames must differ within one image, not between images.
        std::set<std::string> seen;
        for (int f = 0; f < img.frames; ++f) {
            SCOPED_TRACE(img.name + " frame " + std::to_string(f));
            const std::string svg = img.svg(f);
            EXPECT_EQ(svg.find("<text"), std::string::npos) << "the rasteriser drops text";
            EXPECT_TRUE(seen.insert(svg).second) << "frame repeats an earlier one";
            raster r;
            ASSERT_TRUE(rasterise(img, f, r)) << IMG_GetError();
            bool visible = false;
            // Starts at the first alpha byte, steps a whole pixel at a time and stops at the first
            // one that is not fully transparent.
            for (std::size_t i = 3; i < r.rgba.size() && !visible; i += 4)
                visible = r.rgba[i] > 0;
            EXPECT_TRUE(visible);
        }
    }
}

// Spots where the game relies on a picture being see-through or solid.
TEST(UiImages, CursorTipIsItsOriginAndHealthWindowIsOpen) {
    const engine::image_bank bank = ui_bank();
    const engine::image& cursor = bank[bank.find("spr_cursor")];
    for (int f = 0; f < cursor.frames; ++f) {
        raster r;
        ASSERT_TRUE(rasterise(cursor, f, r));
        // The origin itself must be solid, while a spot 2.5 units up and to the left, 5 pixels in
        // the raster, must be empty. Together they pin the tip to the origin. The top right corner
        // must be empty too.
        EXPECT_GT(r.alpha(cursor.origin_x, cursor.origin_y), 128) << "frame " << f;
        EXPECT_EQ(r.alpha(cursor.origin_x - 2.5, cursor.origin_y - 2.5), 0) << "frame " << f;
        EXPECT_EQ(r.alpha(cursor.width - 1, 1), 0) << "frame " << f;
    }
    const engine::image& bar = bank[bank.find("spr_healthbar")];
    raster r;
    ASSERT_TRUE(rasterise(bar, 0, r));
    const art::hud_box b = art::healthbar_fill;
    // Sampled near both ends and in the middle, three quarters of the way down the fill's box.
    // Alpha runs to 255, so below 40 is nearly see-through.
    for (double x : {b.x + 10, b.x + b.w / 2, b.x + b.w - 10})
        EXPECT_LT(r.alpha(x, b.y + b.h * 0.75), 40) << "the fill must show at x " << x;
    EXPECT_GT(r.alpha(b.x + b.w / 2, b.y), 200) << "the rim covers the fill's edge";
}

// The names every screen asks for.
constexpr const char* font_names[] = {
    "font_ingame",   "font_ingame_small", "font_very_small",  "font_button",     "font_header",
    "font_headline", "font_results",      "font_big",         "font_newlvl",     "font_powerups",
    "font_picture",  "font_gameover",     "font_shop_header", "font_shop_small",
};

TEST(FontTable, HasEveryNamedFontOnceWithASaneSize) {
    std::set<std::string_view> names;
    for (const art::font_def& f : art::font_table()) {
        // `insert` reports false for a name that is already there, which catches duplicates.
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        EXPECT_TRUE(f.size >= 10 && f.size <= 80) << f.name;
    }
    for (const char* n : font_names) {
        const art::font_def* f = art::find_font(n);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f->name, n);
    }
    // An unknown name gives null, not a default font, so callers must use a name from the table.
    EXPECT_EQ(art::find_font("font_nonexistent"), nullptr);
    // The small text of the HUD must stay smaller than the score line it sits under.
    EXPECT_LT(art::find_font("font_ingame_small")->size, art::find_font("font_ingame")->size);
}

// Gives each test a started SDL_ttf and a new temporary folder, and removes both afterwards, even
// when `SetUp` has failed.
class FontFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::string pattern = (fs::temp_directory_path() / "borvash_fonts_XXXXXX").string();
        // `mkdtemp` writes the final name over the X's, so it needs the string's own buffer.
        // `dir_` is set only after success; otherwise it stays empty and `TearDown` has no folder
        // to delete.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        TTF_Quit();
        // With an error code, a folder that cannot be removed does not throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string folder(const std::string& sub) {
        fs::create_directories(dir_ / sub);
        return (dir_ / sub).string();
    }
    // The content is not a font, so such a file can be found by its name but not opened.
    static void place(const std::string& folder, const std::string& name) {
        std::ofstream(fs::path(folder) / name) << "placeholder";
    }
    static bool opens(const std::string& file, double size) {
        // Opened at twice the logical size, the same scale the pictures are rasterised at: size 20
        // opens at 40.
        TTF_Font* f = TTF_OpenFont(file.c_str(), static_cast<int>(std::lround(size * 2)));
        if (!f) return false;
        TTF_CloseFont(f);
        return true;
    }
    fs::path dir_;
};

TEST_F(FontFiles, EveryTableFontIsFoundAndOpens) {
    // Skips only if neither weight is found. With just one installed the test still runs, since
    // each weight is expected to fall back to the other.
    if (art::find_font_file(false).empty() && art::find_font_file(true).empty())
        GTEST_SKIP() << "neither Comic Neue nor DejaVu Sans is installed";
    for (const art::font_def& f : art::font_table()) {
        const std::string file = art::find_font_file(f.bold);
        ASSERT_FALSE(file.empty()) << f.name;
        EXPECT_TRUE(opens(file, f.size)) << f.name << ": " << file << ": " << TTF_GetError();
    }
}

TEST_F(FontFiles, FallsBackToARealDejaVuCopyWithoutComicNeue) {
    // Passing a list of folders confines the search to them, so an installed Comic Neue cannot
    // interfere.
    const std::string system = art::find_font_file(false, {"/usr/share/fonts/truetype/dejavu"});
    if (system.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    const std::string only = folder("only_dejavu");
    fs::copy_file(system, fs::path(only) / "DejaVuSans.ttf");
    // The folder holds a single file, so the bold request must settle for the regular one.
    for (bool bold : {false, true}) {
        const std::string file = art::find_font_file(bold, {only});
        EXPECT_EQ(fs::path(file).filename(), "DejaVuSans.ttf") << "bold " << bold;
        EXPECT_TRUE(opens(file, 20)) << TTF_GetError();
    }
}

struct search_case {
    const char* what;
    // One inner list per folder; an empty inner list makes an empty folder.
    std::vector<std::vector<std::string>> folders;  // files placed in each folder, in order
    bool bold;
    const char* expected;  // file name, "" for none
};

// For bold, the weight goes first: DejaVuSans-Bold beats ComicNeue-Regular. For regular, the comic
// face wins even from a later folder, and its bold file serves when it is the only one.
TEST_F(FontFiles, PrefersTheComicFaceThenTheWeightThenTheFolder) {
    const search_case cases[] = {
        {"nothing anywhere", {{}, {}}, false, ""},
        {"comic regular",
         {{"DejaVuSans.ttf", "ComicNeue-Regular.otf"}},
         false,
         "ComicNeue-Regular.otf"},
        {"bold keeps the weight over the face",
         {{"ComicNeue-Regular.otf", "DejaVuSans-Bold.ttf"}},
         true,
         "DejaVuSans-Bold.ttf"},
        {"comic in a later folder beats dejavu in an earlier one",
         {{"DejaVuSans.ttf"}, {"ComicNeue-Regular.otf"}},
         false,
         "ComicNeue-Regular.otf"},
        {"a ttf build of the comic face",
         {{"ComicNeue-Bold.ttf", "DejaVuSans-Bold.ttf"}},
         true,
         "ComicNeue-Bold.ttf"},
        {"regular falls back to bold", {{"ComicNeue-Bold.otf"}}, false, "ComicNeue-Bold.otf"},
        {"other files are ignored", {{"Arial.ttf", "comicneue-regular.OTF.bak"}}, false, ""},
    };
    // Counts on across the cases, so each folder is new: the first case takes case0 and case1, the
    // second case2. Reused names would let files from an earlier case be found.
    int n = 0;
    for (const search_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> folders;
        for (const std::vector<std::string>& files : c.folders) {
            folders.push_back(folder("case" + std::to_string(n++)));
            for (const std::string& f : files)
                place(folders.back(), f);
        }
        EXPECT_EQ(fs::path(art::find_font_file(c.bold, folders)).filename().string(), c.expected);
    }
}

TEST_F(FontFiles, SkipsMissingFoldersAndFolderNamedLikeAFont) {
    const std::string f = folder("dir_named_font");
    // A directory that matches by name must be passed over, as must the missing folder and the
    // empty entry in the list below.
    fs::create_directories(fs::path(f) / "DejaVuSans.ttf");
    EXPECT_EQ(art::find_font_file(false, {(dir_ / "missing").string(), f, ""}), "");
    // Shows that the search goes on within the same folder after the directory, and that regular
    // falls back to bold.
    place(f, "DejaVuSans-Bold.ttf");
    EXPECT_EQ(art::find_font_file(false, {(dir_ / "missing").string(), f}),
              (fs::path(f) / "DejaVuSans-Bold.ttf").string());
}

TEST_F(FontFiles, EnvironmentFolderIsSearchedFirst) {
    const std::string f = folder("env");
    const char* old = std::getenv("BORVASH_FONT_DIR");
    // Copied, because the pointer from `getenv` may not survive the `setenv` below; after that
    // `old` is only compared with null.
    const std::string saved = old ? old : "";
    ::setenv("BORVASH_FONT_DIR", f.c_str(), 1);
    const std::vector<std::string> folders = art::font_folders();
    // Restored before the first fatal check, so a failure cannot leave the variable changed for
    // later tests. A variable that was not set is removed again rather than left empty.
    if (old)
        ::setenv("BORVASH_FONT_DIR", saved.c_str(), 1);
    else
        ::unsetenv("BORVASH_FONT_DIR");
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), f);
    // Placed after the list was made: `folders` holds paths, and their contents are looked up when
    // `find_font_file` runs.
    place(f, "ComicNeue-Bold.otf");
    EXPECT_EQ(art::find_font_file(true, folders), (fs::path(f) / "ComicNeue-Bold.otf").string());
}

}  // namespace
