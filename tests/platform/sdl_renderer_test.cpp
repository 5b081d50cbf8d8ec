/*
 * Draws small scenes with an offscreen sdl_renderer and checks the pixels read back from it. The
 * first tests probe chosen points for shapes, textures, transforms, surfaces, lost devices and
 * text, working on a renderer that the fixture makes anew for each test. The later ones draw one
 * scene twice, with the renderer's shortcuts off and on, and compare the frames, exactly where the
 * arithmetic should agree and within a limit where it may not. Some also count the copies the
 * renderer keeps, so both the saving and the picture are checked. A scene is drawn between
 * begin_frame and end_frame, and the frame is read after that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <SDL2/SDL_ttf.h>

#include "platform/sdl/sdl_renderer.h"
#include "platform/test_support.h"

namespace {

using platform::c_black;
using platform::c_white;
using platform::rgb;
using platform::sdl::sdl_renderer;
using platform::sdl::surface_ptr;
using test_support::describe;
using test_support::near;
using test_support::pixel;
using test_support::scratch_folder;

constexpr rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
// The text tests need this font on the machine: the text fixture asserts that it loads, so without
// it those tests fail instead of being skipped.
constexpr const char* font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct probe {
    int x, y;
    rgb want;
};

// The ASSERT leaves this function alone, not the test that called it. A null surface is recorded
// as a failure and no pixel of it is read.
void expect_pixels(SDL_Surface* s, const std::vector<probe>& probes) {
    ASSERT_TRUE(s);
    for (const probe& p : probes)
        EXPECT_TRUE(near(pixel(s, p.x, p.y), p.want))
            << "at " << p.x << "," << p.y << " got " << describe(pixel(s, p.x, p.y));
}

// Bounds are inclusive, so a box 24 pixels wide has right - left = 23. The starting values lie
// beyond any frame used here, so the first lit pixel replaces all four; with no lit pixel count is
// 0 and the bounds mean nothing.
struct lit_box {
    int count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

lit_box lit_pixels(SDL_Surface* s) {
    lit_box b;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const SDL_Color c = pixel(s, x, y);
            // Faint edge pixels are left out: the three channels must sum to 96 or more, so grey
            // 32 counts and a lone red of 95 does not.
            if (c.r + c.g + c.b < 96) continue;
            ++b.count;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    return b;
}

surface_ptr frame_of(sdl_renderer& r) {
    return r.read_output();
}

class offscreen : public ::testing::Test {
  protected:
    void SetUp() override {
        r = sdl_renderer::offscreen(160, 120);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use r
        // without checking it.
        ASSERT_TRUE(r);
    }
    surface_ptr frame() { return r->read_output(); }
    // Makes the port the whole 160 x 120 output and leaves the other fields at their defaults, so
    // that logical coordinates in the tests can be read as pixels.
    void one_to_one() {
        platform::view_transform t;
        t.port_w = 160;
        t.port_h = 120;
        r->set_transform(t);
    }
    std::unique_ptr<sdl_renderer> r;
};

TEST_F(offscreen, rect_and_svg_texture_land_where_asked_in_the_saved_png) {
    scratch_folder dir;
    const auto tex = r->load_vector_images({{test_support::solid_svg("#0000ff", 32, 32), 32, 32}});
    ASSERT_EQ(tex.size(), 1u);
    r->begin_frame(c_black);
    // The four numbers are two corners, not a corner and a size: the square ends at 50, which is
    // why the probe at 55,30 expects black.
    r->draw_rect(10, 10, 50, 50, red, 1, false);
    // The texture covers 80 to 112 across and 40 to 72 down. The probes at 78, 114 and 74 lie just
    // outside it and catch a shift or a wrong size of a few pixels.
    r->draw_texture(tex[0], 80, 40, 32, 32, 0, 0, 1, 1, 0, c_white, 1);
    r->end_frame();
    ASSERT_TRUE(r->screenshot_png(dir.file("shot.png")));
    surface_ptr png(IMG_Load(dir.file("shot.png").c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 160);
    EXPECT_EQ(png->h, 120);
    expect_pixels(png.get(), {{30, 30, red},
                              {11, 11, red},
                              {5, 5, c_black},
                              {55, 30, c_black},
                              {96, 56, blue},
                              {81, 41, blue},
                              {110, 70, blue},
                              {78, 56, c_black},
                              {114, 56, c_black},
                              {96, 74, c_black}});
}

TEST_F(offscreen, textures_mirror_scale_and_turn_about_their_origin) {
    const int halves = r->load_vector_images({{test_support::halves_svg(40, 20), 40, 20}})[0];
    struct row {
        const char* what;
        double ox, oy, xscale, yscale, angle;
        std::vector<probe> probes;
    };
    // The origin lands on 80,60 and the picture mirrors and turns about it. Turned by 90, its 40
    // pixel width runs up from y 60 to 20, red half first, and its height runs right from x 80 to
    // 100. Doubled about its centre, the picture starts at 80 - 20 * 2 = 40 and ends at 120.
    const row rows[] = {
        {"plain", 0, 0, 1, 1, 0, {{90, 70, red}, {110, 70, green}, {70, 70, c_black}}},
        {"mirrored", 0, 0, -1, 1, 0, {{70, 70, red}, {50, 70, green}, {90, 70, c_black}}},
        {"flipped", 0, 0, 1, -1, 0, {{90, 50, red}, {110, 50, green}, {90, 70, c_black}}},
        {"turned 90 counterclockwise",
         0,
         0,
         1,
         1,
         90,
         {{90, 50, red}, {90, 30, green}, {90, 70, c_black}, {110, 50, c_black}}},
        {"turned 180", 0, 0, 1, 1, 180, {{70, 50, red}, {50, 50, green}, {90, 70, c_black}}},
        {"centred origin, doubled",
         20,
         10,
         2,
         2,
         0,
         {{50, 60, red}, {110, 60, green}, {35, 60, c_black}, {80, 85, c_black}}},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.what);
        r->begin_frame(c_black);
        r->draw_texture(halves, 80, 60, 40, 20, w.ox, w.oy, w.xscale, w.yscale, w.angle, c_white,
                        1);
        r->end_frame();
        expect_pixels(frame().get(), w.probes);
    }
}

TEST_F(offscreen, colour_and_alpha_modulate_textures_and_parts_pick_a_region) {
    const int white = r->load_vector_images({{test_support::solid_svg("#ffffff", 8, 8), 8, 8}})[0];
    const int halves = r->load_vector_images({{test_support::halves_svg(40, 20), 40, 20}})[0];
    r->begin_frame(c_black);
    // A white source shows the tint alone, so the probe can expect the tint's own numbers.
    r->draw_texture(white, 0, 0, 40, 40, 0, 0, 1, 1, 0, rgb{255, 128, 0}, 1);
    r->draw_texture(white, 60, 0, 40, 40, 0, 0, 1, 1, 0, c_white, 0.5);
    // The right half only, stretched over 40 x 40.
    r->draw_texture_part(halves, 0.5, 0, 1, 1, 110, 0, 40, 40, c_white, 1);
    // The left half, tinted blue: red times blue is black.
    r->draw_texture_part(halves, 0, 0, 0.5, 1, 0, 60, 40, 40, blue, 1);
    r->end_frame();
    // The right half is stretched over x 110 to 150. The probes at 112 and 147 sit near both ends,
    // so red leaking in from the other half of the picture would show.
    expect_pixels(frame().get(), {{20, 20, {255, 128, 0}},
                                  {80, 20, {128, 128, 128}},
                                  {112, 20, green},
                                  {147, 20, green},
                                  {20, 80, c_black}});
}

TEST_F(offscreen, blend_modes_apply_to_every_kind_of_drawing) {
    struct row {
        platform::blend_mode mode;
        double alpha;
        rgb want;
    };
    // Every shape draws green over a red backdrop. Half alpha mixes to 128,128,0 in normal mode,
    // while additive keeps the full red and adds half the green, 255,128,0. Opaque ignores alpha,
    // so half strength still gives plain green.
    const row rows[] = {
        {platform::blend_mode::normal, 1, green},
        {platform::blend_mode::normal, 0.5, {128, 128, 0}},
        {platform::blend_mode::additive, 1, {255, 255, 0}},
        {platform::blend_mode::additive, 0.5, {255, 128, 0}},
        {platform::blend_mode::opaque, 0.5, green},
    };
    one_to_one();
    const int tex = r->load_vector_images({{test_support::solid_svg("#00ff00", 8, 8), 8, 8}})[0];
    for (const row& w : rows) {
        // The trace packs the row into one number: ten times the mode, plus 2 for full alpha or 1
        // for half.
        SCOPED_TRACE(static_cast<int>(w.mode) * 10 + static_cast<int>(w.alpha * 2));
        // Back to normal before the frame is cleared, so the red backdrop does not depend on the
        // mode the row before left behind.
        r->set_blend(platform::blend_mode::normal);
        r->begin_frame(red);
        r->set_blend(w.mode);
        r->draw_rect(0, 0, 30, 30, green, w.alpha, false);
        r->draw_texture(tex, 40, 0, 30, 30, 0, 0, 1, 1, 0, c_white, w.alpha);
        r->draw_texture_part(tex, 0, 0, 1, 1, 80, 0, 30, 30, c_white, w.alpha);
        r->draw_triangle(120, 0, 160, 0, 120, 40, green, green, green, w.alpha);
        r->draw_circle(20, 80, 15, green, w.alpha, false);
        // One line runs across and the next one down, so both directions are covered. This one is
        // 10 thick about y 80 and the probe sits on its middle.
        r->draw_line(50, 80, 150, 80, 10, green, w.alpha);
        r->draw_line(150, 90, 150, 118, 6, green, w.alpha);
        // The outlined rectangle is probed on its left edge and inside, where the backdrop must
        // remain red.
        r->draw_rect(60, 95, 100, 118, green, w.alpha, true);
        r->end_frame();
        expect_pixels(frame().get(), {{15, 15, w.want},
                                      {55, 15, w.want},
                                      {95, 15, w.want},
                                      {125, 5, w.want},
                                      {20, 80, w.want},
                                      {100, 80, w.want},
                                      {150, 105, w.want},
                                      {60, 105, w.want},
                                      {80, 105, red}});
    }
    r->set_blend(platform::blend_mode::normal);
}

TEST_F(offscreen, transform_maps_logical_units_and_clips_to_the_port) {
    // A point maps to (value - origin) * scale + port. The red corner 10,5 lands on 20,10 and its
    // corner 20,15 on (20 - 10) * 2 + 20 = 40 and (15 - 5) * 2 + 10 = 30.
    platform::view_transform t;
    t.origin_x = 10;
    t.origin_y = 5;
    t.scale_x = t.scale_y = 2;
    t.port_x = 20;
    t.port_y = 10;
    t.port_w = 100;
    t.port_h = 80;
    r->set_transform(t);
    r->begin_frame(c_black);
    // Far larger than the port, so what stays black shows the clipping: the port spans 20 to 120
    // across and 10 to 90 down, and the black probes lie just past its sides.
    r->draw_rect(-100, -100, 500, 500, blue, 1, false);
    r->draw_rect(10, 5, 20, 15, red, 1, false);  // pixels 20..40, 10..30
    r->end_frame();
    expect_pixels(frame().get(), {{30, 20, red},
                                  {42, 20, blue},
                                  {100, 60, blue},
                                  {10, 5, c_black},
                                  {125, 50, c_black},
                                  {60, 95, c_black}});
    EXPECT_EQ(r->transform().port_w, 100);
}

TEST_F(offscreen, primitives_fill_where_they_should) {
    one_to_one();
    r->begin_frame(c_black);
    r->draw_rect(5, 5, 45, 45, green, 1, true);
    // The top of this circle is at 25 - 18 = 7, so the probe at y 9 is inside and the one at y 5
    // outside. The outlined circle beside it is probed on its rim at 147 and 7, and must be empty
    // at its centre.
    r->draw_circle(80, 25, 18, red, 1, false);
    r->draw_circle(130, 25, 18, blue, 1, true);
    // A thickness of 6 about y 80 reaches from 77 to 83, hence white at 78 and black at 86.
    r->draw_line(10, 80, 150, 80, 6, c_white, 1);
    r->draw_triangle(10, 95, 150, 95, 10, 118, red, red, red, 1);
    r->end_frame();
    expect_pixels(frame().get(), {
                                     {5, 25, green},     // outline edge
                                     {25, 25, c_black},  // hollow
                                     {80, 25, red},
                                     {80, 9, red},
                                     {80, 5, c_black},
                                     {130, 25, c_black},
                                     {147, 25, blue},
                                     {130, 7, blue},
                                     {80, 80, c_white},
                                     {80, 78, c_white},
                                     {80, 86, c_black},
                                     {15, 100, red},
                                     {140, 115, c_black},
                                 });
}

TEST_F(offscreen, triangles_blend_their_corner_colours) {
    one_to_one();
    r->begin_frame(c_black);
    r->draw_triangle(0, 0, 160, 0, 0, 120, red, green, blue, 1);
    r->end_frame();
    surface_ptr f = frame();
    // The corners themselves are awkward to hit, so the probes sit a little inside and ask for
    // more than 200. At 150,2 the green weight is 150 / 160, about 239 of 255; at 2,110 the blue
    // weight is 110 / 120, about 234.
    const SDL_Color near_red = pixel(f.get(), 3, 3), near_green = pixel(f.get(), 150, 2),
                    near_blue = pixel(f.get(), 2, 110);
    EXPECT_GT(near_red.r, 200) << describe(near_red);
    EXPECT_GT(near_green.g, 200) << describe(near_green);
    EXPECT_GT(near_blue.b, 200) << describe(near_blue);
}

TEST_F(offscreen, surfaces_keep_pixel_density_and_draw_back) {
    scratch_folder dir;
    platform::view_transform t;
    t.scale_x = t.scale_y = 2;
    r->set_transform(t);
    const int s = r->surface_create(20, 15);  // 40 x 30 pixels at this density
    ASSERT_GT(s, 0);
    r->begin_frame(c_black);
    // Between this call and the reset, drawing goes into the picture, in logical units at the same
    // density: the red square of 5 units fills 10 x 10 of its pixels.
    r->surface_set_target(s);
    r->clear(blue, 1);
    r->draw_rect(0, 0, 5, 5, red, 1, false);
    r->surface_reset_target();
    EXPECT_DOUBLE_EQ(r->transform().scale_x, 2) << "the output's transform comes back";
    // Placed at 10,10 the picture starts at pixel 20,20, so its red corner covers 20 to 30 and the
    // probe at 62 lies just past its right edge.
    r->draw_surface(s, 10, 10, 1, 1, 1);  // pixels 20..60, 20..50
    r->end_frame();
    expect_pixels(frame().get(), {{25, 25, red}, {50, 40, blue}, {62, 40, c_black}});

    // The file holds the picture's own 40 x 30 pixels, not its logical 20 x 15, so saving loses no
    // detail.
    ASSERT_TRUE(r->surface_save_png(s, dir.file("s.png")));
    surface_ptr png(IMG_Load(dir.file("s.png").c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 40);
    EXPECT_EQ(png->h, 30);
    expect_pixels(png.get(), {{2, 2, red}, {30, 20, blue}});

    r->surface_free(s);
    // A freed id must be refused by later calls and not lead to old pixels: saving it reports
    // failure.
    EXPECT_FALSE(r->surface_exists(s));
    EXPECT_FALSE(r->surface_save_png(s, dir.file("gone.png")));
}

TEST_F(offscreen, pages_dropped_once_uploaded_come_back_from_the_cache_after_a_lost_device) {
    one_to_one();
    scratch_folder cache;
    // The folder is set and the pixels are declared droppable before the images are loaded, so the
    // pages are made under both settings.
    r->set_cache_folder(cache.path().string());
    r->set_keep_page_pixels(false);  // as on a GPU
    const int tex =
        r->load_vector_images({{test_support::solid_svg("#00ff00", 16, 16), 16, 16}})[0];
    // The first pass draws the texture whole and in part, and so puts its page to use. The second
    // loses the device and draws again without loading anything, so the picture has to be brought
    // back by the renderer itself.
    for (int lost = 0; lost < 2; ++lost) {
        SCOPED_TRACE(lost);
        if (lost) r->device_lost();
        r->begin_frame(c_black);
        r->draw_texture(tex, 10, 10, 40, 40, 0, 0, 1, 1, 0, c_white, 1);
        r->draw_texture_part(tex, 0, 0, 1, 1, 60, 10, 20, 20, c_white, 1);
        r->end_frame();
        surface_ptr f = frame();
        expect_pixels(f.get(), {{30, 30, green}, {70, 20, green}});
    }
}

TEST_F(offscreen, a_lost_device_drops_surfaces_but_keeps_images_and_fonts) {
    one_to_one();
    const int tex =
        r->load_vector_images({{test_support::solid_svg("#00ff00", 16, 16), 16, 16}})[0];
    const int font = r->load_font(font_file, 12);
    ASSERT_GE(font, 0);
    const int s = r->surface_create(10, 10);
    // The picture is still the target when the device goes. The frame drawn afterwards must
    // therefore land on the output and not in a surface that no longer exists.
    r->surface_set_target(s);
    r->device_lost();
    EXPECT_FALSE(r->surface_exists(s));
    r->begin_frame(c_black);
    r->draw_texture(tex, 10, 10, 40, 40, 0, 0, 1, 1, 0, c_white, 1);
    r->draw_text_line(font, "Borvash", 60, 20, platform::halign::left, platform::valign::top,
                      c_white, 1, 1, 1, 0);
    r->end_frame();
    surface_ptr f = frame();
    expect_pixels(f.get(), {{30, 30, green}});
    // The counted window starts at x 58, past the green box that ends at 50, so the lit pixels can
    // come only from the text.
    int lit = 0;
    for (int y = 15; y < 45; ++y)
        for (int x = 58; x < 160; ++x)
            lit += pixel(f.get(), x, y).r > 128;
    EXPECT_GT(lit, 40) << "text still draws after the glyph textures came back";
}

TEST_F(offscreen, screenshot_asked_mid_frame_is_written_when_the_frame_ends) {
    scratch_folder dir;
    r->begin_frame(c_black);
    r->draw_rect(0, 0, 160, 120, red, 1, false);
    // In the middle of a frame the call reports success before any file exists. The green half
    // drawn after it must be in the saved picture, so the file is taken from the finished frame.
    ASSERT_TRUE(r->screenshot_png(dir.file("mid.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("mid.png")));
    r->draw_rect(0, 0, 80, 120, green, 1, false);
    r->end_frame();
    surface_ptr png(IMG_Load(dir.file("mid.png").c_str()));
    expect_pixels(png.get(), {{40, 60, green}, {120, 60, red}});
}

// Adds a font loaded at 10 units to the offscreen renderer. The view is scaled by font_density,
// which the tests take as 2, so logical 10 is pixel 20 and text widths double on the output.
class text : public offscreen {
  protected:
    void SetUp() override {
        offscreen::SetUp();
        // Font pixels map one to one onto the output.
        platform::view_transform t;
        t.scale_x = t.scale_y = sdl_renderer::font_density;
        r->set_transform(t);
        font = r->load_font(font_file, 10);
        ASSERT_GE(font, 0);
    }
    // Draws one line alone on black and returns the box of its ink in output pixels, not logical
    // units. Each call begins a new frame, so nothing of the line before is counted.
    lit_box draw(std::string_view line, double x, double y, platform::halign h, platform::valign v,
                 double angle = 0, rgb colour = c_white) {
        r->begin_frame(c_black);
        r->draw_text_line(font, line, x, y, h, v, colour, 1, 1, 1, angle);
        r->end_frame();
        surface_ptr f = frame();
        return lit_pixels(f.get());
    }
    int font = -1;
};

TEST_F(text, metrics_grow_with_the_text) {
    EXPECT_DOUBLE_EQ(r->text_width(font, ""), 0);
    const double a = r->text_width(font, "Hello"), b = r->text_width(font, "Hello world");
    EXPECT_GT(a, 10);
    EXPECT_GT(b, a + 10);
    // Line height is in logical units, about 11.6 for this font at size 10, and the one unit of
    // slack leaves room for rounding to font pixels.
    EXPECT_NEAR(r->line_height(font), 10 * 1.16, 1.0);
    // Asking for the same file and size again gives the first id back, while a file that cannot be
    // opened gives -1, and measuring with -1 gives a width of 0 and no crash.
    EXPECT_EQ(r->load_font(font_file, 10), font) << "registered once";
    EXPECT_EQ(r->load_font("/no/such/font.ttf", 10), -1);
    EXPECT_DOUBLE_EQ(r->text_width(-1, "Hello"), 0);
    EXPECT_GT(r->text_width(font, "\xc3\xa9\xc3\xa9"), r->text_width(font, ".."))
        << "UTF-8 accents are glyphs";
}

TEST_F(text, a_font_takes_one_page_no_taller_than_its_glyphs_need) {
    for (const bool in_place : {false, true})
        for (const int px : {12, 40, 120}) {
            SCOPED_TRACE(std::to_string(px) + (in_place ? " in place" : " copied"));
            auto cache = platform::sdl::glyph_cache::open(font_file, px, r->handle(), in_place);
            ASSERT_TRUE(cache);
            int lowest = 0;
            // Lays out the printable characters up to 255, skipping the control codes 127 to 159,
            // and remembers the lowest edge reached by any glyph that was given a page.
            for (char32_t c = 32; c < 256; ++c) {
                if (c >= 127 && c < 160) continue;
                const auto& g = cache->get(c);
                if (g.page < 0) continue;
                lowest = std::max(lowest, g.rect.y + g.rect.h);
            }
            const int pages = cache->page_count();
            // At 120 pixels the glyphs may spill onto further pages, up to three. The check on
            // unused height below is for a single page, since lowest does not tell pages apart.
            EXPECT_LE(pages, px >= 120 ? 3 : 1);
            // At most a spare row or two below the last glyph.
            if (pages == 1) {
                EXPECT_LE(cache->page_size(0).y, lowest + 3 * cache->height());
            }
            EXPECT_EQ(cache->page_size(0).x, 1024);
        }
}

TEST_F(text, a_glyph_has_its_place_at_once_and_its_pixels_when_it_first_shows) {
    for (const bool in_place : {false, true}) {
        SCOPED_TRACE(in_place ? "in place" : "copied");
        auto cache = platform::sdl::glyph_cache::open(font_file, 40, r->handle(), in_place);
        ASSERT_TRUE(cache);
        // Counts the pixels with any alpha inside the glyph's own rectangle, so ink from
        // neighbours on the page does not mix in.
        const auto ink = [&](const platform::sdl::glyph_cache::glyph& g) {
            SDL_Surface* p = cache->page_pixels(g.page);
            int lit = 0;
            for (int y = g.rect.y; y < g.rect.y + g.rect.h; ++y)
                for (int x = g.rect.x; x < g.rect.x + g.rect.w; ++x)
                    lit += pixel(p, x, y).a > 0;
            return lit;
        };
        // A copy, not a reference: it has to keep the place and the inked flag from before drawn
        // is called, or the comparison below could hold the glyph against itself.
        const auto placed = cache->get('Q');  // measured, as text_width does
        ASSERT_GE(placed.page, 0);
        EXPECT_FALSE(placed.inked);
        EXPECT_EQ(ink(placed), 0);
        const auto& shown = cache->drawn('Q');
        EXPECT_TRUE(SDL_RectEquals(&shown.rect, &placed.rect)) << "it stays where it was laid";
        EXPECT_TRUE(shown.inked);
        EXPECT_GT(ink(shown), 40);
        // Drawing Q must ink Q alone. get gives R its place on the page but leaves its pixels
        // clear.
        EXPECT_EQ(ink(cache->get('R')), 0) << "its neighbours wait";
    }
}

TEST_F(text, glyphs_made_after_a_page_was_drawn_from_show_as_if_made_first) {
    // Letters beyond Latin-1 land on a page that already drew: they must reach its texture.
    const std::string later = "Hamburg \xe2\x82\xac\xe2\x86\x92\xc5\x93";
    // This draw comes first on purpose, so the page has been drawn from before the euro sign, the
    // arrow and the joined oe are added to it. Its box also tells later where the plain word ends.
    const lit_box alone = draw("Hamburg", 10, 10, platform::halign::left, platform::valign::top);
    r->begin_frame(c_black);
    r->draw_text_line(font, later, 10, 10, platform::halign::left, platform::valign::top,
                      c_white, 1, 1, 1, 0);
    r->end_frame();
    surface_ptr seen = frame();
    // A second renderer that has never drawn makes all the glyphs before its first use of the
    // page. Both frames must then be the same.
    auto fresh = sdl_renderer::offscreen(160, 120);
    platform::view_transform t;
    t.scale_x = t.scale_y = sdl_renderer::font_density;
    fresh->set_transform(t);
    const int f = fresh->load_font(font_file, 10);
    fresh->begin_frame(c_black);
    fresh->draw_text_line(f, later, 10, 10, platform::halign::left, platform::valign::top,
                          c_white, 1, 1, 1, 0);
    fresh->end_frame();
    surface_ptr first = fresh->read_output();
    ASSERT_TRUE(seen && first);
    int differ = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            differ += pixel(seen.get(), x, y).r != pixel(first.get(), x, y).r;
    EXPECT_EQ(differ, 0);
    // Equality alone would also pass if both renderers lost the later glyphs, so the ink must
    // reach more than 12 pixels past the plain word.
    EXPECT_GT(lit_pixels(seen.get()).right, alone.right + 12) << "the later glyphs show";
}

TEST_F(text, lines_align_about_their_anchor) {
    const double w = r->text_width(font, "Hamburg"), h = r->line_height(font);
    const lit_box left = draw("Hamburg", 10, 10, platform::halign::left, platform::valign::top);
    ASSERT_GT(left.count, 50);
    // The anchor at logical 10 is pixel 20 and the line's width doubles with it, so the ink should
    // run from 20 to about 20 + 2 * w. The slack covers the bearings of the first and last
    // letters.
    EXPECT_NEAR(left.left, 20, 3);
    EXPECT_NEAR(left.right, 20 + 2 * w, 4);
    EXPECT_GE(left.top, 20);
    EXPECT_LE(left.bottom, 20 + 2 * h);

    const lit_box centre =
        draw("Hamburg", 40, 30, platform::halign::center, platform::valign::middle);
    // Centred on logical 40 the middle of the ink is near pixel 80. The right-aligned line below
    // ends near 70 * 2 = 140 and stays above its bottom anchor at 50 * 2 = 100.
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 80, 3);
    EXPECT_NEAR(centre.right - centre.left, left.right - left.left, 1);
    const lit_box right =
        draw("Hamburg", 70, 50, platform::halign::right, platform::valign::bottom);
    EXPECT_NEAR(right.right, 140, 3);
    EXPECT_LE(right.bottom, 100);
}

TEST_F(text, glyphs_sit_on_the_pen_with_their_bearings_and_kerning) {
    // "j" reaches left of its pen, "A" right of its advance; "AV" and "To" kern.
    TTF_Font* f = TTF_OpenFont(font_file, 20);
    // Opened at 20, the 10 units of the fixture's font times its density of 2, so SDL_ttf's
    // metrics are already in output pixels.
    ASSERT_TRUE(f);
    for (const char* line : {"j", "A", "f", "AV", "To", "Wj", "\xc3\xa9t\xc3\xa9"}) {
        SCOPED_TRACE(line);
        int pen = 0, left = 1 << 20, right = -(1 << 20);
        Uint32 prev = 0;
        for (std::size_t i = 0; line[i];) {
            const Uint32 c = platform::sdl::next_code_point(line, i);
            // Kerning moves the pen before the glyph is placed, and so needs the previous
            // character; zero marks the start of the line, where there is none.
            if (prev) pen += TTF_GetFontKerningSizeGlyphs32(f, prev, c);
            int minx, maxx, miny, maxy, advance;
            ASSERT_EQ(TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance), 0);
            left = std::min(left, pen + minx);
            // maxx is one past the last column, while lit_box counts the last lit column itself,
            // hence the 1 taken off.
            right = std::max(right, pen + maxx - 1);
            pen += advance;
            prev = c;
        }
        const lit_box ink = draw(line, 10, 10, platform::halign::left, platform::valign::top);
        EXPECT_NEAR(ink.left, 20 + left, 1);
        EXPECT_NEAR(ink.right, 20 + right, 1);
        // The pen ends after the last advance, which may differ from the edge of the ink.
        // text_width must give that pen position in logical units, almost exactly.
        EXPECT_NEAR(r->text_width(font, line), pen / sdl_renderer::font_density, 1e-9);
    }
    TTF_CloseFont(f);
}

TEST_F(text, colour_and_rotation) {
    const lit_box flat =
        draw("Wide line", 40, 30, platform::halign::center, platform::valign::middle, 0, red);
    const lit_box turned =
        draw("Wide line", 40, 30, platform::halign::center, platform::valign::middle, 90, red);
    EXPECT_GT(flat.right - flat.left, 2 * (flat.bottom - flat.top));
    EXPECT_GT(turned.bottom - turned.top, 2 * (turned.right - turned.left));
    // The line is anchored at its middle, so a quarter turn must leave its centre at pixel 60,
    // which is logical 30.
    EXPECT_NEAR((turned.top + turned.bottom) / 2.0, 60, 3);
    // draw returns just a box, so the line is drawn again here to keep the frame and look at its
    // colours.
    r->begin_frame(c_black);
    r->draw_text_line(font, "Wide line", 10, 10, platform::halign::left, platform::valign::top, red,
                      1, 1, 1, 0);
    r->end_frame();
    surface_ptr f = frame();
    int reddish = 0, other = 0;
    for (int y = 0; y < f->h; ++y)
        for (int x = 0; x < f->w; ++x) {
            const SDL_Color c = pixel(f.get(), x, y);
            if (c.r > 64) ++reddish;
            // Soft edges must be darker red and not grey, so no pixel may carry more than a trace
            // of green or blue.
            if (c.g > 16 || c.b > 16) ++other;
        }
    EXPECT_GT(reddish, 50);
    EXPECT_EQ(other, 0);
}

// The software renderer's own ways of drawing turned sprites, cut boxes and opaque fills must
// draw what SDL's calls draw: the same scene goes through both and the frames are compared.
class shortcuts : public ::testing::Test {
  protected:
    // A view with its port set and the rest left at the defaults, so scenes can move and clip the
    // drawing without scaling it.
    static platform::view_transform port(int x, int y, int w, int h) {
        platform::view_transform v;
        v.port_x = x;
        v.port_y = y;
        v.port_w = w;
        v.port_h = h;
        return v;
    }
    struct frame_diff {
        double mean = 0;  // largest channel difference, averaged over the frame
        int far_off = 0;  // pixels more than a quarter of the range apart
        int differ = 0;   // pixels not the same
    };
    using scene = std::function<void(sdl_renderer&, const std::vector<int>&)>;

    // Returns two ids for the same art, t[0] made at 40 x 24 and t[1] at 80 x 48. The scenes index
    // them by position, so the order of the list matters.
    static std::vector<int> load(sdl_renderer& r) {
        // Solid halves, a half-clear corner and a fully clear one: alpha and orientation show.
        const std::string art = test_support::svg_open(40, 24) +
                                "<rect x='0' y='0' width='20' height='24' fill='#ff2020'/>"
                                "<rect x='20' y='0' width='20' height='12' fill='#20ff20'/>"
                                "<rect x='20' y='12' width='10' height='12' fill='#2020ff' "
                                "fill-opacity='0.5'/></svg>";
        return r.load_vector_images({{art, 40, 24}, {art, 80, 48}});
    }

    // Draws one scene on a new renderer, so nothing kept by an earlier scene or by the other way
    // of drawing can help or hide a fault. The shortcuts are switched before the images are
    // loaded.
    static surface_ptr draw(bool quick, const scene& f) {
        auto r = sdl_renderer::offscreen(160, 120);
        if (!r) return nullptr;
        r->set_shortcuts(quick);
        const std::vector<int> tex = load(*r);
        r->begin_frame({90, 90, 90});
        f(*r, tex);
        r->end_frame();
        return r->read_output();
    }

    // Loops over the size of a and reads b at the same points, so both frames must be equally
    // large. A pixel counts by its worst channel, so a change in one colour is not averaged away.
    static frame_diff compare(SDL_Surface* a, SDL_Surface* b) {
        frame_diff d;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                const SDL_Color p = pixel(a, x, y), q = pixel(b, x, y);
                const int m =
                    std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                d.mean += m;
                if (m > 64) ++d.far_off;
                if (m > 0) ++d.differ;
            }
        d.mean /= a->w * a->h;
        return d;
    }
};

TEST_F(shortcuts, draw_what_sdl_draws) {
    using platform::blend_mode;
    struct row {
        const char* what;
        scene draw;
        // Allowed to differ: SDL filters turned copies and may place them a pixel over, so
        // about one rim's worth; a wrong turn, place or tint differs over the whole sprite.
        int edge_pixels;
        // Rows without this may still differ slightly anywhere, as long as the mean stays below 3
        // and no more than edge_pixels are far off. With edge_pixels 0 and this unset, small
        // rounding differences pass but a misplaced edge does not.
        bool to_the_bit = false;  // worked out by SDL's own arithmetic
    };
    const row rows[] = {
        {"turned about an off-centre origin, tinted, between fills",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // The fills before and after the sprite overlap it, so drawing the sprite out of turn
             // would show.
             r.draw_rect(0, 0, 100, 60, blue, 1, false);
             r.draw_texture(t[0], 60, 50, 40, 24, 10, 4, 1.2, 1.2, 30, {255, 200, 120}, 0.6);
             r.draw_rect(70, 40, 120, 90, red, 0.5, false);
         },
         200},
        {"turned past half a turn and mirrored",
         [](sdl_renderer& r, const std::vector<int>& t) {
             r.draw_texture(t[0], 80, 60, 40, 24, 20, 12, -1.5, 1, 200, c_white, 1);
         },
         220},
        {"flipped only",
         [](sdl_renderer& r, const std::vector<int>& t) {
             r.draw_texture(t[0], 80, 60, 40, 24, 20, 12, 1, -1, 0, c_white, 0.8);
         },
         160},
        {"additive",
         [](sdl_renderer& r, const std::vector<int>& t) {
             r.set_blend(blend_mode::additive);
             r.draw_texture(t[0], 80, 60, 40, 24, 20, 12, 1, 1, 75, {255, 160, 60}, 0.7);
             r.draw_texture(t[0], 90, 64, 40, 24, 20, 12, 1, 1, 120, {255, 160, 60}, 0.7);
             r.set_blend(blend_mode::normal);
         },
         300},
        {"too big to keep turned",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // Scaled to 100 x 60 and turned by 45 degrees, the picture needs a box of about 160 *
             // 0.707 = 113 pixels each way.
             r.draw_texture(t[1], 80, 60, 40, 24, 20, 12, 2.5, 2.5, 45, c_white, 1);
         },
         400},
        {"turned across the port's edge",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // The sprite is centred 75 into a port 80 wide, so its right side is cut at the
             // port's edge and not at the edge of the output. The second one is cut at the port's
             // top left corner.
             r.set_transform(port(20, 10, 80, 60));
             r.draw_texture(t[0], 75, 40, 40, 24, 20, 12, 1, 1, 60, c_white, 1);
             r.draw_texture(t[0], 10, 10, 40, 24, 20, 12, 1, 1, 10, c_white, 1);
         },
         200},
        {"scaled up past three edges of the target",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // The picture spans -30 to 190 across and -20 to 124 down, so the target cuts it on
             // all sides.
             r.draw_texture(t[0], -30, -20, 40, 24, 0, 0, 5.5, 6, 0, c_white, 0.7);
         },
         160},
        {"at its own size, between the pixels, past the edges and through a port",
         [](sdl_renderer& r, const std::vector<int>& t) {
             r.draw_rect(0, 0, 160, 120, green, 1, false);
             // Unscaled sprites at fractional places test how positions are rounded; the next two
             // also start outside the output, where the visible part must begin inside the
             // picture.
             r.draw_texture(t[0], 10.6, 20.3, 40, 24, 0, 0, 1, 1, 0, c_white, 1);
             r.draw_texture(t[0], 140.4, -7.8, 40, 24, 0, 0, 1, 1, 0, c_white, 0.6);
             r.draw_texture(t[0], -15.2, 100.5, 40, 24, 0, 0, 1, 1, 0, c_white, 0.3);
             r.set_transform(port(70, 40, 30, 20));
             r.draw_texture(t[0], 5, 3, 40, 24, 0, 0, 1, 1, 0, c_white, 1);
         },
         0},
        {"stretched by four thirds inside the target, as the landscape on a large window",
         [](sdl_renderer& r, const std::vector<int>& t) {
             r.draw_rect(0, 0, 160, 120, blue, 1, false);
             r.draw_texture(t[0], 10.4, 20.7, 40, 24, 0, 0, 4.0 / 3, 4.0 / 3, 0, c_white, 1);
             r.draw_texture(t[0], 80.2, 50.5, 40, 24, 0, 0, 4.0 / 3, 4.0 / 3, 0, c_white, 0.5);
         },
         0,
         true},
        {"twice the size across the target's edges, as the sky on a large window",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // Both boxes are 80 x 48 at fractional places. This one starts left of and above the
             // output, and the next one ends near 210 and 139, past its right and bottom edges.
             r.draw_texture(t[0], -30.5, -10.2, 40, 24, 0, 0, 2, 2, 0, c_white, 1);
             r.draw_texture(t[0], 130.3, 90.6, 40, 24, 0, 0, 2, 2, 0, c_white, 0.8);
         },
         0,
         true},
        {"halved and tinted",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // Art made at 80 x 48 is asked for at 40 x 24 and then halved, so it lands on 20 x 12
             // pixels.
             r.draw_texture(t[1], 30, 30, 40, 24, 0, 0, 0.5, 0.5, 0, {255, 180, 90}, 0.9);
         },
         0,
         true},
        {"added, tinted and grown a little, as a focus glow",
         [](sdl_renderer& r, const std::vector<int>& t) {
             r.set_blend(platform::blend_mode::additive);
             // Three sizes are added over each other about one centre, so an error of one in any
             // layer would build up in the sum.
             for (const double grow : {1.3, 1.2, 1.1})
                 r.draw_texture(t[0], 80, 60, 40, 24, 20, 12, grow, grow, 0, {255, 214, 84}, 0.3);
             r.set_blend(platform::blend_mode::normal);
         },
         0,
         true},
        {"opaque fill on fractional edges",
         [](sdl_renderer& r, const std::vector<int>&) {
             r.draw_rect(10.3, 20.7, 60.5, 80.2, green, 1, false);
             // The corners are given from right to left and bottom to top, so the fill has to put
             // them in order itself.
             r.draw_rect(159.6, 119.5, 100.2, 90.9, red, 1, false);
         },
         0},
        {"pictures painted in part, scaled up, faint and added",
         [](sdl_renderer& r, const std::vector<int>& t) {
             // The first picture is painted in a part of its area and then drawn faint, enlarged
             // and added. If the renderer draws just the painted part, everything that was painted
             // must still show.
             const int a = r.surface_create(80, 60), b = r.surface_create(80, 60);
             r.surface_set_target(a);
             r.draw_texture(t[0], 30, 20, 40, 24, 0, 0, 1, 1, 0, c_white, 1);
             r.draw_circle(60, 50, 6, blue, 1, false);
             r.surface_reset_target();
             r.surface_set_target(b);
             r.clear(green, 0.25);  // the whole picture counts now
             r.draw_rect(5, 5, 15, 15, red, 1, false);
             r.surface_reset_target();
             r.draw_surface(a, 0, 0, 2, 2, 0.4);
             r.set_blend(platform::blend_mode::additive);
             r.draw_surface(a, 40, 30, 1, 1, 0.7);
             r.set_blend(platform::blend_mode::normal);
             r.draw_surface(b, 100, 10, 0.5, 0.5, 1);
         },
         0},
        {"rays about a centre reaching past the edges, as a box's show, over a colour",
         [](sdl_renderer& r, const std::vector<int>&) {
             r.draw_rect(0, 0, 160, 120, {200, 60, 90}, 0.9, false);
             // Ten rays, each 15 degrees wide and 36 apart, starting at 7. At 260 long they pass
             // the corners, about 100 away from the centre. The sine is subtracted because y grows
             // downwards.
             for (int i = 0; i < 10; ++i) {
                 const double a1 = (7 + 36 * i) * 3.14159265 / 180, a2 = a1 + 15 * 3.14159265 / 180;
                 r.draw_triangle(80.4, 60.6, 80.4 + 260 * std::cos(a1), 60.6 - 260 * std::sin(a1),
                                 80.4 + 260 * std::cos(a2), 60.6 - 260 * std::sin(a2), c_white,
                                 c_white, c_white, 0.7);
             }
             r.draw_triangle(80, 90, 20, -5, 140, -5, {255, 236, 120}, {255, 236, 120},
                             {255, 236, 120}, 0.35);
         },
         0,
         true},
        {"triangles of both windings, slivers, flat ones, through a port, opaque and faint",
         [](sdl_renderer& r, const std::vector<int>&) {
             // This triangle and the next have the same corners in opposite order, so both
             // windings must fill the same pixels.
             r.draw_triangle(10.2, 10.7, 70.9, 15.1, 30.5, 80.3, red, red, red, 0.5);
             r.draw_triangle(30.5, 80.3, 70.9, 15.1, 10.2, 10.7, blue, blue, blue, 0.5);
             r.draw_triangle(-20.5, 100.2, 150.1, 101.9, 159.9, 100.4, green, green, green, 1);
             r.draw_triangle(5, 5, 5, 115, 5.4, 60, c_white, c_white, c_white, 0.8);
             // Its three corners lie on one line, so its area is zero and it must give whatever
             // SDL gives.
             r.draw_triangle(0, 0, 50, 50, 100, 100, c_white, c_white, c_white, 0.8);
             // An alpha of 0.004 is about 1 of 255, close to the weakest blend that changes
             // anything.
             r.draw_triangle(-1.5, -0.5, 40, -0.5, 20, 30, green, green, green, 0.004);
             r.set_transform(port(60, 30, 50, 40));
             r.draw_triangle(-10, -10, 90, 20, 20, 70, red, red, red, 0.6);
             r.set_transform(port(0, 0, 0, 0));
             // The corners lie 90000 units out, far past any real screen, so the edge arithmetic
             // has to hold for very large spans.
             r.draw_triangle(-90000, -100, 90000, -100, 80, 200, blue, blue, blue, 0.3);
             r.draw_triangle(100, 10, 150, 40, 110, 60, red, green, blue, 0.5);  // shaded: SDL's
         },
         0,
         true},
        {"turned into a picture",
         [](sdl_renderer& r, const std::vector<int>& t) {
             const int s = r.surface_create(100, 80);
             r.surface_set_target(s);
             // The turned sprite is drawn into a picture first, so its soft edges and alpha must
             // be right over an empty backdrop too, not just over the frame.
             r.draw_texture(t[0], 50, 40, 40, 24, 20, 12, 1, 1, 40, c_white, 0.9);
             r.surface_reset_target();
             r.draw_surface(s, 20, 20, 1, 1, 1);
         },
         160},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.what);
        // Shortcuts off gives the reference and on gives the frame under test.
        const surface_ptr sdl = draw(false, w.draw), quick = draw(true, w.draw);
        ASSERT_TRUE(sdl && quick);
        const frame_diff d = compare(sdl.get(), quick.get());
        EXPECT_LE(d.far_off, w.edge_pixels);
        EXPECT_LT(d.mean, 3);
        if (w.to_the_bit) {
            EXPECT_EQ(d.differ, 0);
        }
    }
}

TEST_F(shortcuts, a_glow_growing_a_little_each_frame_shares_its_turned_copy) {
    using platform::blend_mode;
    for (const auto mode : {blend_mode::additive, blend_mode::normal}) {
        // A new renderer for each mode, so the count of turned copies starts from nothing.
        auto r = sdl_renderer::offscreen(320, 240);
        ASSERT_TRUE(r);
        const std::vector<int> t = load(*r);
        r->set_blend(mode);
        // At the same turn the width goes from 80 to 86 pixels, steps of about 2.5 percent. Added
        // glows may share a copy between such steps, while normal drawing needs one for each of
        // the four sizes.
        for (const double size : {2.0, 2.05, 2.1, 2.15}) {
            r->begin_frame(c_black);
            r->draw_texture(t[0], 100, 100, 40, 24, 20, 12, size, size, 30, c_white, 1);
            r->end_frame();
        }
        if (mode == blend_mode::additive)
            EXPECT_LE(r->turned_copies(), 2u) << "steps of a few percent are shared";
        else
            EXPECT_EQ(r->turned_copies(), 4u) << "sharp pictures keep their exact size";
    }
}

TEST_F(shortcuts, a_still_screen_lets_the_kept_copies_go_and_the_next_frame_draws_the_same) {
    auto r = sdl_renderer::offscreen(160, 120);
    ASSERT_TRUE(r);
    const std::vector<int> t = load(*r);
    const int font = r->load_font(font_file, 12);
    // One scene with a turned sprite, a scaled box and an outlined text, so each of the three
    // kinds of kept copy is in use.
    const auto draw = [&] {
        r->begin_frame(c_black);
        r->draw_texture(t[0], 80, 60, 40, 24, 20, 12, 1, 1, 30, c_white, 1);
        r->draw_texture(t[0], 10.4, 20.7, 40, 24, 0, 0, 4.0 / 3, 4.0 / 3, 0, c_white, 1);
        r->draw_text_outline(font, "Still", 40, 90, platform::halign::left,
                             platform::valign::top, {250, 200, 40}, 0.8, 1, 1, 0, 2);
        r->end_frame();
        return r->read_output();
    };
    draw();
    const surface_ptr kept = draw();  // the scaled box and the outline are kept from here
    ASSERT_GT(r->turned_copies(), 0u);
    ASSERT_GT(r->scaled_copies(), 0u);
    ASSERT_GT(r->kept_outlines(), 0u);
    // 119 idle calls keep the copies and the 120th lets them go, which at 60 calls a second is two
    // seconds. The checks on both sides of that last call pin the limit exactly.
    for (int i = 0; i < 119; ++i)
        r->idle();
    EXPECT_GT(r->turned_copies(), 0u) << "two seconds of a still screen first";
    r->idle();
    EXPECT_EQ(r->turned_copies(), 0u);
    EXPECT_EQ(r->scaled_copies(), 0u);
    EXPECT_EQ(r->kept_outlines(), 0u);
    const surface_ptr again = draw();
    ASSERT_TRUE(kept && again);
    // The copies made again must give the same frame as the kept ones did, with no pixel
    // different.
    EXPECT_EQ(compare(kept.get(), again.get()).differ, 0);
}

TEST_F(shortcuts, a_turned_sprite_is_kept_per_size_and_turn_and_still_follows_tint_and_place) {
    auto r = sdl_renderer::offscreen(160, 120);
    ASSERT_TRUE(r);
    const std::vector<int> t = load(*r);
    const auto lit_at = [&](double x, double y, double angle, rgb tint) {
        r->begin_frame(c_black);
        r->draw_texture(t[0], x, y, 40, 24, 20, 12, 1, 1, angle, tint, 1);
        r->end_frame();
        surface_ptr f = frame_of(*r);
        return lit_pixels(f.get());
    };
    const lit_box first = lit_at(50, 50, 90, c_white);
    const lit_box moved = lit_at(100, 70, 90, c_white);
    // The turn and the size are the same, so the box must move by exactly 50 and 20 and keep its
    // count of lit pixels.
    EXPECT_EQ(moved.left - first.left, 50);
    EXPECT_EQ(moved.top - first.top, 20);
    EXPECT_EQ(moved.count, first.count);
    // The 40 x 24 sprite stands 24 wide and 40 high after the turn. The bounds are inclusive,
    // hence 23 and 39.
    EXPECT_NEAR(first.right - first.left, 23, 1) << "a quarter turn stands the box up";
    EXPECT_NEAR(first.bottom - first.top, 39, 1);
    r->begin_frame(c_black);
    // A black tint on the same size and turn must leave nothing lit; a copy kept with its earlier
    // white tint in it would still show.
    r->draw_texture(t[0], 50, 50, 40, 24, 20, 12, 1, 1, 90, {0, 0, 0}, 1);
    r->end_frame();
    EXPECT_EQ(lit_pixels(frame_of(*r).get()).count, 0) << "the kept copy is tinted anew";
}

// An outline kept made must lay what its copies drawn one by one lay, to the bit: over a busy
// background, at both densities and between them, faint, scaled, aligned, and drawn again from
// what was kept. Where it cannot be kept (into a picture, across the port's edge, white at full
// strength) the copies are drawn.
TEST(outline_shortcut, lays_what_the_copies_lay) {
    // kept is the number of outlines the renderer should hold after drawing with shortcuts on; 0
    // marks the rows where the copies have to be drawn one by one.
    struct row {
        const char* what;
        double density, x, alpha, scale;
        int thickness;
        platform::halign h;
        rgb colour;
        bool into_picture;
        std::size_t kept;
    };
    // Darker than every part of the background, so the outline can be picked out of the frame by
    // its colour alone.
    constexpr rgb ink{20, 10, 60};
    using platform::halign;
    const row rows[] = {
        {"the logo's outline, a window twice the size", 2, 80, 1, 1, 3, halign::center, ink, false, 1},
        {"a prompt's outline, one pixel a unit", 1, 80, 1, 1, 2, halign::center, ink, false, 1},
        {"fading in", 2, 10, 0.4, 1, 3, halign::left, ink, false, 1},
        {"scaled down, faint, one pixel a unit", 1, 150, 0.7, 0.8, 2, halign::right, ink, false, 1},
        {"scaled up between the pixels", 1.5, 100, 1, 1.2, 1, halign::center, ink, false, 1},
        {"white, faint", 1, 80, 0.5, 1, 2, halign::center, c_white, false, 1},
        {"white at full strength", 1, 80, 1, 1, 2, halign::center, c_white, false, 0},
        {"across the port's edge", 2, 10, 1, 1, 2, halign::center, ink, false, 0},
        {"into a picture", 2, 80, 1, 1, 2, halign::center, ink, true, 0},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.what);
        // Draws the scene the given number of times on a new renderer and returns the last frame,
        // checking on the way how many outlines were kept.
        const auto draw = [&](bool quick, int frames) {
            auto r = sdl_renderer::offscreen(320, 200);
            if (!r) return surface_ptr{};
            r->set_shortcuts(quick);
            platform::view_transform t;
            t.scale_x = t.scale_y = w.density;
            t.port_w = 320;
            t.port_h = 200;
            const int font = r->load_font(font_file, 14);
            for (int f = 0; f < frames; ++f) {
                r->set_transform(t);
                r->begin_frame({40, 90, 160});
                // A shaded triangle and a faint box lie behind the text, so the outline blends
                // over changing colours and an error in its alpha cannot hide on a flat backdrop.
                r->draw_triangle(0, 0, 200, 0, 0, 140, red, green, blue, 1);
                r->draw_rect(60, 20, 90, 90, {250, 220, 40}, 0.6, false);
                int pic = 0;
                if (w.into_picture) {
                    // The picture is made, drawn and freed within the frame, so each frame starts
                    // with a new target. Outlines drawn into it must not be kept.
                    pic = r->surface_create(200, 120);
                    r->surface_set_target(pic);
                }
                r->draw_text_outline(font, "Borvash wj!", w.x, 30.3, w.h, platform::valign::middle,
                                     w.colour, w.alpha, w.scale, w.scale, 0, w.thickness);
                // The same text is laid over its outline at the same place and scale, as the pair
                // is meant to be seen.
                r->draw_text_line(font, "Borvash wj!", w.x, 30.3, w.h, platform::valign::middle,
                                  {250, 200, 40}, w.alpha, w.scale, w.scale, 0);
                if (w.into_picture) {
                    r->surface_reset_target();
                    r->draw_surface(pic, 0, 0, 1, 1, 1);
                    r->surface_free(pic);
                }
                r->end_frame();
            }
            EXPECT_EQ(r->kept_outlines(), quick ? w.kept : 0u);
            return r->read_output();
        };
        // The reference needs one frame. The quick way takes two, so that the frame compared is
        // one where an outline kept from the first can be used.
        const surface_ptr sdl = draw(false, 1), quick = draw(true, 2);
        ASSERT_TRUE(sdl && quick);
        int differ = 0, outline = 0;
        for (int y = 0; y < sdl->h; ++y)
            for (int x = 0; x < sdl->w; ++x) {
                const SDL_Color p = pixel(sdl.get(), x, y), q = pixel(quick.get(), x, y);
                differ += p.r != q.r || p.g != q.g || p.b != q.b;
                // The limits sit just above the ink's 20, 10 and 60, so pixels covered fully or
                // nearly so are counted.
                outline += p.r < 30 && p.g < 20 && p.b < 70;
            }
        EXPECT_EQ(differ, 0);
        // A white outline has no dark pixels to count, so for those rows the comparison has to be
        // enough.
        if (!(w.colour == c_white)) {
            EXPECT_GT(outline, 150) << "the outline shows";
        }
    }
}

// A picture drawn at twice its size with some transparency keeps its stretched tiles and makes
// again only those painted into since: frame after frame, painted between frames, moved about
// and across the edges, it must lay what SDL lays.
TEST(picture_shortcut, twice_its_size_lays_what_sdl_lays_frame_after_frame) {
    // A negative paint_x means that nothing is painted before that frame.
    struct step {
        double paint_x, paint_y;  // where a dark spot is painted before the frame
        double x, y;              // where the picture is drawn
        double alpha;
    };
    // The first two steps draw at the same place with a new spot between them, so tiles kept from
    // the first would be out of date where it falls. The last step paints nothing and changes the
    // alpha alone.
    const step steps[] = {
        {10, 10, 10.5, 5.25, 0.3}, {14, 12, 10.5, 5.25, 0.3}, {40, 30, 11.75, 6.5, 0.3},
        {52, 8, -20, 30, 0.3},     {20, 35, 100, 70, 0.5},    {-1, 0, 100, 70, 0.299},
    };
    // One renderer draws all the steps, because kept tiles matter just from one frame to the next.
    // If it cannot be made, the list comes back empty and the size checks below fail.
    const auto run = [&](bool quick) {
        std::vector<surface_ptr> frames;
        auto r = sdl_renderer::offscreen(160, 120);
        if (!r) return frames;
        r->set_shortcuts(quick);
        const int tex = r->load_vector_images({{test_support::solid_svg("#201010", 8, 8), 8, 8}})[0];
        const int pic = r->surface_create(60, 40);
        r->surface_set_target(pic);
        // Cleared to nothing once, before the first step. Later spots add to the earlier ones, so
        // the picture fills up as the steps go on.
        r->clear(c_black, 0);
        r->surface_reset_target();
        for (const step& s : steps) {
            if (s.paint_x >= 0) {
                r->surface_set_target(pic);
                r->draw_texture(tex, s.paint_x, s.paint_y, 8, 8, 4, 4, 1.3, 1.3, 0, c_white, 1);
                r->draw_circle(s.paint_x + 6, s.paint_y, 3, c_black, 0.8, false);
                r->surface_reset_target();
            }
            r->begin_frame({90, 140, 60});
            r->draw_triangle(0, 0, 160, 0, 0, 120, red, green, blue, 1);
            // At twice its size the picture is 120 x 80, so from 100,70 it runs past the right and
            // bottom edges, and from x -20 past the left one.
            r->draw_surface(pic, s.x, s.y, 2, 2, s.alpha);
            r->end_frame();
            frames.push_back(r->read_output());
        }
        if (quick) {
            EXPECT_GT(r->scaled_copies(), 0u) << "the stretched tiles are kept";
        }
        return frames;
    };
    const std::vector<surface_ptr> sdl = run(false), quick = run(true);
    ASSERT_EQ(sdl.size(), std::size(steps));
    ASSERT_EQ(quick.size(), std::size(steps));
    for (std::size_t f = 0; f < sdl.size(); ++f) {
        SCOPED_TRACE(f);
        int differ = 0, darkened = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const SDL_Color p = pixel(sdl[f].get(), x, y), q = pixel(quick[f].get(), x, y);
                differ += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        // The spots show: the frame is not the backdrop alone.
        auto bare = sdl_renderer::offscreen(160, 120);
        bare->begin_frame({90, 140, 60});
        bare->draw_triangle(0, 0, 160, 0, 0, 120, red, green, blue, 1);
        bare->end_frame();
        const surface_ptr b = bare->read_output();
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                darkened += pixel(b.get(), x, y).g > pixel(sdl[f].get(), x, y).g + 8;
        EXPECT_EQ(differ, 0);
        EXPECT_GT(darkened, 30);
    }
}

}  // namespace
