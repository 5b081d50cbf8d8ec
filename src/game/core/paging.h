#pragma once
// Leafing through pages 0..last of a paged panel: past either end comes round to the other.
#include "engine/numbers.h"

namespace borvash {

inline double leaf_left(double seite, double last) {
    return engine::le(seite, 0) ? last : seite - 1;
}

inline double leaf_right(double seite, double last) {
    return engine::ge(seite, last) ? 0 : seite + 1;
}

}  // namespace borvash
