/*
 * Keeps freed and zeroed memory from staying with the process, through a glibc allocator setting
 * and a Linux page hint.
 */
#include "platform/sdl/os_memory.h"

#include <cstdlib>  // says whether the C library is glibc

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform::sdl::os {

void give_big_blocks_back() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void forget_zero_pages(void* at, std::size_t bytes) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(at);
    // The start rounds up and the end down, so a page shared with other data is never dropped:
    // with 4096-byte pages, 8192 bytes from address 100 give up only [4096, 8192).
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + bytes) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)at;
    (void)bytes;
#endif
}

}  // namespace platform::sdl::os
