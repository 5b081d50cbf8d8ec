#pragma once
// Pictures packed into atlas pages: layout, rasterising on worker threads and the disk cache.
// CPU only; the renderer turns the pages into textures.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/api/render.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// Every picture gets this many pixels of copied edge around it, so filtering never reaches a
// neighbour.
inline constexpr int atlas_border = 1;
// Pages are short so the cache's PNGs decode on several threads at once.
inline constexpr int atlas_page_width = 2048, atlas_page_height = 1024;
// What renderers take without converting.
inline constexpr Uint32 atlas_pixel_format = SDL_PIXELFORMAT_ARGB8888;

struct atlas_rect {
    int page = 0;
    SDL_Rect rect{};  // the picture itself, without its border
};

struct atlas {
    std::vector<surface_ptr> pages;  // atlas_pixel_format
    std::vector<atlas_rect> rects;   // one per picture, in the order asked
};

// Hardware threads, capped at 8.
int default_thread_count();
// Runs fn(0..count-1) on up to `threads` threads.
void parallel_for(std::size_t count, int threads, const std::function<void(std::size_t)>& fn);

// FNV-1a over every SVG text and size (and the packing rules).
std::uint64_t atlas_key(const std::vector<vector_image>& images);

// Page sizes and rects only: depends on the pixel sizes alone, never on the thread count.
struct atlas_layout {
    std::vector<SDL_Point> pages;  // width, height of each page
    std::vector<atlas_rect> rects;
};
atlas_layout layout_atlas(const std::vector<vector_image>& images,
                          SDL_Point page = {atlas_page_width, atlas_page_height});

// Makes an empty (transparent) page of w x h in atlas_pixel_format, on the calling thread:
// where the pixels will live (a texture's own memory, say). nullptr takes a plain surface.
using page_maker = std::function<surface_ptr(int w, int h)>;

// Rasterises every picture into its place. A picture that fails to parse stays transparent.
atlas rasterise_atlas(const std::vector<vector_image>& images, int threads,
                      const page_maker& make = {});

// nullopt when the cache has no complete, readable entry for the key. Pages are decoded
// straight into what `make` gives.
std::optional<atlas> load_atlas_cache(const std::filesystem::path& folder, std::uint64_t key,
                                      std::size_t pictures, int threads,
                                      const page_maker& make = {});
bool save_atlas_cache(const std::filesystem::path& folder, std::uint64_t key, const atlas& a,
                      int threads);
// Keeps the `keep` entries used last (a hit counts as use) and deletes the rest.
void prune_atlas_cache(const std::filesystem::path& folder, std::size_t keep);
// Every group a player meets (the shared pictures, the menu's, six themes and their menus, each
// screen's, each minigame's, what a theme borrows), with room for a changed build or another
// window size; a group pruned away is drawn again from its SVG, a stall on one core. A few
// hundred kilobytes each.
inline constexpr std::size_t atlas_cache_entries = 64;
// The index file of a key; an entry without it does not count.
std::filesystem::path atlas_cache_index(const std::filesystem::path& folder, std::uint64_t key);
std::filesystem::path atlas_cache_page(const std::filesystem::path& folder, std::uint64_t key,
                                       std::size_t page);

}  // namespace platform::sdl
