// `scripts/sessions.sh compare` on two small made-up recordings: it must tell identical from
// different, compare pictures by their pixels (not their bytes), show a diff for a text, and
// leave a difference picture for each picture that differs.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lets unique_ptr free a surface through SDL, which allocated it. SDL_FreeSurface ignores null, so
// a failed load can be held too.
struct surface_deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

// A picture with a gradient, so a change of one pixel is a change of one pixel only.
surface_ptr picture(int w, int h) {
    // RGBA32 names the order of the bytes in memory, red first on either endianness, which is why
    // pixels can be written below and read in marked_red byte by byte.
    surface_ptr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are pitch bytes apart, which may be more than w * 4, so the row offset must not
            // be worked out from the width.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // The cast wraps past 255: column 36 gives 252, column 37 gives 259 - 256 = 3.
            // Neighbouring columns still differ.
            p[0] = static_cast<Uint8>(x * 7);
            p[1] = static_cast<Uint8>(y * 11);
            // Blue stays at 90, so no pixel made here can pass marked_red, which asks for a blue
            // of 0.
            p[2] = 90;
            p[3] = 255;
        }
    return s;
}

// Changes the red byte only; green, blue and alpha keep the gradient's values. The surface must
// have four bytes per pixel with red first, and x and y must lie inside it, as nothing checks
// them.
void set_pixel(SDL_Surface* s, int x, int y, Uint8 red) {
    static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4] = red;
}

// Makes the folders on the way, so a case can add a whole new session with one call. The stream is
// a temporary, so the file is flushed and closed before the function returns and the script can
// read it at once.
void write_text(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void write_png(const fs::path& file, SDL_Surface* s) {
    fs::create_directories(file.parent_path());
    // A failed ASSERT leaves only this function, not the test that called it, and needs a void
    // return type.
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << SDL_GetError();
}

// Has one "250", which the saved value case finds and replaces.
const std::string save_text = "[Coins]\nallcoins=250\nhighscore=40\n[Option]\nmusic=1\n";

// One session of a recording, as `record` writes it.
void write_session(const fs::path& dir) {
    write_text(dir / "walk" / "savefile.ini", save_text);
    // Empty, so whatever a case writes here shows up in the diff as added lines only.
    write_text(dir / "walk" / "stdout.txt", "");
    write_text(dir / "walk" / "exit.txt", "0\n");
    write_png(dir / "walk" / "shot-000100.png", picture(40, 30).get());
    // Left out of the comparison: the other four files make up the "4 files" the cases expect.
    write_text(dir / "walk" / "stderr.log", "timings differ from run to run\n");
}

// The code stays -1 when the script could not be started or did not exit by itself, so it matches
// no expected exit code.
struct outcome {
    int code = -1;
    std::string said;
};

outcome compare(const fs::path& a, const fs::path& b) {
    // The quotes keep a path with spaces in one argument, and 2>&1 puts error messages into the
    // same text, where the tests look for them.
    const std::string command = std::string("bash '") + SESSIONS_SCRIPT + "' compare '" +
                                a.string() + "' '" + b.string() + "' --tool '" + SHOT_COMPARE +
                                "' 2>&1";
    outcome o;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) o.said += buf;
    // The output has been read to its end by now, so the script is not cut off while still
    // writing. pclose waits for it and gives a wait status, which has to be unpacked to get the
    // exit code.
    const int status = pclose(pipe);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

class sessions_compare : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "borvash_sessions_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a string it may
        // change, and root can be set only afterwards. Each test gets a folder of its own.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        write_session(root / "a");
        write_session(root / "b");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// One row of the table: change is applied to a fresh copy of b, while a stays as write_session
// made it.
struct change_case {
    const char* name;
    std::function<void(const fs::path& b)> change;
    int code;
    std::vector<std::string> said;  // each must be in the output
    const char* diff_picture;       // expected under b/diff/, or null
    std::vector<std::pair<int, int>> marked = {};  // the pixels it marks in red, and no others
};

// Takes any red from 128 up with no green or blue. The surface must be RGBA32, so a loaded picture
// is converted first.
bool marked_red(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return p[0] >= 128 && p[1] == 0 && p[2] == 0;
}

TEST_F(sessions_compare, tells_each_kind_of_change_from_none) {
    const change_case cases[] = {
        {"nothing changed", [](const fs::path&) {}, 0, {"identical (4 files)"}, nullptr},
        {"a log differs (logs are not compared)",
         [](const fs::path& b) { write_text(b / "walk" / "stderr.log", "other timings\n"); }, 0,
         {"identical (4 files)"}, nullptr},
        {"a note beside the sessions (not compared)",
         [](const fs::path& b) { write_text(b / "README.txt", "recorded on a Tuesday\n"); }, 0,
         {"identical (4 files)"}, nullptr},
        {"the same pixels packed differently",
         [](const fs::path& b) {
             // A BMP under the .png name: other bytes, the same picture once decoded.
             const surface_ptr s = picture(40, 30);
             ASSERT_EQ(SDL_SaveBMP(s.get(), (b / "walk" / "shot-000100.png").string().c_str()), 0);
         },
         0, {"identical (4 files)"}, nullptr},
        {"one pixel one step redder",
         [](const fs::path& b) {
             const surface_ptr s = picture(40, 30);
             // Red at column 12 is 12 * 7 = 84, so this writes 85: the smallest difference there
             // can be.
             set_pixel(s.get(), 12, 7, static_cast<Uint8>(12 * 7 + 1));
             write_png(b / "walk" / "shot-000100.png", s.get());
         },
         1,
         {"walk/shot-000100.png: 1 pixels differ, largest channel difference 1, box 12,7-12,7 (1x1)",
          "1 pictures and 0 texts differ"},
         "walk/shot-000100.png",
         {{12, 7}}},
        {"two pixels far apart",
         [](const fs::path& b) {
             const surface_ptr s = picture(40, 30);
             // Red goes from 21 to 0 here and from 210 to 255 below. The box spans columns 3 to 30
             // and rows 2 to 25, both ends counted: 28x24.
             set_pixel(s.get(), 3, 25, 0);
             set_pixel(s.get(), 30, 2, 255);
             write_png(b / "walk" / "shot-000100.png", s.get());
         },
         1, {"2 pixels differ", "box 3,2-30,25 (28x24)"}, "walk/shot-000100.png",
         {{3, 25}, {30, 2}}},
        {"a picture of another size",
         [](const fs::path& b) { write_png(b / "walk" / "shot-000100.png", picture(41, 30).get()); },
         1, {"size 40x30 against 41x30"}, nullptr},
        {"a saved value",
         [](const fs::path& b) {
             std::string t = save_text;
             t.replace(t.find("250"), 3, "251");
             write_text(b / "walk" / "savefile.ini", t);
         },
         1, {"walk/savefile.ini: differs", "-allcoins=250", "+allcoins=251", "0 pictures and 1 texts"},
         nullptr},
        {"what the game printed",
         [](const fs::path& b) { write_text(b / "walk" / "stdout.txt", "autoplay: frames 10\n"); },
         1, {"walk/stdout.txt: differs", "+autoplay: frames 10"}, nullptr},
        {"a screenshot the other never took",
         [](const fs::path& b) { fs::remove(b / "walk" / "shot-000100.png"); }, 1,
         {"walk/shot-000100.png: only in", "1 files in one only"}, nullptr},
        {"a session the other never played",
         [](const fs::path& b) { write_text(b / "extra" / "exit.txt", "0\n"); }, 1,
         {"extra/exit.txt: only in"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an unchanged b, which also clears the diff folder an earlier case
        // left there.
        fs::remove_all(root / "b");
        write_session(root / "b");
        c.change(root / "b");
        const outcome o = compare(root / "a", root / "b");
        EXPECT_EQ(o.code, c.code) << o.said;
        for (const auto& s : c.said) EXPECT_NE(o.said.find(s), std::string::npos) << o.said;
        if (c.diff_picture) {
            const fs::path diff = root / "b" / "diff" / c.diff_picture;
            EXPECT_TRUE(fs::is_regular_file(diff)) << diff;
            const surface_ptr raw(IMG_Load(diff.string().c_str()));
            ASSERT_TRUE(raw);
            // The file may load in another pixel layout, and marked_red reads fixed byte
            // positions.
            const surface_ptr d(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
            ASSERT_TRUE(d);
            // The size is checked before any pixel is read, since the marked positions are only
            // valid inside 40x30.
            ASSERT_EQ(d->w, 40);
            ASSERT_EQ(d->h, 30);
            std::size_t red = 0;
            for (int y = 0; y < d->h; ++y)
                for (int x = 0; x < d->w; ++x) red += marked_red(d.get(), x, y) ? 1 : 0;
            // The count together with the check of each listed pixel proves that no other pixel is
            // marked.
            EXPECT_EQ(red, c.marked.size());
            for (const auto& [x, y] : c.marked) EXPECT_TRUE(marked_red(d.get(), x, y)) << x << "," << y;
        } else {
            // Holds for differing texts, missing files and pictures of unequal size as well: none
            // of them may leave a diff folder.
            EXPECT_FALSE(fs::exists(root / "b" / "diff")) << "a difference folder for no picture";
        }
    }
}

TEST_F(sessions_compare, a_second_compare_drops_the_old_difference_pictures) {
    const surface_ptr s = picture(40, 30);
    set_pixel(s.get(), 1, 1, 0);
    write_png(root / "b" / "walk" / "shot-000100.png", s.get());
    ASSERT_EQ(compare(root / "a", root / "b").code, 1);
    // Without a picture from the first run, its absence after the second would prove nothing.
    ASSERT_TRUE(fs::exists(root / "b" / "diff" / "walk" / "shot-000100.png"));
    write_png(root / "b" / "walk" / "shot-000100.png", picture(40, 30).get());
    const outcome o = compare(root / "a", root / "b");
    EXPECT_EQ(o.code, 0) << o.said;
    EXPECT_FALSE(fs::exists(root / "b" / "diff"));
}

// A missing folder gives code 2, while two folders that exist but hold no session give 1, so an
// empty comparison never passes as identical.
TEST_F(sessions_compare, refuses_what_is_no_recording) {
    const outcome missing = compare(root / "a", root / "nowhere");
    EXPECT_EQ(missing.code, 2) << missing.said;
    EXPECT_NE(missing.said.find("is not a folder"), std::string::npos) << missing.said;
    fs::create_directories(root / "empty1");
    fs::create_directories(root / "empty2");
    const outcome empty = compare(root / "empty1", root / "empty2");
    EXPECT_EQ(empty.code, 1) << empty.said;
    EXPECT_NE(empty.said.find("nothing to compare"), std::string::npos) << empty.said;
}

}  // namespace
