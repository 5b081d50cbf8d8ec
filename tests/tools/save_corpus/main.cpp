// A corpus of hostile save folders made from a real save: cuts at every byte and every line
// end, flipped bytes, broken values, other text forms, temp files left by a crash, and what may
// stand in a folder where a file should be. Each case goes through the game's own load and
// save, twice (two starts of the game), in a process of its own that is stopped if it hangs.
// Per kind of damage it counts the cases where a value that could be read from the files the
// game was given is gone afterwards: neither in the game's state nor in any file left in the
// folder or where its links lead ("lost"). The goal is 0 everywhere. With --binary it also runs
// two copies of the game on lock files that cannot be used, and stops the game by signals.
//
//   save_corpus --save FILE [--work DIR] [--binary PATH] [--only CATEGORY] [--quick]
//
// Not part of the fast tests (scripts/save-corpus.sh makes a real save and runs it); --quick
// runs a sample of the in-process kinds (about 200 cases), for the test suite.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "save_corpus/corpus.h"

namespace {

using namespace corpus;

struct tally {
    int cases = 0, lost_cases = 0, lost_values = 0, moved = 0, told = 0, silent_moves = 0,
        outside = 0, hangs = 0, crashes = 0, not_made = 0, silent_changes = 0;
    std::vector<std::string> examples;
};

void add(tally& t, const case_spec& c, const result& r) {
    if (!r.made) {
        ++t.not_made;
        return;
    }
    ++t.cases;
    t.lost_cases += r.lost > 0;
    t.lost_values += r.lost;
    t.moved += r.moved;
    t.told += r.told;
    t.silent_moves += r.moved && !r.told;
    t.outside += r.outside_touched;
    t.hangs += r.hang;
    t.crashes += r.crash;
    t.silent_changes += r.silent_change;
    if ((r.lost || r.outside_touched || r.hang || r.crash || (r.moved && !r.told)) &&
        t.examples.size() < 3)
        t.examples.push_back(c.what + (r.lost ? ": lost " + r.first_lost : "") +
                             (r.outside_touched ? ": touched beside the folder" : "") +
                             (r.hang ? ": hung" : "") + (r.crash ? ": crashed" : "") +
                             (r.moved && !r.told ? ": moved aside without a word" : ""));
}

}  // namespace

int main(int argc, char** argv) {
    std::string save_path, binary, only;
    fs::path work = fs::temp_directory_path() / ("borvash-corpus-" + std::to_string(::getpid()));
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--save")
            save_path = next();
        else if (a == "--work")
            work = next();
        else if (a == "--binary")
            binary = next();
        else if (a == "--only")
            only = next();
        else if (a == "--quick")
            quick = true;
        else {
            std::fprintf(stderr, "save_corpus: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    // The sample in the suite keeps off the disk where it can: it counts values, not syncs.
    if (quick && work.string().rfind(fs::temp_directory_path().string(), 0) == 0 &&
        ::access("/dev/shm", W_OK) == 0)
        work = fs::path("/dev/shm") / work.filename();
    const std::string s = file_text(save_path);
    if (s.empty() || read_ini(s).values.empty()) {
        std::fprintf(stderr, "save_corpus: --save needs a real save file\n");
        return 2;
    }
    std::vector<category> all = content_categories(s, quick);
    if (!quick)
        for (auto& c : shape_categories(s))
            all.push_back(std::move(c));

    int total_lost = 0, total_bad = 0;
    std::printf("%-46s %6s %6s %6s %6s %6s %7s %6s %6s\n", "kind of damage", "cases", "lost",
                "aside", "told", "silent", "outside", "hangs", "quiet");
    for (const auto& [name, cases] : all) {
        if (!only.empty() && name.find(only) == std::string::npos) continue;
        tally t;
        for (const auto& c : cases)
            add(t, c, run_case(c, work / "case"));
        std::printf(
            "%-46s %6d %6d %6d %6d %6d %7d %6d %6d%s\n", name.c_str(), t.cases, t.lost_cases,
            t.moved, t.told, t.silent_moves, t.outside, t.hangs + t.crashes, t.silent_changes,
            t.not_made ? (" (" + std::to_string(t.not_made) + " not made: needs root)").c_str()
                       : "");
        for (const auto& e : t.examples)
            std::printf("    e.g. %s\n", e.c_str());
        total_lost += t.lost_cases;
        total_bad += t.outside + t.hangs + t.crashes + t.silent_moves;
    }
    std::printf(
        "(lost: cases where a readable value is gone after two starts; aside: a file moved or\n"
        " copied aside; told: the player was told; silent: moved aside untold; outside: anything\n"
        " beside the folder changed; hangs: stopped after 10 s or crashed; quiet: a value changed\n"
        " with nothing said, as a digit flipped into another digit reads like a hand edit)\n");
    if (!binary.empty() && !quick) {
        for (const auto& [name, t] :
             {std::pair{std::string("two copies on one folder"), two_copies(binary, work / "lock")},
              std::pair{std::string("stopped by a signal"),
                        stop_signals(binary, work / "signal")}}) {
            if (!only.empty() && name.find(only) == std::string::npos) continue;
            std::printf("%s: %d cases, %d failures%s\n", name.c_str(), t.cases, t.failures,
                        t.skipped ? (", " + std::to_string(t.skipped) + " skipped").c_str() : "");
            for (const auto& l : t.lines)
                std::printf("    %s\n", l.c_str());
            total_bad += t.failures;
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return total_lost + total_bad ? 1 : 0;
}
