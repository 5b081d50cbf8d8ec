/*
 * Checks how a list of SVG pictures is packed into texture pages, rasterised, keyed and cached on
 * disk. The tests follow the data from layout through pixels and key to the cache files, first on
 * the free functions and then through an offscreen renderer whose counters tell a cache hit from
 * fresh rasterising. They lean on generated pictures that come out identical on every call, so two
 * loads can be compared byte for byte. Tests that touch the disk work in their own scratch folder,
 * so no entry leaks from one to another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/svg_atlas.h"
#include "platform/test_support.h"

namespace {

using namespace platform::sdl;
using platform::vector_image;
using test_support::scratch_folder;

// The same count gives the same list, and a longer list starts with the shorter one, which the
// cache tests rely on. Widths run from 12 to 61 and heights from 10 to 49, then double into
// pixels: picture 8 has w = 12 + 56 % 50 = 18 and h = 10 + 88 % 40 = 18, so it is 36 by 36 pixels.
std::vector<vector_image> busy_pictures(int count) {
    std::vector<vector_image> out;
    for (int i = 0; i < count; ++i) {
        const double w = 12 + (i * 7) % 50, h = 10 + (i * 11) % 40;
        out.push_back(
            {test_support::busy_svg(i, w, h), static_cast<int>(w * 2), static_cast<int>(h * 2)});
    }
    return out;
}

// Compares row by row because the pitch may include padding whose bytes mean nothing and may
// differ. The row length assumes four bytes per pixel, so both surfaces must use a 32-bit format.
bool same_pixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

bool same_atlas(const atlas& a, const atlas& b) {
    // The counts must match first, since the loops below index b with positions taken from a.
    if (a.pages.size() != b.pages.size() || a.rects.size() != b.rects.size()) return false;
    for (std::size_t i = 0; i < a.rects.size(); ++i)
        if (a.rects[i].page != b.rects[i].page ||
            !SDL_RectEquals(&a.rects[i].rect, &b.rects[i].rect))
            return false;
    for (std::size_t i = 0; i < a.pages.size(); ++i)
        if (!same_pixels(a.pages[i].get(), b.pages[i].get())) return false;
    return true;
}

TEST(layout_atlas, cells_never_overlap_and_stay_inside_their_page) {
    std::vector<vector_image> pictures = busy_pictures(300);
    pictures.push_back({"", 3000, 40});   // wider than a page
    pictures.push_back({"", 100, 1500});  // taller than a page
    // The three special pictures land at indices 300, 301 and 302, after the 300 busy ones; the
    // page checks below use those numbers.
    pictures.push_back({"", 0, 0});       // degenerate, still gets a cell
    const atlas_layout l = layout_atlas(pictures);
    ASSERT_EQ(l.rects.size(), pictures.size());
    // Grows a picture's rect by its border on every side. Overlap is tested on these cells, as two
    // pictures may be apart while their borders still collide.
    const auto cell = [](const atlas_rect& r) {
        return SDL_Rect{r.rect.x - atlas_border, r.rect.y - atlas_border,
                        r.rect.w + 2 * atlas_border, r.rect.h + 2 * atlas_border};
    };
    for (std::size_t i = 0; i < l.rects.size(); ++i) {
        const atlas_rect& r = l.rects[i];
        // These two are assertions rather than expectations because the page number is used as an
        // index right after.
        ASSERT_GE(r.page, 0);
        ASSERT_LT(static_cast<std::size_t>(r.page), l.pages.size());
        const SDL_Point page = l.pages[static_cast<std::size_t>(r.page)];
        const SDL_Rect c = cell(r);
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.w, page.x);
        EXPECT_LE(c.y + c.h, page.y);
        // A zero size is raised to one pixel, so the 0 by 0 picture must get a 1 by 1 rect.
        EXPECT_EQ(r.rect.w, std::max(pictures[i].pixel_width, 1));
        EXPECT_EQ(r.rect.h, std::max(pictures[i].pixel_height, 1));
        for (std::size_t j = i + 1; j < l.rects.size(); ++j) {
            // Cells on different pages may share coordinates, so only pairs on one page are
            // compared. Starting j at i + 1 visits each pair once.
            if (l.rects[j].page != r.page) continue;
            const SDL_Rect d = cell(l.rects[j]);
            // SDL does not count rects that merely touch as intersecting, so cells packed edge to
            // edge pass.
            EXPECT_FALSE(SDL_HasIntersection(&c, &d)) << i << " and " << j;
        }
    }
    // The page is exactly the picture plus its border: 3000 + 1 + 1 = 3002 wide here, and 1500 + 1
    // + 1 = 1502 high for the tall one below.
    EXPECT_EQ(l.pages[static_cast<std::size_t>(l.rects[300].page)].x, 3002)
        << "an oversized picture gets a page of its own";
    EXPECT_EQ(l.pages[static_cast<std::size_t>(l.rects[301].page)].y, 1502);
    for (const SDL_Point p : l.pages) {
        // The height limit is checked on pages of the standard width; one widened for a single
        // picture, such as the 3002 one, is passed over.
        if (p.x == atlas_page_width) {
            EXPECT_LE(p.y, atlas_page_height);
        }
    }
}

TEST(rasterise_atlas, places_each_picture_with_its_edges_repeated_around_it) {
    const std::vector<vector_image> pictures = {
        {test_support::solid_svg("#ff0000", 10, 10), 20, 20},
        {test_support::busy_svg(3, 30, 20), 60, 40},
    };
    const atlas a = rasterise_atlas(pictures, 1);
    ASSERT_EQ(a.rects.size(), 2u);
    // The second picture equals rasterising it alone.
    const vector_image& p = pictures[1];
    // The stream only points into p.svg, so the text has to stay alive until the load is done.
    SDL_RWops* rw = SDL_RWFromConstMem(p.svg.data(), static_cast<int>(p.svg.size()));
    surface_ptr raster(IMG_LoadSizedSVG_RW(rw, p.pixel_width, p.pixel_height));
    // The sized SVG loader leaves its stream open, so it is closed here, before the assertion can
    // leave the test.
    SDL_RWclose(rw);
    ASSERT_TRUE(raster);
    // Both sides need the same byte layout before memcmp can compare them, so the lone raster is
    // converted to the atlas format.
    surface_ptr alone(SDL_ConvertSurfaceFormat(raster.get(), atlas_pixel_format, 0));
    ASSERT_TRUE(alone);
    SDL_Surface* page = a.pages[static_cast<std::size_t>(a.rects[1].page)].get();
    const SDL_Rect& r = a.rects[1].rect;
    // Only the picture's own columns are compared: each page row starts r.x * 4 bytes in, and the
    // border around it is left out.
    for (int y = 0; y < r.h; ++y)
        ASSERT_EQ(std::memcmp(static_cast<Uint8*>(page->pixels) + (r.y + y) * page->pitch + r.x * 4,
                              static_cast<Uint8*>(alone->pixels) + y * alone->pitch,
                              static_cast<std::size_t>(r.w) * 4),
                  0)
            << "row " << y;
    // Around the solid red box the border is red too, so filtering never mixes in black.
    SDL_Surface* p0 = a.pages[static_cast<std::size_t>(a.rects[0].page)].get();
    const SDL_Rect& q = a.rects[0].rect;
    // The rect ends before q.x + q.w, so that column is the first one outside. The probes take two
    // opposite corners, the right side and the bottom; the corners show that the border is filled
    // diagonally as well.
    for (const SDL_Point at : {SDL_Point{q.x - 1, q.y - 1}, SDL_Point{q.x + q.w, q.y + 5},
                               SDL_Point{q.x + 5, q.y + q.h}, SDL_Point{q.x + q.w, q.y + q.h}}) {
        const SDL_Color c = test_support::pixel(p0, at.x, at.y);
        EXPECT_TRUE(c.r == 255 && c.g == 0 && c.a == 255)
            << at.x << "," << at.y << " " << test_support::describe(c);
    }
}

// The one-thread result is the reference. Rects and pages must match it too, so the thread count
// may not influence packing or page order.
TEST(rasterise_atlas, threads_give_exactly_the_single_threaded_pixels) {
    const std::vector<vector_image> pictures = busy_pictures(120);
    const atlas one = rasterise_atlas(pictures, 1);
    for (int threads : {2, 8}) {
        const atlas many = rasterise_atlas(pictures, threads);
        EXPECT_TRUE(same_atlas(one, many)) << threads << " threads";
    }
}

TEST(atlas_key, changes_with_any_text_or_size) {
    std::vector<vector_image> a = busy_pictures(3);
    const std::uint64_t k = atlas_key(a);
    // A freshly built list with equal contents must give the same key, otherwise a second start
    // could not find its entry.
    EXPECT_EQ(atlas_key(busy_pictures(3)), k);
    auto b = a;
    // Overwrites the closing '>' with a space, so the length stays equal and the text alone makes
    // the difference.
    b[1].svg.back() = ' ';
    auto c = a;
    c[2].pixel_width += 1;
    auto d = a;
    // The same pictures in another order need another key, because rects are matched to pictures
    // by position.
    std::swap(d[0], d[1]);
    EXPECT_NE(atlas_key(b), k);
    EXPECT_NE(atlas_key(c), k);
    EXPECT_NE(atlas_key(d), k);
    EXPECT_NE(atlas_key({}), k);
}

// Lays the pictures out eight to a row in cells of 20 pixels: handle 10 goes to column 2, row 1,
// at x = 40, y = 20. A 160 by 120 target holds 8 * 6 = 48 of them, enough for the 40 used below.
// The output is read after the frame has ended.
surface_ptr draw_all(sdl_renderer& r, const std::vector<int>& handles) {
    r.begin_frame(platform::c_black);
    for (std::size_t i = 0; i < handles.size(); ++i)
        r.draw_texture(handles[i], static_cast<double>(i % 8) * 20, static_cast<double>(i / 8) * 20,
                       20, 20, 0, 0, 1, 1, 0, platform::c_white, 1);
    r.end_frame();
    return r.read_output();
}

TEST(atlas_cache, a_second_load_reads_the_cache_and_draws_the_same) {
    scratch_folder dir;
    const std::vector<vector_image> pictures = busy_pictures(40);
    auto first = sdl_renderer::offscreen(160, 120);
    first->set_cache_folder(dir.path().string());
    // The load is an argument of draw_all, so it finishes before the frame begins.
    const surface_ptr drawn = draw_all(*first, first->load_vector_images(pictures));
    EXPECT_EQ(first->cache_hits(), 0);
    EXPECT_EQ(first->rasterised_batches(), 1);
    EXPECT_TRUE(std::filesystem::exists(atlas_cache_index(dir.path(), atlas_key(pictures))));

    // A new renderer has no textures in memory, so what it shares with the first is the cache
    // folder.
    auto second = sdl_renderer::offscreen(160, 120);
    second->set_cache_folder(dir.path().string());
    const surface_ptr again = draw_all(*second, second->load_vector_images(pictures));
    EXPECT_EQ(second->cache_hits(), 1);
    EXPECT_EQ(second->rasterised_batches(), 0);
    EXPECT_TRUE(same_pixels(drawn.get(), again.get()));

    // Other pictures are another entry.
    auto other = busy_pictures(41);
    // The first 40 of these 41 pictures are already cached, yet the key covers the whole list, so
    // this is a miss. The counters add up over the renderer's life: hits stay at 1 and batches go
    // from 0 to 1.
    second->load_vector_images(other);
    EXPECT_EQ(second->cache_hits(), 1);
    EXPECT_EQ(second->rasterised_batches(), 1);
}

TEST(atlas_cache, damaged_entries_are_ignored_and_rasterised_again) {
    const std::vector<vector_image> pictures = busy_pictures(20);
    const std::uint64_t key = atlas_key(pictures);
    // Each case is a label and a plain function pointer, so the lambdas below cannot capture and
    // get the folder and key as arguments.
    struct damage {
        const char* what;
        void (*apply)(const std::filesystem::path& dir, std::uint64_t key);
    };
    const damage cases[] = {
        {"page is not a PNG",
         [](const std::filesystem::path& d, std::uint64_t k) {
             // The unnamed stream is closed at the end of the statement, so the bytes are in the
             // file before a renderer opens it.
             std::ofstream(atlas_cache_page(d, k, 0), std::ios::trunc) << "garbage";
         }},
        {"page missing",
         [](const std::filesystem::path& d, std::uint64_t k) {
             std::filesystem::remove(atlas_cache_page(d, k, 0));
         }},
        {"index cut short",
         [](const std::filesystem::path& d, std::uint64_t k) {
             std::filesystem::resize_file(atlas_cache_index(d, k), 40);
         }},
        {"rect outside its page",
         [](const std::filesystem::path& d, std::uint64_t k) {
             std::ifstream in(atlas_cache_index(d, k));
             std::string text((std::istreambuf_iterator<char>(in)), {});
             // Finds the line after the one holding "pictures" and replaces it whole, newline
             // excluded, so the index keeps its line count and the values alone are wrong.
             const auto at = text.find("pictures");
             const auto line = text.find('\n', at) + 1;
             text.replace(line, text.find('\n', line) - line, "0 5000 5000 10 10");
             std::ofstream(atlas_cache_index(d, k), std::ios::trunc) << text;
         }},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.what);
        scratch_folder dir;
        surface_ptr clean;
        {
            // This renderer fills the cache and gives the reference picture. The block ends its
            // life before the files are damaged.
            auto r = sdl_renderer::offscreen(160, 120);
            r->set_cache_folder(dir.path().string());
            clean = draw_all(*r, r->load_vector_images(pictures));
        }
        c.apply(dir.path(), key);
        auto r = sdl_renderer::offscreen(160, 120);
        r->set_cache_folder(dir.path().string());
        const surface_ptr again = draw_all(*r, r->load_vector_images(pictures));
        // The damaged entry must not count as a hit, and the whole batch is drawn again.
        EXPECT_EQ(r->cache_hits(), 0);
        EXPECT_EQ(r->rasterised_batches(), 1);
        EXPECT_TRUE(same_pixels(clean.get(), again.get()));
        // And the entry is whole again for the next start.
        EXPECT_TRUE(load_atlas_cache(dir.path(), key, pictures.size(), 1).has_value());
    }
}

TEST(atlas_cache, keeps_only_the_entries_used_last) {
    scratch_folder dir;
    std::ofstream(dir.file("savefile.ini")) << "not the cache's";
    std::vector<std::vector<vector_image>> sets;
    const int full = static_cast<int>(platform::sdl::atlas_cache_entries);
    // Set n - 1 holds n pictures, so all sets have different keys. There is one more than the
    // cache keeps, which forces a single eviction.
    for (int n = 1; n <= full + 1; ++n)
        sets.push_back(busy_pictures(n));
    const auto write = [&](const std::vector<vector_image>& p) {
        // A fatal assertion leaves only the function it stands in, here the lambda, so the test
        // itself would go on.
        ASSERT_TRUE(save_atlas_cache(dir.path(), atlas_key(p), rasterise_atlas(p, 1), 1));
    };
    const auto cached = [&](const std::vector<vector_image>& p) {
        return std::filesystem::exists(atlas_cache_index(dir.path(), atlas_key(p))) &&
               std::filesystem::exists(atlas_cache_page(dir.path(), atlas_key(p), 0));
    };
    // Backdates the index file, whose time decides the order of eviction. Without it, entries
    // written in quick succession could carry times too close to tell apart.
    const auto age = [&](const std::vector<vector_image>& p, int hours) {
        std::filesystem::last_write_time(
            atlas_cache_index(dir.path(), atlas_key(p)),
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
    };
    for (int i = 0; i < full; ++i) {
        write(sets[static_cast<std::size_t>(i)]);
        // Ageing follows each write, because writing sets the time to now. Set 0 becomes 100 hours
        // old, set 1 99 hours, and so on.
        age(sets[static_cast<std::size_t>(i)], 100 - i);  // set 0 is the oldest
    }
    // A hit on the oldest makes it the newest.
    ASSERT_TRUE(load_atlas_cache(dir.path(), atlas_key(sets[0]), sets[0].size(), 1));
    // This goes one over the limit. Set 0 has just been refreshed by the load, so set 1 is now the
    // oldest and has to go.
    write(sets[static_cast<std::size_t>(full)]);
    EXPECT_TRUE(cached(sets[0]));
    EXPECT_FALSE(cached(sets[1]));
    for (int i = 2; i <= full; ++i)
        EXPECT_TRUE(cached(sets[static_cast<std::size_t>(i)])) << i;
    // Eviction must take the page along with the index, and must leave files that are not cache
    // entries alone.
    EXPECT_FALSE(std::filesystem::exists(atlas_cache_page(dir.path(), atlas_key(sets[1]), 0)));
    EXPECT_TRUE(std::filesystem::exists(dir.file("savefile.ini")));
}

TEST(atlas_cache, an_unwritable_folder_only_costs_the_cache) {
    scratch_folder dir;
    std::ofstream(dir.file("file")) << "x";
    auto r = sdl_renderer::offscreen(64, 64);
    // The cache folder is a regular file, so nothing can be created below it. Unlike permission
    // bits, this also holds when the tests run as root.
    r->set_cache_folder(dir.file("file"));
    const auto handles = r->load_vector_images(busy_pictures(4));
    EXPECT_EQ(handles.size(), 4u);
    EXPECT_EQ(r->rasterised_batches(), 1);
}

}  // namespace
