#include "game/world/effects_api.h"

namespace borvash {

// The blood and confetti pieces do not exist yet; until they do a burst shows nothing.
void bloodcreate(game&, double, double) {}

}  // namespace borvash
