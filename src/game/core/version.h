#pragma once

namespace borvash {
const char* version();
}  // namespace borvash
