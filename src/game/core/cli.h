#pragma once
// The command line: parsed into options, or a message and exit code 2.
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "platform/api/services.h"

namespace borvash {

struct screenshot_request {
    long frame = 0;
    std::string path;
};

struct options {
    platform::platform_class platform = platform::platform_class::desktop;
    std::string save_dir;
    std::optional<unsigned long long> seed;
    std::optional<int> today;
    bool dev = false;
    bool headless = false;
    bool autoplay = false;
    std::optional<long> frames;
    std::string script;
    std::vector<screenshot_request> screenshots;
    std::string gallery;
    std::string room;  // development: go to this room once the game has started
    bool help = false;
    bool version = false;
};

struct parse_result {
    options opts;
    std::string error;  // empty when the command line was understood
};

parse_result parse_command_line(const std::vector<std::string>& args);
std::string usage_text();

// Exit codes beyond 0 (done) and 1 (a run that failed, such as a screenshot not written).
inline constexpr int exit_bad_input = 2;           // the command line or a file it names
inline constexpr int exit_no_font = 3;             // no font file could be opened
inline constexpr int exit_save_folder_in_use = 4;  // another copy runs on that save folder

// --script files are small text; anything else (a folder, a device, a pipe) is refused.
inline constexpr std::size_t max_script_bytes = 1u << 20;

// Reads and parses the --script file; the message for the player when it cannot be used.
std::string load_script(const std::string& path, engine::script_result& out);
// The files the run will write (gallery, screenshots) have a folder to go to; else the message.
std::string check_outputs(const options& o);

}  // namespace borvash
