#pragma once
// The command line: parsed into options, or a message and exit code 2.
#include <optional>
#include <string>
#include <vector>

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

}  // namespace borvash
