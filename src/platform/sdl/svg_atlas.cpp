/*
 * Packs rasterised SVG pictures into a few large pages and keeps the result on disk under a hash
 * of its inputs. `layout_atlas` fixes every cell first; `rasterise_atlas` then lets worker threads
 * draw into those cells without locks, since no two overlap. `save_atlas_cache` writes the pages
 * and then a text index, and `load_atlas_cache` checks that index in full before it decodes any
 * page. Rects stay in the order of the input pictures throughout, so a picture's index finds its
 * place in a fresh atlas and in a loaded one alike.
 */
#include "platform/sdl/svg_atlas.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "platform/sdl/qoi.h"

namespace platform::sdl {

namespace {

constexpr const char* index_magic = "borvash-atlas";
// Part of both the key and the index header. Raise it when the stored form or the packing changes,
// or entries made the old way will still match.
constexpr int index_version = 3;  // pages stored as QOI

// 64-bit FNV-1a: each byte is mixed in by xor and then multiplied, so the order of the input
// matters.
struct fnv1a {
    std::uint64_t h = 14695981039346656037ull;
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    // Feeds eight bytes, lowest first, whatever the machine's byte order, so the same number
    // always hashes the same way.
    void number(std::int64_t v) {
        unsigned char b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<unsigned char>(v >> (8 * i));
        bytes(b, sizeof b);
    }
};

// Always 16 digits with leading zeros, plus the terminator. `prune_atlas_cache` relies on this
// fixed length to recognise file names.
std::string hex_key(std::uint64_t key) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(key));
    return buf;
}

// SDL shares one pixel-format object per format between surfaces and frees it with the last
// one. Held here, the formats the workers use exist before they start and outlive them.
class format_pin {
  public:
    format_pin()
        : abgr_(SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888)),
          argb_(SDL_AllocFormat(atlas_pixel_format)) {}
    ~format_pin() {
        SDL_FreeFormat(abgr_);
        SDL_FreeFormat(argb_);
    }
    // A copy would release both formats a second time.
    format_pin(const format_pin&) = delete;
    format_pin& operator=(const format_pin&) = delete;

  private:
    SDL_PixelFormat* abgr_;
    SDL_PixelFormat* argb_;
};

// A page from `make` is taken only if it has the exact size, the atlas format and pixels reachable
// without locking, because workers write to it directly. Otherwise a plain surface is made, which
// can still be null; callers check for that.
surface_ptr blank_page(int w, int h, const page_maker& make) {
    if (make)
        if (surface_ptr s = make(w, h);
            s && s->w == w && s->h == h && s->format->format == atlas_pixel_format &&
            !SDL_MUSTLOCK(s.get()))
            return s;
    // SDL clears new surfaces to zero: transparent black.
    return surface_ptr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, atlas_pixel_format));
}

// `pitch` counts bytes and may exceed four times the width, so the step is made on a byte pointer
// before the cast.
Uint32* row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t{y} * s->pitch);
}

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                           std::ptrdiff_t{y} * s->pitch);
}

// SVG and PNG decoding give RGBA bytes (ABGR8888); pages are ARGB8888.
void copy_pixels(const Uint32* from, Uint32* to, int n, bool swap_red_blue) {
    if (!swap_red_blue) {
        std::memcpy(to, from, static_cast<std::size_t>(n) * 4);
        return;
    }
    for (int x = 0; x < n; ++x) {
        const Uint32 v = from[x];
        // Alpha and green stay in place while the outer colour bytes trade places: 0xFF112233
        // becomes 0xFF332211.
        to[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
    }
}

// Copies the picture to (x, y) and repeats its outer pixels into the border around it.
void place(const SDL_Surface* src, SDL_Surface* page, const SDL_Rect& r) {
    const int w = std::min(src->w, r.w);
    const int h = std::min(src->h, r.h);
    if (w <= 0 || h <= 0) return;
    const bool swap = src->format->format == SDL_PIXELFORMAT_ABGR8888;
    for (int y = 0; y < h; ++y)
        copy_pixels(row(src, y), row(page, r.y + y) + r.x, w, swap);
    for (int b = 1; b <= atlas_border; ++b) {
        // The side pixels come first, because the rows copied above and below take them along and
        // so fill the corners. With w = 4 and b = 1, each copied row spans 6 pixels, or 24 bytes.
        for (int y = 0; y < h; ++y) {
            Uint32* line = row(page, r.y + y);
            line[r.x - b] = line[r.x];
            line[r.x + w - 1 + b] = line[r.x + w - 1];
        }
        const std::size_t span = static_cast<std::size_t>(w + 2 * b) * 4;
        std::memcpy(row(page, r.y - b) + r.x - b, row(page, r.y) + r.x - b, span);
        std::memcpy(row(page, r.y + h - 1 + b) + r.x - b, row(page, r.y + h - 1) + r.x - b, span);
    }
}

// Returns null if the SVG cannot be decoded or converted. The result is in one of the two formats
// `copy_pixels` can handle; anything else is converted here.
surface_ptr rasterise(const vector_image& img) {
    SDL_RWops* rw = SDL_RWFromConstMem(img.svg.data(), static_cast<int>(img.svg.size()));
    if (!rw) return nullptr;
    // IMG_Load*_RW closes the stream only when asked to; this one does not.
    surface_ptr s(IMG_LoadSizedSVG_RW(rw, img.pixel_width, img.pixel_height));
    SDL_RWclose(rw);
    const Uint32 f = s ? s->format->format : atlas_pixel_format;
    if (f != atlas_pixel_format && f != SDL_PIXELFORMAT_ABGR8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), atlas_pixel_format, 0));
    return s;
}

// Applied to rects read from the index, before anything uses them. The page must exist, and the
// picture must lie inside it with its full border.
bool rect_fits(const atlas_rect& r, const std::vector<SDL_Point>& pages) {
    if (r.page < 0 || static_cast<std::size_t>(r.page) >= pages.size()) return false;
    const SDL_Point& p = pages[static_cast<std::size_t>(r.page)];
    return r.rect.w > 0 && r.rect.h > 0 && r.rect.x >= atlas_border && r.rect.y >= atlas_border &&
           r.rect.x + r.rect.w + atlas_border <= p.x && r.rect.y + r.rect.h + atlas_border <= p.y;
}

}  // namespace

int default_thread_count() {
    // `hardware_concurrency` may return 0 when the count is unknown; the clamp turns that into 1
    // and stops at 8.
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

// Calls `fn` once for each index and returns when all calls are done, so `fn` may refer to the
// caller's locals. With several workers the order is open and calls overlap, so each must write
// only its own data. `fn` must not throw: an exception leaving a pool thread ends the program.
void parallel_for(std::size_t count, int threads, const std::function<void(std::size_t)>& fn) {
    const std::size_t workers = std::min(count, static_cast<std::size_t>(std::max(threads, 1)));
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            fn(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The shared counter hands out one index at a time, so a slow item holds up only the
        // thread working on it.
        for (std::size_t i = next++; i < count; i = next++)
            fn(i);
    };
    std::vector<std::thread> pool;
    // The calling thread works too, hence one thread fewer: 3 items with 8 threads allowed start 2
    // and use 3 workers.
    pool.reserve(workers - 1);
    for (std::size_t t = 1; t < workers; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}

// Covers everything that shapes the pages: the format, the page measures and each picture's size
// and source. The order of pictures counts too, since rects are found by index.
std::uint64_t atlas_key(const std::vector<vector_image>& images) {
    fnv1a f;
    f.bytes(index_magic, std::strlen(index_magic));
    f.number(index_version);
    f.number(atlas_page_width);
    f.number(atlas_page_height);
    f.number(atlas_border);
    f.number(static_cast<std::int64_t>(images.size()));
    for (const vector_image& img : images) {
        f.number(img.pixel_width);
        f.number(img.pixel_height);
        // The length goes in before the bytes, so sources "ab", "c" and "a", "bc" do not feed the
        // same stream.
        f.number(static_cast<std::int64_t>(img.svg.size()));
        f.bytes(img.svg.data(), img.svg.size());
    }
    return f.h;
}

// Fills pages in shelves, left to right and then downwards. On a 100x100 page, cells of 60x50,
// 50x40 and 40x30 go to (0,0), (0,50) and (50,50): the second would reach 110, so it opens a shelf
// at y = 50. The page is then cut to the used height, 50 + 40 = 90.
atlas_layout layout_atlas(const std::vector<vector_image>& images, SDL_Point page_size) {
    atlas_layout out;
    out.rects.resize(images.size());
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto cell_w = [&](std::size_t i) {
        // An empty picture still gets one pixel, so no rect has a zero side and `rect_fits`
        // accepts it later.
        return std::max(images[i].pixel_width, 1) + 2 * atlas_border;
    };
    auto cell_h = [&](std::size_t i) {
        return std::max(images[i].pixel_height, 1) + 2 * atlas_border;
    };
    // Tallest first keeps the shelves tight.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cell_h(a) != cell_h(b) ? cell_h(a) > cell_h(b) : cell_w(a) > cell_w(b);
    });

    int page = -1, x = 0, y = 0, shelf = 0;
    auto close_page = [&] {
        // Pages are opened with height 0 and get their real height here, so each must be closed
        // before `page` moves on.
        if (page >= 0) out.pages[static_cast<std::size_t>(page)].y = y + shelf;
    };
    for (std::size_t i : order) {
        const int w = cell_w(i), h = cell_h(i);
        SDL_Rect at{};
        if (w > page_size.x || h > page_size.y) {
            // Too big to share: a page of its own.
            out.pages.push_back({w, h});
            out.rects[i] = {
                static_cast<int>(out.pages.size() - 1),
                {atlas_border, atlas_border, w - 2 * atlas_border, h - 2 * atlas_border}};
            // The shared page stays open: `page`, `x` and `y` are untouched, and later pictures go
            // on filling it although it is no longer the last in the list.
            continue;
        }
        if (page >= 0 && x + w > page_size.x) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        // Checked after the shelf change, because only then is `y` the row this cell would use. By
        // then `shelf` is 0 and `y` already includes the finished shelf, so `close_page` gets the
        // right height.
        if (page < 0 || y + h > page_size.y) {
            close_page();
            out.pages.push_back({page_size.x, 0});
            page = static_cast<int>(out.pages.size() - 1);
            x = y = shelf = 0;
        }
        at = {x + atlas_border, y + atlas_border, w - 2 * atlas_border, h - 2 * atlas_border};
        out.rects[i] = {page, at};
        x += w;
        shelf = std::max(shelf, h);
    }
    close_page();
    return out;
}

// A page that cannot be made gives an empty atlas. A picture that fails to rasterise is only
// logged: its rect stays and nothing is drawn there, so the other indexes still fit.
atlas rasterise_atlas(const std::vector<vector_image>& images, int threads,
                      const page_maker& make) {
    atlas_layout layout = layout_atlas(images);
    atlas out;
    for (const SDL_Point& p : layout.pages)
        out.pages.push_back(blank_page(p.x, p.y, make));
    out.rects = std::move(layout.rects);
    for (const surface_ptr& p : out.pages)
        if (!p) return {};
    // Each picture writes only its own cell, so workers never touch the same pixels.
    const format_pin pin;
    parallel_for(images.size(), threads, [&](std::size_t i) {
        surface_ptr s = rasterise(images[i]);
        if (!s) {
            SDL_Log("picture %llu did not rasterise: %s", static_cast<unsigned long long>(i),
                    SDL_GetError());
            return;
        }
        const atlas_rect& r = out.rects[i];
        place(s.get(), out.pages[static_cast<std::size_t>(r.page)].get(), r.rect);
    });
    return out;
}

namespace {

// Decodes the page file straight into `page`, which has the size the index gave.
bool read_page(const std::filesystem::path& path, SDL_Surface& page) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return qoi_decode_into(bytes, static_cast<std::uint32_t*>(page.pixels), page.w, page.h,
                           page.pitch / 4);
}

// The flush brings write errors out before the result is read; a file that did not open also ends
// up as false.
bool write_page(SDL_Surface& page, const std::filesystem::path& path) {
    if (page.format->format != atlas_pixel_format || SDL_MUSTLOCK(&page)) return false;
    const auto bytes =
        qoi_encode(static_cast<const std::uint32_t*>(page.pixels), page.w, page.h, page.pitch / 4);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

std::filesystem::path atlas_cache_index(const std::filesystem::path& folder, std::uint64_t key) {
    return folder / ("atlas-" + hex_key(key) + ".txt");
}

// Shares its first 22 characters with the index name, which is how pruning finds an entry's pages.
std::filesystem::path atlas_cache_page(const std::filesystem::path& folder, std::uint64_t key,
                                       std::size_t page) {
    return folder / ("atlas-" + hex_key(key) + "-" + std::to_string(page) + ".qoi");
}

// Any mismatch, short read or missing page gives an empty result, never a partly filled atlas, so
// the caller can rasterise instead.
std::optional<atlas> load_atlas_cache(const std::filesystem::path& folder, std::uint64_t key,
                                      std::size_t pictures, int threads, const page_maker& make) {
    std::ifstream in(atlas_cache_index(folder, key));
    if (!in) return std::nullopt;
    std::string magic, word, stored_key;
    int version = 0;
    std::size_t page_count = 0, rect_count = 0;
    if (!(in >> magic >> version >> stored_key) || magic != index_magic ||
        version != index_version || stored_key != hex_key(key))
        return std::nullopt;
    // The counts and sizes are bounded before they are used to reserve memory, so a damaged index
    // cannot ask for huge pages.
    if (!(in >> word >> page_count) || word != "pages" || page_count > 4096) return std::nullopt;
    std::vector<SDL_Point> dims(page_count);
    for (SDL_Point& d : dims)
        if (!(in >> d.x >> d.y) || d.x <= 0 || d.y <= 0 || d.x > 16384 || d.y > 16384)
            return std::nullopt;
    if (!(in >> word >> rect_count) || word != "pictures" || rect_count != pictures)
        return std::nullopt;
    atlas out;
    out.rects.resize(rect_count);
    for (atlas_rect& r : out.rects)
        if (!(in >> r.page >> r.rect.x >> r.rect.y >> r.rect.w >> r.rect.h) || !rect_fits(r, dims))
            return std::nullopt;
    // The closing word shows that the index was not cut short after its last rect.
    if (!(in >> word) || word != "end") return std::nullopt;

    for (const SDL_Point& d : dims) {
        out.pages.push_back(blank_page(d.x, d.y, make));
        if (!out.pages.back()) return std::nullopt;
    }
    // `char` rather than `bool`: `std::vector<bool>` packs its elements into shared bytes, and
    // workers writing neighbouring results would race.
    std::vector<char> read(page_count, 0);
    parallel_for(page_count, threads, [&](std::size_t i) {
        read[i] = read_page(atlas_cache_page(folder, key, i), *out.pages[i]);
    });
    if (std::find(read.begin(), read.end(), 0) != read.end()) return std::nullopt;
    std::error_code ec;  // marks the entry as used, so pruning keeps it
    std::filesystem::last_write_time(atlas_cache_index(folder, key),
                                     std::filesystem::file_time_type::clock::now(), ec);
    return out;
}

// Keeps the `keep` entries with the newest index times and removes every file of the others. With
// three entries and `keep` = 2, only the oldest goes.
void prune_atlas_cache(const std::filesystem::path& folder, std::size_t keep) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, std::string>> entries;  // time, "atlas-<key>"
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        // "atlas-" (6) + 16 digits + ".txt" (4) makes 26, and the first 22 characters name the
        // entry. Only index files are counted, however many pages an entry has.
        if (name.size() == 26 && name.rfind("atlas-", 0) == 0 && e.path().extension() == ".txt")
            entries.emplace_back(e.last_write_time(ec), name.substr(0, 22));
    }
    if (entries.size() <= keep) return;
    // Newest first, so erasing the front leaves just the entries to remove.
    std::sort(entries.begin(), entries.end(), std::greater<>());
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(keep));
    // Paths are collected first and removed afterwards, since whether a directory walk notices
    // files deleted under it is unspecified.
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        for (const auto& old : entries)
            if (name.rfind(old.second, 0) == 0) doomed.push_back(e.path());
    }
    for (const fs::path& p : doomed)
        fs::remove(p, ec);
}

bool save_atlas_cache(const std::filesystem::path& folder, std::uint64_t key, const atlas& a,
                      int threads) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    // Pages first, the index last: an entry without its index is never read.
    std::vector<char> saved(a.pages.size(), 0);
    const format_pin pin;
    parallel_for(a.pages.size(), threads, [&](std::size_t i) {
        const std::filesystem::path path = atlas_cache_page(folder, key, i);
        // Written under another name and then renamed, so a write that stops halfway never leaves
        // a partial file under the page's final name.
        std::filesystem::path tmp = path;
        tmp += ".tmp";
        std::error_code err;
        if (write_page(*a.pages[i], tmp)) {
            std::filesystem::rename(tmp, path, err);
            saved[i] = !err;
        }
        if (!saved[i]) std::filesystem::remove(tmp, err);
    });
    if (std::find(saved.begin(), saved.end(), 0) != saved.end()) return false;

    std::ostringstream text;
    text << index_magic << ' ' << index_version << ' ' << hex_key(key) << '\n';
    text << "pages " << a.pages.size() << '\n';
    for (const surface_ptr& p : a.pages)
        text << p->w << ' ' << p->h << '\n';
    text << "pictures " << a.rects.size() << '\n';
    for (const atlas_rect& r : a.rects)
        text << r.page << ' ' << r.rect.x << ' ' << r.rect.y << ' ' << r.rect.w << ' ' << r.rect.h
             << '\n';
    text << "end\n";
    const std::filesystem::path index = atlas_cache_index(folder, key);
    std::filesystem::path tmp = index;
    tmp += ".tmp";
    {
        // The inner block closes the file before the rename, which Windows may refuse while it is
        // open.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text.str();
        if (!out.flush()) return false;
    }
    std::filesystem::rename(tmp, index, ec);
    if (ec) return false;
    // Runs once the new index is in place, so the entry just saved counts among the newest. Its
    // outcome does not affect the result.
    prune_atlas_cache(folder, atlas_cache_entries);
    return true;
}

}  // namespace platform::sdl
