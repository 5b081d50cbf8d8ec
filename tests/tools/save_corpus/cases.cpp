// The kinds of damage, each a list of cases made from the real save.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "game/state/save_file.h"
#include "save_corpus/corpus.h"

namespace corpus {

namespace {

// Gives the offset just past each newline: "a\nb\n" gives 2 and 4. Cutting s at entry n therefore
// keeps n + 1 whole lines, line ends included. A last line without a newline adds no entry.
std::vector<std::size_t> line_ends(const std::string& s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') out.push_back(i + 1);
    return out;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so turning "\n" into "\r\n" does not find the
    // same newline again. The text to find must not be empty, or the loop would not end.
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The save with some values changed, for older and newer copies of it.
std::string shifted(std::string s, double by) {
    for (const char* key :
         {"allcoins", "highscore", "gamesplayed", "allcoinsallways", "xp", "sec"}) {
        // The newline and the = pin the whole key, so allcoins is not found inside
        // allcoinsallways. Only the first match in the file is changed, and a key the save lacks
        // is skipped.
        const std::string k = std::string("\n") + key + "=";
        const auto at = s.find(k);
        if (at == std::string::npos) continue;
        const auto from = at + k.size(), end = s.find('\n', from);
        const double v = std::strtod(s.substr(from, end - from).c_str(), nullptr);
        char buf[64];
        // 17 digits bring a double back unchanged. Values stop at zero: 20 shifted by -50 becomes
        // 0, not -30.
        std::snprintf(buf, sizeof buf, "%.17g", std::max(0.0, v + by));
        s.replace(from, end - from, buf);
    }
    return s;
}

// A null device of our own: the system's are never pointed at.
bool own_device(const fs::path& p) {
    // Character device 1, 3 is the null device on Linux. Making it needs privilege; without that
    // this returns false, which the shape's maker passes on.
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

}  // namespace

// Each block builds its damage from s. A case gives its name, the main file's text, the backup
// copy's text, any temp files and a hook that makes further things; nullopt for a text leaves that
// file out. With quick the long lists are thinned, but no kind is dropped.
std::vector<category> content_categories(const std::string& s, bool quick) {
    std::vector<category> out;
    const std::size_t step = quick ? 97 : 1;
    const auto ends = line_ends(s);
    {
        std::vector<case_spec> v;
        // The cut keeps i bytes, so 0 is an empty file and the whole save is not among the cases.
        for (std::size_t i = 0; i < s.size(); i += step)
            v.push_back({"cut at byte " + std::to_string(i), s.substr(0, i), s, {}, {}, s});
        out.push_back({"cut at every byte", std::move(v)});
    }
    {
        std::vector<case_spec> v, no_copy;
        v.push_back({"cut at line 0", std::string(), s, {}, {}, s});
        for (std::size_t n = 0; n + 1 < ends.size(); n += quick ? 13 : 1) {
            v.push_back(
                {"cut after line " + std::to_string(n + 1), s.substr(0, ends[n]), s, {}, {}, s});
            // The same cut with no copy to fall back on: what is left in the file is all a load
            // can use.
            no_copy.push_back({"cut after line " + std::to_string(n + 1),
                               s.substr(0, ends[n]),
                               std::nullopt,
                               {},
                               {},
                               std::nullopt});
        }
        out.push_back({"cut at every line end", std::move(v)});
        out.push_back({"cut at every line end, no copy", std::move(no_copy)});
    }
    {
        // A damaged main file, an older good copy and a newer temp file cut anywhere.
        const std::string older = shifted(s, -50), newer = shifted(s, 70);
        const std::string damaged = s.substr(0, s.size() / 2);
        std::vector<case_spec> v;
        for (std::size_t n = 0; n < ends.size(); n += quick ? 13 : 1)
            v.push_back({"temp cut after line " + std::to_string(n + 1),
                         damaged,
                         older,
                         {{newer.substr(0, ends[n]), true}},
                         {},
                         std::nullopt});
        for (std::size_t i = 0; i < newer.size(); i += quick ? 301 : 7)
            v.push_back({"temp cut at byte " + std::to_string(i),
                         damaged,
                         older,
                         {{newer.substr(0, i), true}},
                         {},
                         std::nullopt});
        v.push_back({"an older whole temp", damaged, older, {{newer, false}}, {}, std::nullopt});
        out.push_back({"temp files left by a crash", std::move(v)});
    }
    {
        std::vector<case_spec> v;
        // The masks touch the lowest bit, the ASCII case bit and the top bit. With 0x20 an a turns
        // into A, an = becomes a control character, and a newline becomes *, which joins two
        // lines.
        for (std::size_t i = 0; i < s.size(); i += step)
            for (const unsigned char mask : {0x01, 0x20, 0x80}) {
                if (quick && mask != 0x20) continue;
                std::string f = s;
                f[i] = static_cast<char>(static_cast<unsigned char>(f[i]) ^ mask);
                v.push_back(
                    {"byte " + std::to_string(i) + " ^ " + std::to_string(mask), f, s, {}, {}, s});
            }
        out.push_back({"flipped bytes", std::move(v)});
    }
    {
        // strtod stops early in 12ab, reads 0x10 as 16 and overflows to infinity on 1e309, while
        // 1e300 is finite but far beyond a 64-bit integer. 9223372036854775808 is 2 to the power
        // 63, one more than a signed 64-bit integer holds.
        const char* broken[] = {"",    "%6",   "abc",  "1e309", "-1e309", "nan",
                                "inf", "0x10", "12ab", " 7 ",   "\"5\"",  "1e300",
                                "-0",  "+3",   "1,5",  "1e",    "--1",    "9223372036854775808",
                                "\"",  "=5"};
        std::vector<case_spec> v;
        std::size_t k = 0;
        for (const auto& key : table_keys()) {
            // The counter moves only with quick, which keeps keys 0, 41, 82 and so on.
            if (quick && k++ % 41) continue;
            const std::string line = "\n" + key.second + "=";
            const auto at = s.find(line);
            if (at == std::string::npos) continue;
            const auto from = at + line.size(), end = s.find('\n', from);
            for (const char* b : broken) {
                std::string f = s;
                f.replace(from, end - from, b);
                v.push_back({key.second + "=" + b, f, s, {}, {}, std::nullopt});
            }
        }
        out.push_back({"broken values", std::move(v)});
    }
    {
        // The save must contain [Coins] and mysteryboxen=, since insert throws when find gives
        // npos. [Mine] goes in right before a heading, so it takes no keys away from another
        // section.
        std::string hand = s;
        hand.insert(hand.find("[Coins]"), "[Mine]\nnote=1\n; kept by hand\n");
        hand.insert(hand.find("mysteryboxen="), "fromnewer=42\n");
        // Takes off the final newline, so s has to end in one.
        const std::string no_end = hand.substr(0, hand.size() - 1);
        std::vector<case_spec> v;
        // The replacements work on the whole text. Quoting therefore also leaves a quote after
        // each heading, and the mixed form gives headings CRLF, lines ending in 1 a bare CR, and
        // the rest LF.
        for (const auto& [what, text] : std::vector<std::pair<std::string, std::string>>{
                 {"LF", hand},
                 {"CRLF", replace_all(hand, "\n", "\r\n")},
                 {"CR only", replace_all(hand, "\n", "\r")},
                 {"mixed", replace_all(replace_all(hand, "]\n", "]\r\n"), "1\n", "1\r")},
                 {"no last line end", no_end},
                 {"CRLF, no last line end", replace_all(no_end, "\n", "\r\n")},
                 {"CR only, no last line end", replace_all(no_end, "\n", "\r")},
                 {"one byte-order mark", "\xEF\xBB\xBF" + hand},
                 {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + hand},
                 {"three byte-order marks, CR only",
                  "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" + replace_all(hand, "\n", "\r")},
                 {"spaces around =", replace_all(hand, "=", " = ")},
                 {"quoted values", replace_all(replace_all(hand, "=", "=\""), "\n", "\"\n")},
                 {"a section last, no line end", s + "[Mine]\nnote=1"}}) {
            // Each form comes alone and beside a good copy; alone, only the odd text itself can
            // supply the values.
            v.push_back({what, text, std::nullopt, {}, {}, s});
            v.push_back({what + ", with a copy", text, s, {}, {}, s});
        }
        out.push_back({"text forms and hand edits", std::move(v)});
    }
    return out;
}

// Tries each shape at four names in turn: the main file, its copy, the running process's temp name
// and a stale temp. Nothing is created here; the hooks do it when they are called.
std::vector<category> shape_categories(const std::string& s) {
    using maker = std::function<bool(const fs::path&, const fs::path&)>;
    struct named {
        std::string what;
        maker make;  // makes `at`; things it leads to go under `elsewhere`
    };
    // The target's maker is captured by value because the returned function outlives this call. If
    // the target cannot be made, no link is made and the result is false.
    auto link_to = [](std::function<bool(const fs::path&)> make_target) {
        return [make_target](const fs::path& at, const fs::path& e) {
            if (!make_target(e / "target")) return false;
            fs::create_symlink(e / "target", at);
            return true;
        };
    };
    const std::vector<named> shapes = {
        {"a folder", [](const fs::path& p, const fs::path&) { return fs::create_directory(p); }},
        {"a pipe",
         [](const fs::path& p, const fs::path&) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"a device", [](const fs::path& p, const fs::path&) { return own_device(p); }},
        {"a link to a folder", link_to([](const fs::path& t) { return fs::create_directory(t); })},
        {"a link to a pipe",
         link_to([](const fs::path& t) { return ::mkfifo(t.c_str(), 0600) == 0; })},
        {"a link to a device", link_to(own_device)},
        {"a link to nothing",
         [](const fs::path& p, const fs::path& e) {
             fs::create_symlink(e / "missing", p);
             return true;
         }},
        {"a loop of links",
         [](const fs::path& p, const fs::path&) {
             // Both targets are relative names, resolved in the link's own folder, so each link
             // leads to the other and following them fails.
             fs::create_symlink(p.filename().string() + ".loop", p);
             fs::create_symlink(p.filename(), p.string() + ".loop");
             return true;
         }},
    };
    std::vector<category> out;
    {
        // Each shape is captured by value, here and below, because the list is gone once this
        // function has returned. The main text is nullopt, as the hook itself fills that name. The
        // cut save needs s to have at least 61 line ends.
        std::vector<case_spec> v;
        for (const auto& sh : shapes)
            v.push_back({"savefile.ini is " + sh.what,
                         std::nullopt,
                         s,
                         {},
                         [sh](const fs::path& saves, const fs::path& e) {
                             return sh.make(saves / borvash::save_file_name, e);
                         },
                         std::nullopt});
        // The good cases: a link to a regular file outside, whole or cut.
        for (const auto& [what, text] : std::vector<std::pair<std::string, std::string>>{
                 {"a link to a whole save elsewhere", s},
                 {"a link to a cut save elsewhere", s.substr(0, line_ends(s)[60])}})
            v.push_back({"savefile.ini is " + what,
                         std::nullopt,
                         s,
                         {},
                         [text](const fs::path& saves, const fs::path& e) {
                             put(e / "real.ini", text);
                             fs::create_symlink(e / "real.ini", saves / borvash::save_file_name);
                             return true;
                         },
                         std::nullopt});
        out.push_back({"savefile.ini not a regular file", std::move(v)});
    }
    {
        std::vector<case_spec> v;
        for (const auto& sh : shapes)
            v.push_back({"savefile.ini.bak is " + sh.what,
                         s,
                         std::nullopt,
                         {},
                         [sh](const fs::path& saves, const fs::path& e) {
                             return sh.make(saves / borvash::save_backup_name, e);
                         },
                         std::nullopt});
        for (const auto& sh : shapes)
            v.push_back({"the game's own temp name is " + sh.what,
                         s,
                         s,
                         {},
                         [sh](const fs::path& saves, const fs::path& e) {
                             // The process id is asked for when the hook runs, so the name matches
                             // only if the saving is done in that same process.
                             return sh.make(saves / (std::string(borvash::save_file_name) +
                                                     ".tmp-" + std::to_string(::getpid())),
                                            e);
                         },
                         std::nullopt});
        for (const auto& sh : shapes)
            v.push_back({"a stale temp is " + sh.what,
                         s.substr(0, 200),
                         s,
                         {},
                         [sh](const fs::path& saves, const fs::path& e) {
                             // The number is fixed, so the name does not follow the running
                             // process's id. The main file is cut to 200 bytes, which leaves the
                             // good copy as the whole save.
                             return sh.make(
                                 saves / (std::string(borvash::save_file_name) + ".tmp-424242"), e);
                         },
                         std::nullopt});
        out.push_back({"the copy and temp names not regular files", std::move(v)});
    }
    return out;
}

}  // namespace corpus
