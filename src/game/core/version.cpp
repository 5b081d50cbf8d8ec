/*
 * Returns a fixed version string that lives for the whole program.
 */
#include "game/core/version.h"

namespace borvash {
const char* version() {
    return "0.1.0";
}
}  // namespace borvash
