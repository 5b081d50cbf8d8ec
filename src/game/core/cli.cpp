/*
 * Turns the argument list into an options record or a message about the first mistake, then vets
 * the files those options name. parse_command_line works on strings alone; load_script and
 * check_outputs are the ones that ask the file system. Each reports trouble as text for the
 * player, and an empty string means there was none. Options stay plain strings, flags and numbers,
 * so a path is converted only where a file call needs it.
 */
#include "game/core/cli.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/utf8_path.h"

namespace borvash {

namespace {
// from_chars has to stop exactly at the end, so "12x", " 12" and "+12" fail, as does a number too
// large for T. A false result can still have changed out ("12x" leaves 12 there), so callers use
// it only after true.
template <class T>
bool parse_number(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !s.empty();
}
// At least one character must stand before the ending, so ".png" alone fails, and so does "a.PNG"
// because case counts.
bool png_path(const std::string& p) {
    return p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0;
}
}  // namespace

std::string usage_text() {
    // Typed apart from the comparisons in parse_command_line, so a new option has to be entered in
    // both.
    return "usage: borvash [--platform desktop|android|ios] [--save-dir DIR] [--seed N]\n"
           "               [--today DAY] [--dev] [--headless] [--frames N] [--script FILE]\n"
           "               [--screenshot FRAME:FILE.png]... [--gallery FILE.png]\n"
           "               [--autoplay] [--room NAME] [--help] [--version]\n"
           "\n"
           "  --platform    run the desktop game or the phone form (touch keys, simulated\n"
           "                services) on this machine\n"
           "  --save-dir    folder of savefile.ini (default: the user's data folder)\n"
           "  --seed        fixed seed for every random draw\n"
           "  --today       day of the month (1-31) instead of the clock's\n"
           "  --dev         development keys: Shift adds coins and boxes, D deletes the save\n"
           "  --headless    no window and no sound\n"
           "  --frames      stop after N logic frames\n"
           "  --script      replay input from FILE (lines: FRAME EVENT ARGS)\n"
           "  --screenshot  save the picture of logic frame FRAME as a PNG (repeatable)\n"
           "  --gallery     save a contact sheet of every image and exit\n"
           "  --autoplay    a bot plays runs by itself (demos, soak runs); prints what it saw\n"
           "  --room        with --dev: go straight to a room (snake, flappy, ...) after "
           "start-up\n";
}

parse_result parse_command_line(const std::vector<std::string>& args) {
    parse_result r;
    options& o = r.opts;
    // Returns a copy of r, so options read before the mistake travel with the message; error has
    // to be looked at first.
    auto fail = [&r](std::string why) {
        r.error = std::move(why);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it: "--seed --dev" hands
        // "--dev" to the seed, which then fails as a number. False only when nothing follows.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--platform") {
            if (!value(v)) return fail("--platform needs desktop, android or ios");
            if (v == "desktop")
                o.platform = platform::platform_class::desktop;
            else if (v == "android")
                o.platform = platform::platform_class::android;
            else if (v == "ios")
                o.platform = platform::platform_class::ios;
            else
                return fail("unknown platform '" + v + "' (desktop, android or ios)");
        } else if (a == "--save-dir") {
            if (!value(v) || v.empty()) return fail("--save-dir needs a folder");
            o.save_dir = v;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            // The unsigned target makes from_chars refuse "-1".
            if (!value(v) || !parse_number(v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--today") {
            int d = 0;
            if (!value(v) || !parse_number(v, d) || d < 1 || d > 31)
                return fail("--today needs a day of the month, 1 to 31");
            o.today = d;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !parse_number(v, n) || n < 1)
                return fail("--frames needs a positive number of frames");
            o.frames = n;
        } else if (a == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.script = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs FRAME:FILE.png");
            // The first colon splits, so later ones stay in the path: "120:C:/a.png" is frame 120
            // and "C:/a.png".
            const auto colon = v.find(':');
            long frame = 0;
            if (colon == std::string::npos || !parse_number(v.substr(0, colon), frame) ||
                frame < 1 || !png_path(v.substr(colon + 1)))
                return fail("--screenshot needs FRAME:FILE.png, got '" + v + "'");
            // Repeats add up here, while a repeated --seed or --script keeps the last value.
            o.screenshots.push_back({frame, v.substr(colon + 1)});
        } else if (a == "--gallery") {
            if (!value(v) || !png_path(v)) return fail("--gallery needs FILE.png");
            o.gallery = v;
        } else if (a == "--room") {
            if (!value(v) || v.empty()) return fail("--room needs a room name");
            o.room = v;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    // Asked after the loop so that --room and --dev may come in either order.
    if (!o.room.empty() && !o.dev) return fail("--room is a development option: add --dev");
    return r;
}

std::string load_script(const std::string& path, engine::script_result& out) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = engine::utf8_path(path);
    const fs::file_status st = fs::status(file, ec);
    // Tested before ec, because status() may set ec for a missing file too and the message would
    // then be the vaguer one.
    if (st.type() == fs::file_type::not_found) return "script '" + path + "' does not exist";
    if (ec || st.type() != fs::file_type::regular)
        return "script '" + path + "' is not a regular file";
    const auto size = fs::file_size(file, ec);
    if (ec) return "cannot read script '" + path + "'";
    if (size > max_script_bytes)
        return "script '" + path + "' is larger than " + std::to_string(max_script_bytes >> 20) +
               " MB";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read script '" + path + "'";
    // Bounded even if the file grows or is swapped after the checks above.
    std::string text(max_script_bytes + 1, '\0');
    // Asks for one byte over the limit. A shorter file ends the read with eof and fail set, which
    // is normal here, so only bad() counts as an error.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return "cannot read script '" + path + "'";
    // Cuts the unread zeros off; a text still one byte over the limit is what the next test
    // refuses.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > max_script_bytes) return "script '" + path + "' is too large";
    out = engine::parse_script(text);
    if (!out.error.empty()) return path + ": " + out.error;
    return {};
}

std::string check_outputs(const options& o) {
    namespace fs = std::filesystem;
    auto check = [](const std::string& what, const std::string& file) -> std::string {
        const fs::path folder = engine::utf8_path(file).parent_path();
        // A bare file name has no parent and goes to the current folder, which needs no check.
        if (folder.empty()) return {};
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return {};
        const bool there = fs::exists(folder, ec);
        return "cannot write the " + what + " '" + file + "': '" + engine::path_utf8(folder) +
               (there ? "' is not a folder" : "' does not exist");
    };
    if (!o.gallery.empty())
        if (std::string e = check("gallery", o.gallery); !e.empty()) return e;
    for (const auto& shot : o.screenshots)
        if (std::string e = check("screenshot", shot.path); !e.empty()) return e;
    return {};
}

}  // namespace borvash
