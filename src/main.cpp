// borvash: the game's entry point. Parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

// Where the platform needs its own entry point (Windows), this renames main for SDL's.
#include <SDL2/SDL_main.h>

#include "app/app.h"
#include "game/core/cli.h"
#include "game/core/version.h"
#include "platform/console.h"

int main(int argc, char* argv[]) {
    platform::attach_parent_console();
    std::vector<std::string> args(argv + 1, argv + argc);
    const borvash::parse_result r = borvash::parse_command_line(args);
    if (!r.error.empty()) {
        std::fprintf(stderr, "borvash: %s\n\n%s", r.error.c_str(), borvash::usage_text().c_str());
        return 2;
    }
    if (r.opts.help) {
        std::fputs(borvash::usage_text().c_str(), stdout);
        return 0;
    }
    if (r.opts.version) {
        std::printf("borvash %s\n", borvash::version());
        return 0;
    }
    return borvash::run_app(r.opts);
}
