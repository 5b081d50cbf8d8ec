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
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/state/save_file.h"
#include "platform/sdl/file_storage.h"

namespace {

namespace fs = std::filesystem;
using key_id = std::pair<std::string, std::string>;  // section, key

// --- An INI reader of its own, so the game's parser is not its own judge. ---------------------

struct plain_ini {
    std::map<key_id, std::string> values;  // a repeated key: the last one
    std::optional<key_id> cut_tail;        // the key on a last line without a line end
    bool binary = false;                   // a line holds control bytes
};

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

plain_ini read_ini(std::string text) {
    plain_ini out;
    while (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        const bool ended = end != std::string::npos;
        if (!ended) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (ended && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        bool control = false;
        for (unsigned char c : line)
            control |= (c < 32 && c != '\t') || c == 127;
        if (control) {
            out.binary = true;
            continue;
        }
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            const auto close = t.find(']');
            if (close != std::string::npos) section = trimmed(t.substr(1, close - 1));
            continue;
        }
        const auto eq = t.find('=');
        if (eq == std::string::npos || trimmed(t.substr(0, eq)).empty()) continue;
        std::string value = trimmed(t.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        const key_id k{section, trimmed(t.substr(0, eq))};
        out.values[k] = value;
        if (!ended) out.cut_tail = k;
    }
    return out;
}

// A value the game can use: a number, all of it, and finite.
std::optional<double> number(const std::string& v) {
    if (v.empty()) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (*end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

const std::vector<key_id>& table_keys() {
    static const std::vector<key_id> keys = [] {
        std::vector<key_id> k;
        for (const auto& f : borvash::save_table())
            if (f.read_on_load) k.push_back({f.section, f.key});
        return k;
    }();
    return keys;
}

bool in_table(const key_id& k) {
    for (const auto& f : borvash::save_table())
        if (f.section == k.first && f.key == k.second) return true;
    return false;
}

// Written but never read back (whatinfo): what the file holds there has no effect.
bool written_only(const key_id& k) {
    for (const auto& f : borvash::save_table())
        if (f.section == k.first && f.key == k.second) return !f.read_on_load;
    return false;
}

// A value the load brings back into range on purpose (a skin index of 99): not counted.
bool repaired_on_load(const key_id& k, double v) {
    borvash::globals g;
    for (const auto& f : borvash::save_table())
        if (f.section == k.first && f.key == k.second) {
            f.field(g) = v;
            borvash::repair(g);
            return f.field(g) != v;
        }
    return false;
}

// --- One case: the folder as the game finds it. -----------------------------------------------

struct temp_spec {
    std::string content;
    bool newer = true;  // written after the main file
};

struct case_spec {
    std::string what;
    std::optional<std::string> main, bak;
    std::vector<temp_spec> temps;
    // Shapes made in the folder and beside it (links, pipes, devices); run in the child before
    // the game starts, so a temp name can carry its process id. False: not made (no root).
    std::function<bool(const fs::path& saves, const fs::path& elsewhere)> shape;
    // The truth before the damage, to tell a silent change (a digit flipped into a digit).
    std::optional<std::string> truth;
};

struct result {
    bool made = true, hang = false, crash = false;
    int lost = 0;  // values gone
    std::string first_lost;
    bool moved = false, told = false, outside_touched = false, silent_change = false;
};

struct tally {
    int cases = 0, lost_cases = 0, lost_values = 0, moved = 0, told = 0, silent_moves = 0,
        outside = 0, hangs = 0, crashes = 0, not_made = 0, silent_changes = 0;
    std::vector<std::string> examples;
};

// What is left where the game may have put something: every regular file, by path.
std::map<std::string, std::string> files_under(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == "atlas-cache") {
            it.disable_recursion_pending();
            continue;
        }
        if (fs::symlink_status(it->path(), ec).type() == fs::file_type::regular)
            out[it->path().string()] = file_text(it->path());
    }
    return out;
}

// Every name beside the folder, what it is and, for a file, what it holds.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto t = fs::symlink_status(it->path(), ec).type();
        std::string v = std::to_string(int(t));
        if (t == fs::file_type::regular) v += ":" + file_text(it->path());
        if (t == fs::file_type::character) {
            struct stat st {};
            ::lstat(it->path().c_str(), &st);
            v += ":" + std::to_string(st.st_rdev);
        }
        out[it->path().filename().string()] = v;
    }
    return out;
}

// The game, started twice on the folder: the first start tells what it tells and saves twice
// (the menu's room start, a later save); the second start loads what the first left and saves.
// Writes the second start's values to `report`.
[[noreturn]] void two_starts(const fs::path& saves, int report) {
    std::string out;
    {
        platform::sdl::file_storage files(saves);
        files.claim();
        borvash::save_store store(&files);
        borvash::globals g;
        store.load(g);
        out += store.take_notice().empty() ? "told=0\n" : "told=1\n";
        store.save(g);
        store.save(g);
    }
    platform::sdl::file_storage files(saves);
    files.claim();
    borvash::save_store store(&files);
    borvash::globals g;
    store.load(g);
    store.save(g);
    for (const auto& f : borvash::save_table()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", f.field(g));
        out += f.section + "/" + f.key + "=" + buf + "\n";
    }
    const char* p = out.data();
    std::size_t left = out.size();
    while (left > 0) {
        const ssize_t n = ::write(report, p, left);
        if (n <= 0) ::_exit(3);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
}

result run_case(const case_spec& c, const fs::path& work) {
    result r;
    std::error_code ec;
    fs::remove_all(work, ec);
    const fs::path saves = work / "saves", elsewhere = work / "elsewhere";
    fs::create_directories(saves);
    fs::create_directories(elsewhere);
    const fs::path main = saves / borvash::save_file_name;
    if (c.bak) put(saves / borvash::save_backup_name, *c.bak);
    if (c.main) put(main, *c.main);
    int n = 0;
    for (const auto& t : c.temps) {
        const fs::path p =
            saves / (std::string(borvash::save_file_name) + ".tmp-99999990" + std::to_string(n++));
        put(p, t.content);
        if (c.main)
            fs::last_write_time(
                p, fs::last_write_time(main) + std::chrono::seconds(t.newer ? 5 : -60));
    }
    // Shapes are made by the child (a temp name carries its id); it says whether it could, and
    // waits until the folder has been looked at before the game starts.
    int pipe_fd[2], made_fd[2], go_fd[2];
    if (::pipe(pipe_fd) != 0 || ::pipe(made_fd) != 0 || ::pipe(go_fd) != 0) std::exit(2);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_fd[0]);
        ::close(made_fd[0]);
        ::close(go_fd[1]);
        const char ok = !c.shape || c.shape(saves, elsewhere) ? '1' : '0';
        if (::write(made_fd[1], &ok, 1) != 1) ::_exit(3);
        ::close(made_fd[1]);
        char go = 0;
        if (ok == '0' || ::read(go_fd[0], &go, 1) != 1) ::_exit(0);
        const int quiet = ::open("/dev/null", O_WRONLY);  // the game's words are not counted
        ::dup2(quiet, 2);
        ::alarm(10);
        two_starts(saves, pipe_fd[1]);
    }
    ::close(pipe_fd[1]);
    ::close(made_fd[1]);
    ::close(go_fd[0]);
    char made = '0';
    if (::read(made_fd[0], &made, 1) != 1) made = '0';
    ::close(made_fd[0]);

    // What the game was given, as it stood before it started.
    std::map<std::string, std::string> before_elsewhere;
    std::optional<fs::path> link_target;
    std::optional<std::string> main_text = c.main;
    if (made == '1') {
        before_elsewhere = snapshot(elsewhere);
        if (fs::is_symlink(main, ec)) {
            const fs::path t = fs::read_symlink(main, ec);
            const fs::path target = t.is_absolute() ? t : saves / t;
            if (fs::symlink_status(target, ec).type() == fs::file_type::regular) {
                link_target = target;
                main_text = file_text(target);
            }
        }
    }
    if (made == '1' && ::write(go_fd[1], "g", 1) != 1) std::exit(2);
    ::close(go_fd[1]);
    std::string said;
    char buf[4096];
    for (ssize_t got; (got = ::read(pipe_fd[0], buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(got));
    ::close(pipe_fd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (made == '0') {
        r.made = false;
        return r;
    }
    if (WIFSIGNALED(status)) {
        (WTERMSIG(status) == SIGALRM ? r.hang : r.crash) = true;
        return r;
    }

    // The values the second start ended with.
    std::map<key_id, double> live;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (line == "told=1") r.told = true;
        const auto slash = line.find('/'), eq = line.find('=');
        if (slash == std::string::npos || eq == std::string::npos || eq < slash) continue;
        live[{line.substr(0, slash), line.substr(slash + 1, eq - slash - 1)}] =
            std::strtod(line.c_str() + eq + 1, nullptr);
    }

    // The best value of each key the files held: a complete newer temp file over everything,
    // else the main file where it can be read (a cut last line only where nothing else has
    // the key), else the last good copy.
    const plain_ini m = read_ini(main_text.value_or("")), b = read_ini(c.bak.value_or(""));
    std::optional<plain_ini> whole_temp;
    for (const auto& t : c.temps) {
        const plain_ini ti = read_ini(t.content);
        bool whole = t.newer && !ti.binary;
        for (const auto& k : table_keys())
            whole = whole && ti.values.count(k) && number(ti.values.at(k));
        if (whole) whole_temp = ti;
    }
    auto readable = [](const plain_ini& f, const key_id& k) -> std::optional<std::string> {
        const auto it = f.values.find(k);
        if (it == f.values.end()) return std::nullopt;
        if (in_table(k) && !number(it->second)) return std::nullopt;
        return it->second;
    };
    std::map<key_id, std::string> best;
    std::set<key_id> keys;
    for (const auto* f : {&m, &b})
        for (const auto& [k, v] : f->values)
            keys.insert(k);
    // Keys of the copy the game does not know count only from the newer file: the player may
    // have taken them out by hand.
    for (const auto& k : keys) {
        if (whole_temp) {
            if (auto v = readable(*whole_temp, k)) best[k] = *v;
            continue;
        }
        const auto mv = m.binary && !in_table(k) ? std::nullopt : readable(m, k);
        const auto bv = in_table(k) ? readable(b, k) : std::nullopt;
        if (mv && !(m.cut_tail == k && bv))
            best[k] = *mv;
        else if (bv)
            best[k] = *bv;
    }

    // Where a value may have been kept: the game's state, every file left.
    std::vector<plain_ini> left;
    for (const auto& dir : {saves, elsewhere})
        for (const auto& [path, text] : files_under(dir)) {
            left.push_back(read_ini(text));
            if (path.find(".damaged-") != std::string::npos) r.moved = true;
        }
    for (const auto& [k, v] : best) {
        if (written_only(k) || (in_table(k) && repaired_on_load(k, *number(v)))) continue;
        bool kept = false;
        if (in_table(k)) {
            const auto it = live.find(k);
            kept = it != live.end() && it->second == *number(v);
        }
        for (const auto& f : left) {
            if (kept) break;
            const auto it = f.values.find(k);
            if (it == f.values.end()) continue;
            kept = in_table(k) ? number(it->second) && *number(it->second) == *number(v)
                               : it->second == v;
        }
        if (!kept) {
            if (r.lost == 0) r.first_lost = k.first + "/" + k.second + "=" + v;
            ++r.lost;
        }
    }

    // Nothing beside the folder changes but the file a link leads to (which a save replaces).
    // (A file aside beside that target counts as the target's.)
    auto after_elsewhere = snapshot(elsewhere);
    if (link_target) {
        const std::string own = link_target->filename().string();
        for (auto* snap : {&before_elsewhere, &after_elsewhere})
            for (auto it = snap->begin(); it != snap->end();)
                it = it->first.rfind(own, 0) == 0 ? snap->erase(it) : std::next(it);
    }
    r.outside_touched = before_elsewhere != after_elsewhere;

    // A change the player was not told of: a value the truth had, different now, nothing said.
    if (c.truth && !r.told) {
        const plain_ini t = read_ini(*c.truth);
        for (const auto& k : table_keys()) {
            const auto it = t.values.find(k);
            if (it == t.values.end() || !number(it->second)) continue;
            if (live.count(k) && live.at(k) != *number(it->second) &&
                !repaired_on_load(k, *number(it->second)))
                r.silent_change = true;
        }
    }
    return r;
}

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

// --- The kinds of damage. ----------------------------------------------------------------------

std::vector<std::size_t> line_ends(const std::string& s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') out.push_back(i + 1);
    return out;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The save with some values changed, for older and newer copies of it.
std::string shifted(std::string s, double by) {
    for (const char* key :
         {"allcoins", "highscore", "gamesplayed", "allcoinsallways", "xp", "sec"}) {
        const std::string k = std::string("\n") + key + "=";
        const auto at = s.find(k);
        if (at == std::string::npos) continue;
        const auto from = at + k.size(), end = s.find('\n', from);
        const double v = std::strtod(s.substr(from, end - from).c_str(), nullptr);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", std::max(0.0, v + by));
        s.replace(from, end - from, buf);
    }
    return s;
}

using category = std::pair<std::string, std::vector<case_spec>>;

std::vector<category> content_categories(const std::string& s, bool quick) {
    std::vector<category> out;
    const std::size_t step = quick ? 97 : 1;
    const auto ends = line_ends(s);
    {
        std::vector<case_spec> v;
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
        const char* broken[] = {"",    "%6",   "abc",  "1e309", "-1e309", "nan",
                                "inf", "0x10", "12ab", " 7 ",   "\"5\"",  "1e300",
                                "-0",  "+3",   "1,5",  "1e",    "--1",    "9223372036854775808",
                                "\"",  "=5"};
        std::vector<case_spec> v;
        std::size_t k = 0;
        for (const auto& key : table_keys()) {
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
        std::string hand = s;
        hand.insert(hand.find("[Coins]"), "[Mine]\nnote=1\n; kept by hand\n");
        hand.insert(hand.find("mysteryboxen="), "fromnewer=42\n");
        const std::string no_end = hand.substr(0, hand.size() - 1);
        std::vector<case_spec> v;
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
            v.push_back({what, text, std::nullopt, {}, {}, s});
            v.push_back({what + ", with a copy", text, s, {}, {}, s});
        }
        out.push_back({"text forms and hand edits", std::move(v)});
    }
    return out;
}

// A null device of our own: the system's are never pointed at.
bool own_device(const fs::path& p) {
    return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

std::vector<category> shape_categories(const std::string& s) {
    using maker = std::function<bool(const fs::path&, const fs::path&)>;
    struct named {
        std::string what;
        maker make;  // makes `at`; things it leads to go under `elsewhere`
    };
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
             fs::create_symlink(p.filename().string() + ".loop", p);
             fs::create_symlink(p.filename(), p.string() + ".loop");
             return true;
         }},
    };
    std::vector<category> out;
    {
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
                             return sh.make(
                                 saves / (std::string(borvash::save_file_name) + ".tmp-424242"), e);
                         },
                         std::nullopt});
        out.push_back({"the copy and temp names not regular files", std::move(v)});
    }
    return out;
}

// --- The game binary: two copies on one folder, and the ways to stop it. ----------------------

struct binary_tally {
    int cases = 0, failures = 0, skipped = 0;
    std::vector<std::string> lines;
};

pid_t spawn(const std::string& binary, const std::vector<std::string>& args,
            std::optional<uid_t> as) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (as && (::setgroups(0, nullptr) != 0 || ::setgid(*as) != 0 || ::setuid(*as) != 0))
            ::_exit(126);
        std::vector<std::string> own = args;
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (auto& a : own)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits up to `seconds` for the process: its exit code, or -1 (still running), or 128+signal.
int wait_for(pid_t pid, double seconds) {
    for (int i = 0; i < seconds * 100; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        ::usleep(10000);
    }
    return -1;
}

int stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    int code = wait_for(pid, 10);
    if (code < 0) {
        ::kill(pid, SIGKILL);
        code = wait_for(pid, 5);
    }
    return code;
}

binary_tally two_copies(const std::string& binary, const fs::path& work) {
    binary_tally t;
    const bool root = ::geteuid() == 0;
    constexpr uid_t nobody = 65534;
    struct row {
        std::string what;
        std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
        bool as_user;        // the copies run as a user who is not the lock file's owner
        bool folder_closed;  // the folder cannot be read by that user either: no lock at all
    };
    const std::vector<row> rows = {
        {"a lock file", [](const fs::path& p, const fs::path&) { put(p, ""); }, false, false},
        {"a folder as the lock",
         [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, false, false},
        {"a pipe as the lock",
         [](const fs::path& p, const fs::path&) { ::mkfifo(p.c_str(), 0600); }, false, false},
        {"a link to nothing as the lock",
         [](const fs::path& p, const fs::path& e) { fs::create_symlink(e / "missing", p); }, false,
         false},
        {"a link to a file elsewhere as the lock",
         [](const fs::path& p, const fs::path& e) {
             put(e / "other", "keep");
             fs::create_symlink(e / "other", p);
         },
         false, false},
        {"a lock file left by a run as root",
         [](const fs::path& p, const fs::path&) { put(p, ""); }, true, false},
        {"a lock file nobody may read",
         [](const fs::path& p, const fs::path&) {
             put(p, "");
             fs::permissions(p, fs::perms::none);
         },
         true, false},
        {"a lock file nobody may read, in a folder they may not read",
         [](const fs::path& p, const fs::path&) {
             put(p, "");
             fs::permissions(p, fs::perms::none);
         },
         true, true},
    };
    for (const row& r : rows) {
        if (r.as_user && !root) {
            ++t.skipped;
            t.lines.push_back(r.what + ": skipped (needs root to run as another user)");
            continue;
        }
        std::error_code ec;
        fs::remove_all(work, ec);
        const fs::path saves = work / "saves", elsewhere = work / "elsewhere";
        fs::create_directories(saves);
        fs::create_directories(elsewhere);
        fs::permissions(work,
                        fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
        r.make(saves / platform::sdl::file_storage::lock_name, elsewhere);
        std::optional<uid_t> as;
        if (r.as_user) {
            as = nobody;
            if (r.folder_closed) {
                fs::permissions(saves, fs::perms::owner_all | fs::perms::others_exec);
            } else if (::chown(saves.c_str(), nobody, nobody) != 0) {
                ++t.skipped;
                continue;
            }
        }
        ++t.cases;
        const std::vector<std::string> args = {"--headless", "--frames", "1000000000", "--save-dir",
                                               saves.string()};
        const pid_t first = spawn(binary, args, as);
        // The first copy holds the folder once it has saved (or has given up at once).
        int first_code = -1;
        for (int i = 0;
             i < 300 && first_code < 0 && !fs::exists(saves / borvash::save_file_name, ec); ++i)
            first_code = wait_for(first, 0.01);
        const pid_t second =
            spawn(binary, {"--headless", "--frames", "60", "--save-dir", saves.string()}, as);
        const int second_code = wait_for(second, 20);
        if (first_code < 0) first_code = stop(first);
        std::string line = r.what + ": first copy exit " + std::to_string(first_code) +
                           ", second copy exit " + std::to_string(second_code);
        // Good: the second copy refused (4), or, with no lock to be had, both refused.
        const bool good = r.folder_closed ? first_code == 4 && second_code == 4
                                          : first_code == 0 && second_code == 4;
        if (!good) {
            ++t.failures;
            line += "  <- two copies ran, or the one alone did not";
        }
        if (fs::exists(elsewhere / "missing", ec)) {
            ++t.failures;
            line += "  <- a file was made where the link led";
        }
        t.lines.push_back(line);
    }
    return t;
}

binary_tally stop_signals(const std::string& binary, const fs::path& work) {
    binary_tally t;
    for (const auto& [name, sig] : std::vector<std::pair<std::string, int>>{
             {"SIGHUP", SIGHUP}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}}) {
        std::error_code ec;
        fs::remove_all(work, ec);
        fs::create_directories(work);
        put(work / "s.txt", "3 keydown shift\n4 keyup shift\n");
        const pid_t game = spawn(binary,
                                 {"--headless", "--dev", "--frames", "1000000000", "--script",
                                  (work / "s.txt").string(), "--save-dir", work.string()},
                                 std::nullopt);
        for (int i = 0; i < 500 && !fs::exists(work / borvash::save_file_name, ec); ++i)
            ::usleep(10000);
        ::usleep(300000);
        ::kill(game, sig);
        const int code = wait_for(game, 10);
        const plain_ini saved = read_ini(file_text(work / borvash::save_file_name));
        const auto coins = saved.values.find({"Coins", "allcoins"});
        bool temp_left = false;
        for (const auto& e : fs::directory_iterator(work))
            temp_left |= e.path().filename().string().find(".tmp-") != std::string::npos;
        const bool good =
            code == 0 && coins != saved.values.end() && coins->second == "100000" && !temp_left;
        ++t.cases;
        t.failures += !good;
        t.lines.push_back(name + ": exit " + std::to_string(code) + ", coins " +
                          (coins == saved.values.end() ? "none" : coins->second) +
                          (temp_left ? ", a temp file left" : "") + (good ? "" : "  <- lost"));
    }
    return t;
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
