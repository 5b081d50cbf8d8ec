// Kills a process that saves over and over at random moments and checks after every kill that
// savefile.ini is whole, holds the last value the process reported saved (or the one it was
// writing), and that the game's own load gives no total that only grows (lifetime coins,
// games played, highscore, eaten counts, play time, level) below what an earlier kill left.
// Runs with the tests at a few hundred trials; `save_kill_test --trials 1000` by hand.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/ini.h"
#include "game/state/save_file.h"
#include "platform/sdl/file_storage.h"

namespace {

namespace fs = std::filesystem;
using borvash::profile;

// The totals that only ever grow, and what the saving process makes of its n-th save.
struct growing_total {
    const char* name;
    double (*of)(const profile&);
    void (*set)(profile&, std::int64_t n);
};
const growing_total growing_totals[] = {
    {"allcoinsallways", [](const profile& g) { return g.allcoinsallways; },
     [](profile& g, std::int64_t n) { g.allcoinsallways = double(3 * n); }},
    {"gamesplayed", [](const profile& g) { return g.gamesplayed; },
     [](profile& g, std::int64_t n) { g.gamesplayed = double(n / 3); }},
    {"highscore", [](const profile& g) { return g.highscore; },
     [](profile& g, std::int64_t n) { g.highscore = double(n * 2); }},
    {"highestcombo", [](const profile& g) { return g.highestcombo; },
     [](profile& g, std::int64_t n) { g.highestcombo = double(n / 50); }},
    {"eaten and destroyed",
     [](const profile& g) {
         return g.humaneaten + g.carseaten + g.airplaneseaten + g.robotsdestroyed +
                g.satelliteeaten + g.eggseaten + g.ballonsbursted + g.gemscollected;
     },
     [](profile& g, std::int64_t n) {
         g.humaneaten = double(n);
         g.carseaten = double(n / 2);
         g.airplaneseaten = double(n / 5);
         g.robotsdestroyed = double(n / 7);
         g.satelliteeaten = double(n / 11);
         g.eggseaten = double(n / 13);
         g.ballonsbursted = double(n / 17);
         g.gemscollected = double(n / 19);
     }},
    {"humaneaten", [](const profile& g) { return g.humaneaten; }, nullptr},
    {"carseaten", [](const profile& g) { return g.carseaten; }, nullptr},
    {"eggseaten", [](const profile& g) { return g.eggseaten; }, nullptr},
    {"play time", [](const profile& g) { return g.hour * 3600 + g.minu * 60 + g.sec; },
     [](profile& g, std::int64_t n) {
         g.hour = double(n / 3600);
         g.minu = double(n / 60 % 60);
         g.sec = double(n % 60);
     }},
    {"lvl", [](const profile& g) { return g.lvl; },
     [](profile& g, std::int64_t n) { g.lvl = double(1 + n / 40); }},
    {"minigame1highscore", [](const profile& g) { return g.minigames[0].highscore; },
     [](profile& g, std::int64_t n) { g.minigames[0].highscore = double(n / 4); }},
};

// The child: load, then save allcoins = 1, 2, 3, ... reporting each value once it is saved.
[[noreturn]] void keep_saving(const fs::path& folder, int report) {
    platform::sdl::file_storage files(folder);
    if (files.claim() != platform::folder_claim::held) _exit(3);
    borvash::save_store store(&files);
    borvash::profile g;
    store.load(g);
    for (std::int64_t n = static_cast<std::int64_t>(g.allcoins) + 1;; ++n) {
        g.allcoins = static_cast<double>(n);
        for (const auto& t : growing_totals)
            if (t.set) t.set(g, n);
        if (store.save(g) != borvash::save_status::ok) _exit(4);
        if (write(report, &n, sizeof n) != sizeof n) _exit(5);
    }
}

struct found {
    bool whole = false;
    std::string why;
    std::int64_t coins = 0;
};

// Reads the file directly instead of loading it through the save store, then applies the checks in
// turn. The first problem found stays in why, and whole is true only when there is none.
found inspect(const fs::path& folder) {
    found f;
    std::FILE* in = std::fopen((folder / borvash::save_file_name).c_str(), "rb");
    if (!in) {
        f.why = "no save file";
        return f;
    }
    std::string text;
    char buf[8192];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;)
        text.append(buf, n);
    std::fclose(in);
    const auto ini = engine::ini_file::parse(text);
    f.why = borvash::save_damage(ini, text.size());
    for (const auto& field : borvash::save_table())
        if (f.why.empty() && !ini.get(field.section, field.key)) f.why = "no " + field.key;
    // The fallback of -1 cannot be mistaken for a saved value, as the child counts up from the
    // loaded one.
    f.coins = static_cast<std::int64_t>(ini.read_real("Coins", "allcoins", -1));
    if (f.why.empty() && ini.read_real("Profil", "highscore", -1) != double(f.coins * 2))
        f.why = "allcoins and highscore are from different saves";
    f.whole = f.why.empty();
    return f;
}

// What the next start of the game loads (its own load, which also fills in from the good copy
// and moves a damaged file aside, as a real start would).
profile load_as_the_game(const fs::path& folder) {
    platform::sdl::file_storage files(folder);
    borvash::save_store store(&files);
    profile g;
    store.load(g);
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 1000;
    unsigned seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--trials")
            trials = std::atoi(argv[i + 1]);
        else if (a == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    const fs::path folder =
        fs::temp_directory_path() / ("borvash-kill-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::mt19937 rng(seed);
    // Most kills land in the stream of saves, once the first is done; one in eight at any
    // moment from the start, the load included.
    std::uniform_int_distribution<int> delay_us(0, 4000), start_delay_us(0, 12000), mode(0, 7);

    std::int64_t expected_at_least = 0;
    int mid_save = 0, failures = 0;
    profile highest;  // each growing total as high as any kill left it
    for (const auto& t : growing_totals)
        if (t.set) t.set(highest, 0);
    for (int t = 0; t < trials && failures < 5; ++t) {
        int pipe_fd[2];
        if (pipe(pipe_fd) != 0) return 2;
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            close(pipe_fd[0]);
            keep_saving(folder, pipe_fd[1]);
        }
        close(pipe_fd[1]);
        std::int64_t v = 0, acked = -1;
        if (mode(rng) == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(start_delay_us(rng)));
        } else {
            if (read(pipe_fd[0], &v, sizeof v) == sizeof v) acked = v;
            std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::printf("trial %d: the saving process stopped by itself (status %d)\n", t, status);
            ++failures;
        }
        while (read(pipe_fd[0], &v, sizeof v) == sizeof v)
            acked = v;
        close(pipe_fd[0]);

        const fs::path temp = folder / (std::string(borvash::save_file_name) +
                                        platform::os::temp_marker + std::to_string(child));
        if (fs::exists(temp)) ++mid_save;
        if (!fs::exists(folder / borvash::save_file_name) && acked < 0)
            continue;  // before any save
        const found f = inspect(folder);
        const std::int64_t low = acked >= 0 ? acked : expected_at_least;
        if (!f.whole || f.coins < low || f.coins > low + 1) {
            std::printf("trial %d: %s, allcoins %lld, last reported %lld\n", t,
                        f.whole ? "a value was lost" : f.why.c_str(), (long long)f.coins,
                        (long long)acked);
            ++failures;
        }
        expected_at_least = f.coins;
        const profile loaded = load_as_the_game(folder);
        for (const auto& total : growing_totals) {
            if (total.of(loaded) < total.of(highest)) {
                std::printf("trial %d: %s went back from %.0f to %.0f\n", t, total.name,
                            total.of(highest), total.of(loaded));
                ++failures;
            }
        }
        highest = loaded;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) {
                std::printf("trial %d: a save was taken for damaged: %s\n", t,
                            e.path().filename().c_str());
                ++failures;
                fs::remove(e.path());
            }
    }
    std::printf(
        "save_kill_test: %d trials (seed %u), %d killed while a temp file was written, "
        "last saved allcoins %lld, %d failures\n",
        trials, seed, mid_save, (long long)expected_at_least, failures);
    std::error_code ec;
    fs::remove_all(folder, ec);
    return failures ? 1 : 0;
}
