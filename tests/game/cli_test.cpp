// The game binary end to end: headless runs, the save it leaves, screenshots, bad arguments.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ini.h"
#include "game/core/cli.h"
#include "game/state/save_file.h"
#include "game_fixture.h"

namespace {

// Path of the game to run: the environment variable wins over the path compiled in. An empty
// result makes the tests that need the binary skip.
std::string binary() {
    if (const char* b = std::getenv("BORVASH_BINARY")) return b;
#ifdef BORVASH_BINARY_PATH
    return BORVASH_BINARY_PATH;
#else
    return "";
#endif
}

// Runs the game through the shell with its output thrown away and returns its exit code. It gives
// -1 when the command did not end by a normal exit, which matches none of the codes expected here.
int run(const std::string& args) {
    const std::string cmd = "'" + binary() + "' " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and has to
// leave the test body itself.
#define NEED_BINARY() \
    if (binary().empty()) GTEST_SKIP() << "the game binary is unknown (set BORVASH_BINARY)"

TEST(cli, a_headless_run_leaves_a_save_with_every_key) {
    NEED_BINARY();
    temp_folder dir;
    ASSERT_EQ(run("--headless --frames 120 --save-dir '" + dir.path.string() + "'"), 0);
    std::ifstream in(dir.file("savefile.ini"));
    ASSERT_TRUE(in.good());
    std::stringstream ss;
    ss << in.rdbuf();
    const auto ini = engine::ini_file::parse(ss.str());
    for (const auto& f : borvash::save_table())
        EXPECT_TRUE(ini.get(f.section, f.key).has_value()) << f.key;
}

TEST(cli, a_headless_screenshot_shows_the_menu) {
    NEED_BINARY();
    temp_folder dir;
    const auto png = dir.file("menu.png");
    // The run lasts ten frames beyond the one asked for, so the picture is due well before the
    // end.
    ASSERT_EQ(run("--headless --frames 70 --save-dir '" + dir.path.string() +
                  "' --screenshot 60:'" + png.string() + "'"),
              0);
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // Gives four bytes per pixel whatever format the PNG loads as, so that the pixels can be read
    // as Uint32 below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 480);
    std::set<Uint32> colours;
    const auto* px = static_cast<const Uint32*>(s->pixels);
    // Looks at every fourth pixel both ways, 180 * 120 = 21600 samples at full size. pitch counts
    // bytes, so it is divided by 4 to step in pixels.
    for (int y = 0; y < s->h; y += 4)
        for (int x = 0; x < s->w; x += 4)
            colours.insert(px[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 8u) << "the picture is nearly a single colour";
}

TEST(cli, bad_arguments_exit_with_code_two) {
    NEED_BINARY();
    // Covers unknown options and names, missing values and numbers that are unreadable or out of
    // range. The last row sets a frame limit, so the run would end even if the room were accepted.
    for (const char* args :
         {"--bogus", "--frames", "--frames -3", "--platform amiga", "--screenshot 60",
          "--screenshot x:a.png", "--today 32", "--seed abc", "--gallery out.txt", "--room snake",
          "--dev --room", "--dev --headless --frames 5 --room nowhere"})
        EXPECT_EQ(run(args), 2) << args;
    EXPECT_EQ(run("--help"), 0);
    EXPECT_EQ(run("--version"), 0);
}

TEST(cli, a_broken_script_is_refused_before_anything_starts) {
    NEED_BINARY();
    temp_folder dir;
    // The first line is valid and only the second has a word for its frame number, so one bad line
    // must refuse the whole script. The temporary stream closes at the end of the statement,
    // before the game reads the file.
    std::ofstream(dir.file("s.txt")) << "10 keydown up\nten keyup up\n";
    EXPECT_EQ(run("--headless --script '" + dir.file("s.txt").string() + "' --save-dir '" +
                  dir.path.string() + "'"),
              2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("savefile.ini")));
}

TEST(cli, a_scripted_quit_ends_the_game_after_its_frame) {
    NEED_BINARY();
    temp_folder dir;
    std::ofstream(dir.file("s.txt")) << "5 quit\n";
    // Keeps standard output, which run throws away, because the frame count is read from the
    // autoplay line. The quit at frame 5 has to win over the limit of 600.
    const std::string cmd = "'" + binary() + "' --headless --autoplay --frames 600 --script '" +
                            dir.file("s.txt").string() + "' --save-dir '" + dir.path.string() +
                            "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    EXPECT_EQ(pclose(p), 0);
    EXPECT_NE(out.find("autoplay: frames 5,"), std::string::npos) << out;
}

TEST(cli, options_are_parsed_into_their_fields) {
    // Calls the parser directly and so needs no binary. A repeated --screenshot adds to the list,
    // and "90:b.png" splits at the colon into frame 90 and path b.png.
    const auto r = borvash::parse_command_line({"--platform", "android", "--seed", "42", "--today",
                                                "7", "--dev", "--headless", "--frames", "300",
                                                "--screenshot", "60:a.png", "--screenshot",
                                                "90:b.png", "--autoplay", "--room", "flappy"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.opts.platform, platform::platform_class::android);
    EXPECT_EQ(r.opts.seed, 42u);
    EXPECT_EQ(r.opts.today, 7);
    EXPECT_TRUE(r.opts.dev && r.opts.headless && r.opts.autoplay);
    EXPECT_EQ(r.opts.frames, 300);
    ASSERT_EQ(r.opts.screenshots.size(), 2u);
    EXPECT_EQ(r.opts.screenshots[1].frame, 90);
    EXPECT_EQ(r.opts.screenshots[1].path, "b.png");
    EXPECT_EQ(r.opts.room, "flappy");
}

}  // namespace
