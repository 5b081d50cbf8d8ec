#pragma once
// The C library's hold on freed memory.
#include <cstddef>

namespace platform::sdl::os {

// Pictures come and go in big blocks (atlas pages decoded, turned copies, a room's pages let
// go): glibc's threshold for giving them to the system follows the biggest block freed so far,
// and then keeps tens of megabytes it no longer uses. A fixed one gives back what goes. Nothing
// where the C library is another.
void give_big_blocks_back();

// Tells the system the whole pages inside [at, at + bytes) hold nothing but zeros now, so they
// take no memory until written (Linux); nothing elsewhere. The memory must be the caller's own.
void forget_zero_pages(void* at, std::size_t bytes);

}  // namespace platform::sdl::os
