#pragma once
// platform::renderer on SDL_Renderer: a window's renderer, or a software one drawing into
// memory (headless screenshots, the picture gallery).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/api/render.h"
#include "platform/sdl/glyph_cache.h"
#include "platform/sdl/pixel_blend.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// Whether GL in this window would be drawn by the CPU: an X server without direct rendering
// (Xvfb, a remote desktop, a machine without a GPU driver). False where it cannot tell.
bool gl_draws_on_the_cpu(SDL_Window* window);

class sdl_renderer final : public renderer {
  public:
    // Accelerated when the machine has it, vsync on. nullptr when no renderer can be made.
    static std::unique_ptr<sdl_renderer> for_window(SDL_Window* window);
    // Draws into width x height pixels in memory; needs no window or video driver.
    static std::unique_ptr<sdl_renderer> offscreen(int width, int height);
    ~sdl_renderer() override;
    sdl_renderer(const sdl_renderer&) = delete;
    sdl_renderer& operator=(const sdl_renderer&) = delete;

    // Atlases are kept there between runs; empty (the default) keeps none.
    void set_cache_folder(std::string path) { cache_folder_ = std::move(path); }
    // Rasterising threads; 0 picks the machine's count (at most 8).
    void set_raster_threads(int n) { raster_threads_ = n; }
    int cache_hits() const { return cache_hits_; }
    std::size_t turned_copies() const { return turned_.size(); }
    std::size_t scaled_copies() const { return scaled_.size(); }
    int rasterised_batches() const { return rasterised_batches_; }
    // Fonts are opened at this many pixels per logical unit.
    static constexpr double font_density = 2.0;
    // Pixels of the output as drawn so far (ARGB8888); nullptr on failure.
    surface_ptr read_output();
    SDL_Renderer* handle() const { return renderer_.get(); }
    // Quicker ways to draw turned and cut boxes, opaque fills and partly painted pictures (on
    // by default); off leaves it all to SDL's own calls, to compare the two.
    void set_shortcuts(bool on) { shortcuts_ = on; }
    // Whether atlas pages keep their pixels once uploaded: by default only where the CPU
    // draws; elsewhere a page the cache holds is read from there again after a lost device.
    void set_keep_page_pixels(bool on) { keep_page_pixels_ = on; }
    // Start-up is over: the next frame is the game's first (for BORVASH_TRACE).
    void mark_game_start() { first_game_frame_ = frames_drawn_; }

    int output_width() const override;
    int output_height() const override;
    bool software() const override { return software_; }
    void begin_frame(rgb clear_colour) override;
    void end_frame() override;
    void idle() override;
    void set_transform(const view_transform& t) override;
    view_transform transform() const override { return transform_; }
    void set_blend(blend_mode mode) override;

    std::vector<int> load_vector_images(const std::vector<vector_image>& images) override;
    void free_images() override;
    void free_images(const std::vector<int>& handles) override;
    void draw_texture(int texture, double x, double y, double w, double h, double ox, double oy,
                      double xscale, double yscale, double angle, rgb blend, double alpha) override;
    void draw_texture_part(int texture, double u0, double v0, double u1, double v1, double x,
                           double y, double w, double h, rgb blend, double alpha) override;

    int load_font(const std::string& file, double size) override;
    double text_width(int font, std::string_view line) override;
    double line_height(int font) override;
    void draw_text_line(int font, std::string_view line, double x, double y, halign h, valign v,
                        rgb colour, double alpha, double xscale, double yscale,
                        double angle) override;
    void draw_text_outline(int font, std::string_view line, double x, double y, halign h, valign v,
                           rgb colour, double alpha, double xscale, double yscale, double angle,
                           int thickness) override;
    std::size_t kept_outlines() const { return outlines_.size(); }

    void draw_rect(double x1, double y1, double x2, double y2, rgb colour, double alpha,
                   bool outline) override;
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, rgb c1,
                       rgb c2, rgb c3, double alpha) override;
    void draw_circle(double x, double y, double r, rgb colour, double alpha, bool outline) override;
    void draw_line(double x1, double y1, double x2, double y2, double width, rgb colour,
                   double alpha) override;

    int surface_create(double w, double h) override;
    bool surface_exists(int s) const override { return pictures_.count(s) != 0; }
    void surface_free(int s) override;
    void surface_set_target(int s) override;
    void surface_reset_target() override;
    void clear(rgb colour, double alpha) override;
    void draw_surface(int s, double x, double y, double xscale, double yscale,
                      double alpha) override;
    bool surface_save_png(int s, const std::string& path) override;
    bool screenshot_png(const std::string& path) override;

    void device_lost() override;

  private:
    struct page {
        // Where the CPU draws, the texture's own pixels (turned copies read them); else kept
        // only where the cache has no copy to upload again from after a lost device.
        surface_ptr pixels;  // a view owns no pixels: it may go after its texture
        texture_ptr texture;
        int w = 0, h = 0;
        std::uint64_t cache_key = 0;  // the cache entry holding it (0: none)
        std::size_t index = 0;        // its place in that entry
        std::size_t pictures = 0;     // pictures of that entry
    };
    // Dropped pages come back from the cache after a lost device.
    void reload_pages();
    struct sprite {
        int page = 0;
        SDL_Rect rect{};
    };
    struct picture {
        texture_ptr texture;
        double w = 0, h = 0;  // logical units
        int pw = 0, ph = 0;   // pixels
        double density_x = 1, density_y = 1;
        // Pixels drawn into since the last clear to nothing, padded; copies skip the rest.
        SDL_Rect painted{};
        // Pixels drawn into since its stretched tiles were last looked at.
        SDL_Rect changed{};
    };
    // A small image turned and mirrored once, copied unturned from then on.
    struct turned_key {
        SDL_Texture* texture;
        int x, y, w, h;  // of the source
        int pw, ph;      // box in pixels
        int turn, flip;
        Uint32 tint;  // colour the copy is made in (RGB)
        bool operator==(const turned_key&) const = default;
    };
    struct turned_hash {
        std::size_t operator()(const turned_key& k) const;
    };
    struct turned_picture {
        surface_ptr pixels;           // ARGB8888
        texture_ptr texture;          // made when first copied by SDL
        long used = 0;                // frame
        std::vector<row_span> spans;  // each row's painted part
    };
    // An outline made once. Where some copy covers a pixel wholly, what lands there no longer
    // depends on what lay under it: those pixels are kept as they come out. The rest keep the
    // copies' steps (premultiplied colour and alpha, in drawing order) to lay on the frame.
    struct glyph_copy {
        int page;
        SDL_Rect from, to;  // in the font's page; on the output, from the anchor's pixel
        bool operator==(const glyph_copy& o) const {
            return page == o.page && SDL_RectEquals(&from, &o.from) && SDL_RectEquals(&to, &o.to);
        }
    };
    struct outline_picture {
        std::vector<glyph_copy> copies;  // in drawing order
        surface_ptr fixed;               // ARGB8888, clear where the steps are kept
        std::vector<row_span> spans;
        SDL_Rect area{};  // the target of `fixed`, the anchor at 0, 0
        struct open_pixel {
            int x, y;  // from the anchor
            std::uint32_t first, count;
        };
        std::vector<open_pixel> open;
        std::vector<std::uint32_t> steps;
        long used = 0;
    };
    // A tile of a picture of an atlas page stretched to the size it is drawn at, as SDL
    // stretches it on every copy, and tinted as SDL tints it. Only tiles in sight are made.
    struct scaled_key {
        SDL_Texture* texture;
        int x, y, w, h;  // of the source
        int pw, ph;      // stretched
        Uint32 tint;
        int tile_x, tile_y;
        bool operator==(const scaled_key&) const = default;
    };
    struct scaled_hash {
        std::size_t operator()(const scaled_key& k) const;
    };
    struct scaled_picture {
        surface_ptr pixels;  // ARGB8888
        std::vector<row_span> spans;
        long used = 0;
    };
    struct font_entry {
        std::string file;
        int pixel_size = 0;
        std::unique_ptr<glyph_cache> glyphs;
    };

    sdl_renderer(surface_ptr target, renderer_ptr r);
    SDL_FPoint to_pixels(double x, double y) const;
    void apply_clip();
    // Widens the painted part of the picture drawn into (pixels, any corner order).
    void mark_painted(float x0, float y0, float x1, float y1);
    void push_vertex(double x, double y, SDL_Color c);
    void push_quad(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy, SDL_Color c, bool textured = false);
    void flush_geometry(SDL_Texture* texture);
    void prepare_texture(SDL_Texture* t, rgb colour, double alpha) const;
    texture_ptr upload(SDL_Surface* pixels) const;
    // A texture whose pixels `view` reads in place (the software renderer's own memory).
    texture_ptr upload_shared(SDL_Surface* pixels, surface_ptr& view) const;
    // A surface over a streaming texture's own pixels (the software renderer's), owning none.
    static surface_ptr view_of(SDL_Texture* t, int w, int h);
    surface_ptr read_target(SDL_Texture* target, int w, int h);
    glyph_cache* font(int f) const;
    // `fixed` holds the texture's pixels when they never change (atlas pages): only those are
    // kept turned.
    void copy_box(SDL_Texture* t, const SDL_Rect* src, double x, double y, double w, double h,
                  double ox, double oy, double xscale, double yscale, double angle,
                  SDL_Surface* fixed);
    bool copy_cut(SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst);
    bool copy_turned(SDL_Texture* t, SDL_Surface* page, const SDL_Rect& src, const SDL_FRect& dst,
                     SDL_FPoint origin, double angle, int flip);
    static surface_ptr turn_pixels(SDL_Surface* page, const SDL_Rect& src, int pw, int ph, int turn,
                                   int flip, SDL_Color tint);
    // Drops the turned copies not used for more than that many frames.
    void forget_turned(long unused_for);
    // The output's pixels when the CPU may write them directly (software, no picture target).
    SDL_Surface* output_pixels() const;
    // The output's part the view's port lets drawing reach.
    SDL_Rect port_clip(const SDL_Surface* out) const;
    // A blended triangle of one colour as SDL's software renderer fills it; false when SDL must.
    bool fill_triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color colour);
    // Blends (or adds) src at alpha times its own, SDL's arithmetic give or take one level.
    void blend_onto(SDL_Surface* dst, SDL_Surface* src, const SDL_Rect& from,
                    const std::vector<row_span>* spans, int x, int y, Uint8 alpha) const;
    bool copy_unscaled(SDL_Texture* t, SDL_Surface* page, const SDL_Rect& sr, const SDL_FRect& dst);
    bool copy_scaled(SDL_Texture* t, SDL_Surface* page, const SDL_Rect& sr, const SDL_FRect& dst);
    // Rows of a source by number, from its first.
    using source_rows = std::function<const std::uint32_t*(int)>;
    // How SDL would blend a stretched box: plain (no modulation), modulated, or added.
    enum class lay { plain, modulated, added };
    // What copy_cut makes of a box reaching past a vw x vh target: the source's part inside and
    // where it lands. False when nothing is inside.
    static bool cut_to_target(const SDL_Rect& sr, const SDL_FRect& dst, int vw, int vh,
                              SDL_Rect& cut, SDL_FRect& d);
    static void lay_row(std::uint32_t* d, const std::uint32_t* s, int n, lay how, Uint8 alpha);
    // The part of a tile at `at` (its corner) inside `shown`, onto the output.
    static void lay_tile(SDL_Surface* out, const scaled_picture& pic, SDL_Rect at,
                         const SDL_Rect& shown, lay how, Uint8 alpha);
    // A cw x ch source stretched to `box` as SDL stretches it, laid where `region` (inside the
    // box) is, tinted first as SDL tints.
    static void lay_stretched(SDL_Surface* out, const source_rows& row, int cw, int ch,
                              const SDL_Rect& box, const SDL_Rect& region, lay how, Uint8 alpha,
                              Uint32 tint);
    const scaled_picture* make_tile(const scaled_key& key, int size, const source_rows& row);
    // Makes the tile of a key that is not kept (null when it cannot).
    using tile_maker = std::function<const scaled_picture*(const scaled_key&)>;
    // The tiles (`size` pixels a side) of the stretch `whole` (its tile fields unused) inside
    // `shown`, the stretch's corner at `corner`: the kept ones, missing ones made by `make`.
    void lay_tiles(SDL_Surface* out, const scaled_key& whole, int size, SDL_Point corner,
                   const SDL_Rect& shown, lay how, Uint8 alpha, const tile_maker& make);
    // Missing tiles made from the source's rows.
    tile_maker from_rows(int size, const source_rows& row);
    void forget_scaled_of(const SDL_Texture* t);
    // Whether the box was drawn at the last frame (or earlier in this one); remembers this one.
    bool seen_last_frame(const scaled_key& key);
    // A picture drawn at twice its size with some transparency (the worm's track): its stretched
    // tiles are kept and made again only where it was painted since.
    bool copy_picture_twice(picture& p, double x, double y, double xscale, double yscale,
                            Uint8 alpha);
    // Makes a tile of the picture drawn twice its size, from its rows read back.
    const scaled_picture* make_picture_tile(const scaled_key& key, picture& p);
    std::vector<std::uint32_t> read_picture(picture& p, const SDL_Rect& from);
    void forget_unused_scaled();
    bool draw_outline_kept(int font, std::string_view line, double x, double y, halign h, valign v,
                           rgb colour, double alpha, double xscale, double yscale, int thickness);
    // The quads of the line's glyphs on one page of its font, into verts_ as draw_text_line
    // sends them.
    void queue_glyphs(glyph_cache* g, std::string_view line, double x, double y, halign h, valign v,
                      SDL_Color c, double xscale, double yscale, double angle, int page);
    outline_picture make_outline(glyph_cache* g, const std::vector<glyph_copy>& copies, rgb colour,
                                 Uint8 alpha);
    void forget_unused_outlines();

    // Declared first so it is released last: fonts must close before TTF_Quit.
    ttf_guard ttf_;
    surface_ptr target_surface_;  // offscreen only; outlives the renderer drawing into it
    renderer_ptr renderer_;
    // Everything below holds textures of renderer_, so it is destroyed before it.
    std::vector<page> pages_;
    std::vector<sprite> sprites_;
    std::vector<font_entry> fonts_;
    std::unordered_map<int, picture> pictures_;
    std::unordered_map<turned_key, turned_picture, turned_hash> turned_;
    std::size_t turned_bytes_ = 0;
    std::unordered_map<scaled_key, scaled_picture, scaled_hash> scaled_;
    std::size_t scaled_bytes_ = 0;
    // Frame (plus one) a stretched box was last drawn at that size or cut.
    std::unordered_map<scaled_key, long, scaled_hash> seen_;
    std::unordered_map<std::string, outline_picture> outlines_;
    std::size_t outline_bytes_ = 0;
    std::unordered_map<std::string, long> outlines_seen_;  // frame (plus one) last drawn

    long frames_drawn_ = 0;
    long idle_frames_ = 0;  // frames gone by since the last one drawn
    int next_picture_ = 1;
    int target_ = 0;  // picture drawn into, 0 for the output
    view_transform transform_;
    view_transform output_transform_;  // restored when drawing leaves a picture
    blend_mode blend_ = blend_mode::normal;
    bool software_ = false;
    bool shortcuts_ = true;
    bool in_frame_ = false;
    bool keep_page_pixels_ = false;
    bool trace_ = false;  // BORVASH_TRACE=1: start-up milestones on stderr
    long first_game_frame_ = -1;
    Uint64 trace_since_ = 0;
    Uint64 trace_last_ = 0;  // the last picture's present
    double trace_longest_ms_ = 0;
    std::string pending_screenshot_;
    std::string cache_folder_;
    int raster_threads_ = 0;
    int cache_hits_ = 0;
    int rasterised_batches_ = 0;
    std::vector<SDL_Vertex> verts_;  // reused every draw
    std::vector<int> indices_;
};

}  // namespace platform::sdl
