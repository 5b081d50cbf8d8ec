#pragma once
#include "game/core/cli.h"

namespace borvash {

// Runs the game as the command line asks; returns the process exit code.
int run_app(const options& o);

}  // namespace borvash
