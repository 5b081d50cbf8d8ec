// The game binary end to end: headless runs, the save it leaves, screenshots, bad arguments.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/ini.h"
#include "game/core/cli.h"
#include "game/game_fixture.h"
#include "game/state/save_file.h"

namespace {

// Starts the built game as a child process and judges it by its exit code, its printed text, and
// the saves and pictures it leaves; the argument parser, script loader and output check are also
// called directly, where their fields and messages can be seen. One helper throws the output away
// and gives the plain exit code, another keeps the output and gives the raw wait status, and a
// third leaves the game running so that a test can signal it. Tests that need the binary skip when
// its path is unknown. Runs that save get a temp folder of their own, because a save folder is
// locked by the copy that uses it.
int run(const std::string& args) {
    // Only the binary's path is quoted here. The shell splits args into words, so callers put
    // their own quotes round paths.
    const std::string cmd = "'" + game_binary() + "' " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // std::system gives a wait status, in which exit code 2 is not the number 2. A run ended by a
    // signal becomes -1, which matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a shell command; its exit status (as pclose gives it) and what it printed.
std::pair<int, std::string> run_reading(const std::string& cmd) {
    // The pipe carries standard output only; each caller's command decides whether standard error
    // is dropped or joined to it.
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, {}};
    std::string out;
    char buf[512];
    // A line longer than 511 characters arrives in pieces and is joined again by the append.
    // Reading to the end before pclose keeps the child from writing into a closed pipe.
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    return {pclose(p), out};
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would go on.
#define NEED_BINARY() \
    if (game_binary().empty()) GTEST_SKIP() << "the game binary is unknown (set BORVASH_BINARY)"

TEST(cli, a_headless_run_leaves_a_save_with_every_key) {
    NEED_BINARY();
    temp_folder dir;
    ASSERT_EQ(run("--headless --frames 120 --save-dir '" + dir.path.string() + "'"), 0);
    std::ifstream in(dir.file("savefile.ini"));
    ASSERT_TRUE(in.good());
    std::stringstream ss;
    ss << in.rdbuf();
    const auto ini = engine::ini_file::parse(ss.str());
    // The game's own table drives the check, so a field added there is looked for here without a
    // change to this test.
    for (const auto& f : borvash::save_table())
        EXPECT_TRUE(ini.get(f.section, f.key).has_value()) << f.key;
}

TEST(cli, a_headless_screenshot_shows_the_menu) {
    NEED_BINARY();
    temp_folder dir;
    const auto png = dir.file("menu.png");
    ASSERT_EQ(run("--headless --frames 70 --save-dir '" + dir.path.string() +
                  "' --screenshot 60:'" + png.string() + "'"),
              0);
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // With four bytes to a pixel, whatever the PNG held, the pixels can be read as Uint32 below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 480);
    std::set<Uint32> colours;
    const auto* px = static_cast<const Uint32*>(s->pixels);
    // Every fourth pixel both ways gives 180 x 120 = 21600 samples. The pitch counts bytes and may
    // exceed the row's width, so it is divided by 4 to step through Uint32 values.
    for (int y = 0; y < s->h; y += 4)
        for (int x = 0; x < s->w; x += 4)
            colours.insert(px[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 8u) << "the picture is nearly a single colour";
}

TEST(cli, bad_arguments_exit_with_code_two) {
    NEED_BINARY();
    // Each entry is wrong in its own way: an unknown option, a missing value, a value out of range
    // or of the wrong kind, --room without --dev, and last a room name that does not exist.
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
    // The first line is good and the second is not, so the script has to be read to its end before
    // the game starts.
    std::ofstream(dir.file("s.txt")) << "10 keydown up\nten keyup up\n";
    EXPECT_EQ(run("--headless --script '" + dir.file("s.txt").string() + "' --save-dir '" +
                  dir.path.string() + "'"),
              2);
    // The game saves as early as the menu's room start, so a folder without a save shows that it
    // never got that far.
    EXPECT_FALSE(std::filesystem::exists(dir.file("savefile.ini")));
}

TEST(cli, a_scripted_pad_needs_a_window) {
    NEED_BINARY();
    temp_folder dir;
    // The script is well formed; it is refused only because it comes together with --headless.
    std::ofstream(dir.file("s.txt")) << "1 pad plug\n";
    EXPECT_EQ(run("--headless --frames 5 --script '" + dir.file("s.txt").string() +
                  "' --save-dir '" + dir.path.string() + "'"),
              2);
}

TEST(cli, a_scripted_quit_ends_the_game_after_its_frame) {
    NEED_BINARY();
    temp_folder dir;
    std::ofstream(dir.file("s.txt")) << "5 quit\n";
    const std::string cmd =
        "'" + game_binary() + "' --headless --autoplay --frames 600 --script '" +
        dir.file("s.txt").string() + "' --save-dir '" + dir.path.string() + "' 2>/dev/null";
    const auto [status, out] = run_reading(cmd);
    EXPECT_EQ(status, 0);
    // The comma matters: without it, 50 or 500 frames would match as well. Five frames out of the
    // 600 allowed show that the quit ended the run.
    EXPECT_NE(out.find("autoplay: frames 5,"), std::string::npos) << out;
}

TEST(cli, options_are_parsed_into_their_fields) {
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
    // A repeated --screenshot adds to the list in the order given and does not replace the earlier
    // one.
    ASSERT_EQ(r.opts.screenshots.size(), 2u);
    EXPECT_EQ(r.opts.screenshots[1].frame, 90);
    EXPECT_EQ(r.opts.screenshots[1].path, "b.png");
    EXPECT_EQ(r.opts.room, "flappy");
}

TEST(cli, a_script_must_be_a_regular_file_of_sensible_size) {
    temp_folder dir;
    std::ofstream(dir.file("ok.txt")) << "10 keydown up\n20 quit\n";
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(dir.file("big.txt")) << std::string(borvash::max_script_bytes + 1, '#');
    // 1e300 is a proper floating-point number but far beyond what an int can hold, so a check of
    // its spelling alone would let it through.
    std::ofstream(dir.file("bad.txt")) << "10 touchdown 1e300 1 1\n";
    // Opening a FIFO to read waits until someone writes to it. The loader must look at the kind of
    // file first, or this test would hang; /dev/zero in the rows below would likewise never end.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    struct row {
        std::string path;
        const char* said;  // "" for a script that loads
    };
    const row rows[] = {
        {dir.file("ok.txt").string(), ""},
        {dir.path.string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {dir.file("fifo").string(), "is not a regular file"},
        {dir.file("missing.txt").string(), "does not exist"},
        {dir.file("big.txt").string(), "is larger than 1 MB"},
        {dir.file("bad.txt").string(), "line 1: bad number"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.path);
        engine::script_result script;
        const std::string said = borvash::load_script(r.path, script);
        // Success needs a comparison of its own, because find("") succeeds on any text and would
        // hide an unexpected error.
        if (*r.said == '\0') {
            EXPECT_EQ(said, "");
            EXPECT_EQ(script.events.size(), 2u);
        } else {
            EXPECT_NE(said.find(r.said), std::string::npos) << said;
        }
    }
}

TEST(cli, output_files_need_a_folder_to_go_to) {
    temp_folder dir;
    std::ofstream(dir.file("a_file")) << "x";
    struct row {
        std::string gallery, shot;
        const char* said;
    };
    // An empty string means that the option is not given. The bare "sheet.png" has no folder part
    // and must still pass, while "a_file/sheet.png" names a parent that exists but is a regular
    // file.
    const row rows[] = {
        {"sheet.png", "", ""},
        {dir.file("sheet.png").string(), dir.file("s.png").string(), ""},
        {dir.file("no/such/sheet.png").string(), "", "does not exist"},
        {"", dir.file("missing/s.png").string(), "does not exist"},
        {dir.file("a_file/sheet.png").string(), "", "is not a folder"},
    };
    for (const row& r : rows) {
        borvash::options o;
        o.gallery = r.gallery;
        if (!r.shot.empty()) o.screenshots.push_back({10, r.shot});
        const std::string said = borvash::check_outputs(o);
        if (*r.said == '\0')
            EXPECT_EQ(said, "") << r.gallery << r.shot;
        else
            EXPECT_NE(said.find(r.said), std::string::npos) << said;
    }
}

TEST(cli, bad_files_and_a_second_copy_are_told_and_exit_with_their_codes) {
    NEED_BINARY();
    temp_folder dir;
    const std::string save = " --headless --save-dir '" + dir.path.string() + "'";
    EXPECT_EQ(run("--script '" + dir.path.string() + "'" + save), borvash::exit_bad_input);
    EXPECT_EQ(run("--script /dev/zero" + save), borvash::exit_bad_input);
    EXPECT_EQ(run("--gallery '" + dir.file("nowhere/sheet.png").string() + "'"),
              borvash::exit_bad_input);

    // The other copy: this process holding the folder's lock.
    platform::sdl::file_storage other(dir.path);
    // The lock has to be held before the child starts and stays with this object until the test
    // ends, so the run below finds the folder taken.
    ASSERT_EQ(other.claim(), platform::folder_claim::held);
    // No save may exist yet; an absent file reads as "" both before and after, so the comparison
    // still holds.
    const std::string before = other.read("savefile.ini").value_or("");
    EXPECT_EQ(run("--frames 30" + save), borvash::exit_save_folder_in_use);
    EXPECT_EQ(other.read("savefile.ini").value_or(""), before) << "it saved nothing";
}

TEST(cli, the_end_of_a_run_by_frames_or_by_a_scripted_quit_saves) {
    NEED_BINARY();
    // With the empty ending the run stops at its limit of 60 frames; with the other the quit at
    // frame 50 comes first.
    for (const char* end : {"", "50 quit\n"}) {
        SCOPED_TRACE(*end ? "quit" : "--frames");
        temp_folder dir;
        // Development Shift on the menu: coins that no room change has saved yet.
        std::ofstream(dir.file("s.txt")) << "30 keydown shift\n31 keyup shift\n" << end;
        ASSERT_EQ(run("--headless --dev --frames 60 --script '" + dir.file("s.txt").string() +
                      "' --save-dir '" + dir.path.string() + "'"),
                  0);
        std::ifstream in(dir.file("savefile.ini"));
        std::stringstream ss;
        ss << in.rdbuf();
        // The fallback of -1 stands for a missing key or file, so a run that saved nothing cannot
        // be taken for one that saved 0 coins.
        EXPECT_EQ(engine::ini_file::parse(ss.str()).read_real("Coins", "allcoins", -1), 100000);
    }
}

}  // namespace

namespace {

// The game started in a process of its own; its progress is asked for by signals.
pid_t start_game(const std::vector<std::string>& args) {
    // A direct fork gives the game's own process id. Through std::system there would be a shell in
    // between and no id to signal.
    const pid_t pid = ::fork();
    // The child never leaves this branch: execv replaces it with the game, or _exit(127) ends it
    // without running the test program's exit handlers. Otherwise a second copy of the tests would
    // carry on.
    if (pid == 0) {
        std::vector<char*> argv;
        std::string bin = game_binary();
        argv.push_back(bin.data());
        // execv wants writable char pointers, so the arguments are copied; the copies must stay in
        // place until the call, since argv only points into them.
        std::vector<std::string> own(args);
        for (auto& a : own)
            argv.push_back(a.data());
        // execv finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stderr);
        ::execv(bin.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

}  // namespace

TEST(cli, closing_the_terminal_or_stopping_the_game_saves_like_the_window) {
    NEED_BINARY();
    for (const int sig : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        temp_folder dir;
        // Coins that no room change saves: only the way out can keep them.
        std::ofstream(dir.file("s.txt")) << "3 keydown shift\n4 keyup shift\n";
        // The frame count is far too high to be reached, so only the signal ends the game. The
        // wait below looks for the first save for up to 500 x 10 ms = 5 s, then leaves 300 ms for
        // the Shift press of frames 3 and 4.
        const pid_t game =
            start_game({"--headless", "--dev", "--frames", "100000000", "--script",
                        dir.file("s.txt").string(), "--save-dir", dir.path.string()});
        // A failed fork gives -1, and kill with -1 would signal every process this user may
        // signal, so the test must stop here.
        ASSERT_GT(game, 0);
        // The first save is at the menu's room start; the coins come two frames later.
        for (int i = 0; i < 500 && !std::filesystem::exists(dir.file("savefile.ini")); ++i)
            ::usleep(10000);
        ::usleep(300000);
        ::kill(game, sig);
        int status = 0;
        ::waitpid(game, &status, 0);
        // A signal left to its default action would kill the process, and WIFEXITED would be
        // false. Exit code 0 shows that the game caught the signal and left by its normal way out.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        std::ifstream in(dir.file("savefile.ini"));
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_EQ(engine::ini_file::parse(ss.str()).read_real("Coins", "allcoins", -1), 100000);
        for (const auto& e : std::filesystem::directory_iterator(dir.path))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
                << "a temp file left: " << e.path();
    }
}

// A folder whose lock file is another user's and unreadable, which the player may not read
// either: no lock can be had, so the game does not run on it.
TEST(cli, a_save_folder_that_cannot_be_locked_is_told_and_exits_with_code_four) {
    NEED_BINARY();
    // Only root can switch to another user's id, and setpriv does the switch for the child alone,
    // so the test itself keeps its rights to set up and clean the folder.
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0)
        GTEST_SKIP() << "needs root and setpriv to run the game as another user";
    temp_folder dir;
    const auto saves = dir.file("saves");
    std::filesystem::create_directory(saves);
    std::ofstream(saves / "borvash.lock") << "";
    std::filesystem::permissions(saves / "borvash.lock", std::filesystem::perms::none);
    // Others may pass through the folder but not list it or write in it: the game can reach the
    // lock file's path, yet can neither open that file nor make a new one.
    std::filesystem::permissions(
        saves, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    // The temp folder above needs the same right to pass through, or the game would already fail
    // on the way to the saves folder.
    std::filesystem::permissions(
        dir.path, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    // Clearing the groups takes away root's extra groups, which the child would otherwise keep.
    // Standard error is joined in because the message is searched for below.
    const std::string cmd = "setpriv --reuid=65534 --regid=65534 --clear-groups '" + game_binary() +
                            "' --headless --frames 30 --save-dir '" + saves.string() + "' 2>&1";
    const auto [status, out] = run_reading(cmd);
    // The raw status from pclose has to be decoded here, since the expected code is not 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == borvash::exit_save_folder_in_use)
        << out;
    EXPECT_NE(out.find((saves / "borvash.lock").string()), std::string::npos) << out;
    EXPECT_NE(out.find("--save-dir"), std::string::npos) << "says what to do: " << out;
}

namespace {

struct banner_seen {
    double face_share = 0;  // of the banner's inside, in its light face colour
    bool badge = false;     // the red warning badge at its left end
};

// Looks at where the banner stands (top middle) in a screenshot of the 720 x 480 window.
banner_seen look_for_banner(const std::filesystem::path& png) {
    banner_seen seen;
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    if (!raw) return seen;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return seen;
    // RGBA32 fixes the order of the bytes in memory on every machine, so the first three are red,
    // green and blue.
    auto at = [s](int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The three differences are added up. Against the face colour 255, 244, 214, the colour 250,
    // 240, 200 is 5 + 4 + 14 = 23 away and counts, while pure white is 0 + 11 + 41 = 52 away and
    // does not.
    auto near = [](std::array<int, 3> c, std::array<int, 3> want) {
        return std::abs(c[0] - want[0]) + std::abs(c[1] - want[1]) + std::abs(c[2] - want[2]) < 40;
    };
    // The grid has 36 rows and 131 columns, 4716 samples in all; the inner loop's header counts
    // each one, and a match adds 1 to face.
    int face = 0, all = 0;
    for (int y = 20; y <= 90; y += 2)
        for (int x = 120; x <= 640; x += 4, ++all)
            face += near(at(x, y), {255, 244, 214});
    seen.face_share = double(face) / all;
    // A single pixel decides about the badge, left of the sampled area, so the badge's red does
    // not lower the face's share.
    seen.badge = near(at(74, 55), {200, 16, 46});
    SDL_FreeSurface(s);
    return seen;
}

}  // namespace

// The banner about a damaged save stands on the first screens the player sees, the makers'
// logo and the title, and a start without trouble shows none.
TEST(cli, a_damaged_save_is_told_on_the_logo_and_the_title_screens) {
    NEED_BINARY();
    temp_folder first;  // its pictures, made once, serve the second start too
    // The damaged start has to come first: it fills the atlas-cache folder that the second start
    // copies.
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "a save cut short" : "a first start");
        temp_folder second;
        const temp_folder& dir = damaged ? first : second;
        if (damaged)
            std::ofstream(dir.file("savefile.ini")) << "[Dailybonus]\ndailybonus=3\n[Fa";
        else
            std::filesystem::copy(first.file("atlas-cache"), dir.file("atlas-cache"),
                                  std::filesystem::copy_options::recursive);
        const auto logo = dir.file("logo.png"), title = dir.file("title.png");
        // The run must outlast both pictures, so 320 frames cover the logo at 60 and the title at
        // 310.
        ASSERT_EQ(
            run("--headless --frames 320 --save-dir '" + dir.path.string() + "' --screenshot 60:'" +
                logo.string() + "' --screenshot 310:'" + title.string() + "'"),
            0);
        for (const auto& shot : {logo, title}) {
            SCOPED_TRACE(shot.filename().string());
            const banner_seen seen = look_for_banner(shot);
            if (damaged) {
                // The share need not be near 1, as whatever is drawn on the face covers part of
                // it; more than 0.6 means at least 2830 of the 4716 samples.
                EXPECT_GT(seen.face_share, 0.6);
                EXPECT_TRUE(seen.badge);
            } else {
                // The screens may hold a few pixels close to the face colour themselves, so up to
                // 235 samples are let pass.
                EXPECT_LT(seen.face_share, 0.05);
                EXPECT_FALSE(seen.badge);
            }
        }
    }
}
