#pragma once
// One font at one pixel size, with every glyph it has drawn kept in atlas textures so a line of
// text is a batch of quads and no texture is made per frame.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// Next code point of UTF-8 text at i (advanced past it). A byte that starts no valid sequence
// is read as Latin-1, so old 8-bit strings still show.
char32_t next_code_point(std::string_view text, std::size_t& i);

class glyph_cache {
  public:
    struct glyph {
        int page = -1;    // -1: nothing to draw (a space)
        SDL_Rect rect{};  // in the page
        int pen_x = 0;    // where the pen sits inside rect
        int advance = 0;
        bool inked = false;  // its pixels are in the page (they are drawn at its first showing)
    };

    // nullptr when the font does not open. The renderer must outlive the cache. `in_place`
    // (SDL's software renderer) draws glyphs straight into the textures' own memory, so a page
    // is held once.
    static std::unique_ptr<glyph_cache> open(const std::string& file, int pixel_size,
                                             SDL_Renderer* renderer, bool in_place = false);

    // Where a glyph lies and how far it moves the pen; its pixels may wait.
    const glyph& get(char32_t c);
    // The same, its pixels in its page: for drawing.
    const glyph& drawn(char32_t c);
    int kerning(char32_t prev, char32_t c) const;
    int line_width(std::string_view utf8);  // pixels of pen travel
    int height() const { return TTF_FontHeight(font_.get()); }
    int line_skip() const { return TTF_FontLineSkip(font_.get()); }
    int pixel_size() const { return pixel_size_; }

    int page_count() const { return static_cast<int>(pages_.size()); }
    SDL_Texture* texture(int page) const;
    SDL_Point page_size(int page) const;
    // The page's pixels as its texture holds them (nullptr for no such page).
    SDL_Surface* page_pixels(int page) const;
    // After a lost device: make the textures again from the pixels kept in memory.
    void upload();

  private:
    struct page {
        surface_ptr pixels;  // in place: a view of the texture's memory, owning nothing
        texture_ptr texture;
        int x = 0, y = 0, shelf = 0;
    };
    glyph_cache(font_ptr font, int pixel_size, SDL_Renderer* renderer, bool in_place);
    void prime();
    glyph render(char32_t c);
    surface_ptr rendered(char32_t c) const;  // the glyph alone, in glyph_format; null if none
    bool reserve(int w, int h, int& page_index, SDL_Point& at);
    bool make_page(page& p, int w, int h) const;
    texture_ptr make_texture(SDL_Surface* pixels) const;

    font_ptr font_;
    int pixel_size_;
    SDL_Renderer* renderer_;
    bool in_place_;
    std::vector<page> pages_;
    int page_height_ = 1024;  // of the next page made
    bool primed_ = false;
    std::unordered_map<char32_t, glyph> glyphs_;
};

}  // namespace platform::sdl
