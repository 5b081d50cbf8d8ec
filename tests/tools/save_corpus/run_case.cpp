// One case: the folder made, the game started twice on it in a process of its own, and what
// is left looked at.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "game/state/save_file.h"
#include "platform/sdl/file_storage.h"
#include "save_corpus/corpus.h"

namespace corpus {

namespace {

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
        borvash::profile g;
        store.load(g);
        out += store.take_notice().empty() ? "told=0\n" : "told=1\n";
        store.save(g);
        store.save(g);
    }
    platform::sdl::file_storage files(saves);
    files.claim();
    borvash::save_store store(&files);
    borvash::profile g;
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

}  // namespace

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

}  // namespace corpus
