#include "platform/sdl/glyph_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/os_memory.h"

namespace platform::sdl {

namespace {

constexpr int glyph_page_size = 1024;  // wide; as high as the glyphs need, up to this
constexpr int glyph_gap = 1;           // transparent pixels between glyphs
constexpr Uint32 glyph_format = SDL_PIXELFORMAT_ARGB8888;

// True at the first pixel whose alpha, the top byte in ARGB8888, is not 0. Lets render() use no
// page room for a space.
bool has_ink(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        std::ptrdiff_t{y} * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (p[x] >> 24) return true;
    }
    return false;
}

}  // namespace

char32_t next_code_point(std::string_view text, std::size_t& i) {
    // The least value each length may encode. E0 80 AF would give 0x2F, below 0x800, and is
    // refused as overlong.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const auto b0 = static_cast<unsigned char>(text[i]);
    // C0 and C1 could only begin overlong forms, and F5 and above would pass 0x10FFFF, so they
    // count as single bytes.
    const std::size_t extra = b0 >= 0xC2 && b0 <= 0xDF   ? 1
                              : b0 >= 0xE0 && b0 <= 0xEF ? 2
                              : b0 >= 0xF0 && b0 <= 0xF4 ? 3
                                                         : 0;
    if (extra > 0 && i + extra < text.size()) {
        // The mask keeps the lead byte's payload. For C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 | 0x29
        // gives 0xE9.
        char32_t c = b0 & (0x3Fu >> extra);
        bool ok = true;
        for (std::size_t k = 1; k <= extra && ok; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3Fu);
        }
        if (ok && c >= smallest[extra] && c <= 0x10FFFF) {
            i += extra + 1;
            return c;
        }
    }
    // Moves one byte only, so a loop over the text gets on and the bytes after a bad lead are
    // tried afresh.
    ++i;
    return b0;
}

std::unique_ptr<glyph_cache> glyph_cache::open(const std::string& file, int pixel_size,
                                               SDL_Renderer* renderer, bool in_place) {
    font_ptr font(TTF_OpenFont(file.c_str(), pixel_size));
    if (!font) return nullptr;
    return std::unique_ptr<glyph_cache>(
        new glyph_cache(std::move(font), pixel_size, renderer, in_place));
}

// Sets primed_ before its own get() calls, which would otherwise call prime() again without end.
void glyph_cache::prime() {
    // The printable Latin-1 set at the font's first use (a font a screen never shows costs
    // nothing); anything rarer the first time it shows. The first page is made just tall
    // enough for the set and a spare row. Where a glyph lies and the page's size are part of
    // what SDL draws (it maps the quad's texture coordinates back to pixels in floats), so the
    // layout stays this one.
    primed_ = true;
    auto latin = [](char32_t c) { return c < 127 || c >= 160; };
    const int row = TTF_FontHeight(font_.get()) + glyph_gap;
    int x = 0, rows = 1;
    for (char32_t c = 32; c < 256; ++c) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!latin(c) ||
            TTF_GlyphMetrics32(font_.get(), c, &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        // Estimates the cell's width, with ink left of the pen added. An advance of 10, maxx 11
        // and minx -1 give 11 + 1 + 2 + 1 = 15.
        const int w = std::max(advance, maxx) - std::min(0, minx) + 2 + glyph_gap;
        if (x + w > glyph_page_size) x = 0, ++rows;
        x += w;
    }
    page_height_ = std::min(glyph_page_size, (rows + 1) * row);
    for (char32_t c = 32; c < 256; ++c)
        if (latin(c)) get(c);
    // Later pages only take the odd rarer glyph.
    page_height_ = std::min(glyph_page_size, 4 * row);
}

glyph_cache::glyph_cache(font_ptr font, int pixel_size, SDL_Renderer* renderer, bool in_place)
    : font_(std::move(font)), pixel_size_(pixel_size), renderer_(renderer), in_place_(in_place) {}

const glyph_cache::glyph& glyph_cache::get(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    if (!primed_) {
        prime();
        if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    }
    // Blank results are kept too, so a glyph that failed is not tried again. References stay good
    // as the map grows, since unordered_map does not move its elements.
    return glyphs_.emplace(c, render(c)).first->second;
}

int glyph_cache::kerning(char32_t prev, char32_t c) const {
    return TTF_GetFontKerningSizeGlyphs32(font_.get(), prev, c);
}

int glyph_cache::line_width(std::string_view utf8) {
    int pen = 0;
    char32_t prev = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = next_code_point(utf8, i);
        // prev is 0 before the first glyph, which has nothing to kern against.
        if (prev) pen += kerning(prev, c);
        pen += get(c).advance;
        prev = c;
    }
    return pen;
}

SDL_Texture* glyph_cache::texture(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return nullptr;
    return pages_[static_cast<std::size_t>(page)].texture.get();
}

SDL_Point glyph_cache::page_size(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return {1, 1};
    const SDL_Surface* s = pages_[static_cast<std::size_t>(page)].pixels.get();
    return {s->w, s->h};
}

SDL_Surface* glyph_cache::page_pixels(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return nullptr;
    return pages_[static_cast<std::size_t>(page)].pixels.get();
}

void glyph_cache::upload() {
    if (in_place_) return;  // SDL's software renderer loses no device
    for (page& p : pages_)
        p.texture = make_texture(p.pixels.get());
}

texture_ptr glyph_cache::make_texture(SDL_Surface* pixels) const {
    texture_ptr t(SDL_CreateTextureFromSurface(renderer_, pixels));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

bool glyph_cache::make_page(page& p, int w, int h) const {
    if (!in_place_) {
        p.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, glyph_format));
        if (!p.pixels) return false;
        p.texture = make_texture(p.pixels.get());
        return p.texture != nullptr;
    }
    p.texture.reset(SDL_CreateTexture(renderer_, glyph_format, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!p.texture) return false;
    void* at = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(p.texture.get(), nullptr, &at, &pitch) != 0) return false;
    // SDL's software renderer hands out the texture's own pixels, cleared when made.
    SDL_UnlockTexture(p.texture.get());
    p.pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(at, w, h, 32, pitch, glyph_format));
    if (!p.pixels) return false;
    // Cleared by SDL, and so in memory: given back until glyphs are drawn into it.
    os::forget_zero_pages(at, static_cast<std::size_t>(pitch) * h);
    SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture.get(), SDL_ScaleModeLinear);
    return true;
}

bool glyph_cache::reserve(int w, int h, int& page_index, SDL_Point& at) {
    const int cw = w + glyph_gap, ch = h + glyph_gap;
    if (!pages_.empty()) {
        page& p = pages_.back();
        if (p.x + cw > p.pixels->w) {
            p.y += p.shelf;
            p.x = 0;
            p.shelf = 0;
        }
        if (p.x + cw <= p.pixels->w && p.y + ch <= p.pixels->h) {
            at = {p.x, p.y};
            p.x += cw;
            p.shelf = std::max(p.shelf, ch);
            page_index = static_cast<int>(pages_.size() - 1);
            return true;
        }
    }
    page p;
    if (!make_page(p, std::max(glyph_page_size, cw), std::max(page_height_, ch))) return false;
    at = {0, 0};
    p.x = cw;
    p.shelf = ch;
    pages_.push_back(std::move(p));
    page_index = static_cast<int>(pages_.size() - 1);
    return true;
}

surface_ptr glyph_cache::rendered(char32_t c) const {
    surface_ptr s(TTF_RenderGlyph32_Blended(font_.get(), c, SDL_Color{255, 255, 255, 255}));
    if (s && s->format->format != glyph_format)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), glyph_format, 0));
    return s;
}

glyph_cache::glyph glyph_cache::render(char32_t c) {
    // Only the glyph's place: the set is laid out at the font's first use as it always was (the
    // places are part of what SDL draws), and its pixels go in when it first shows, so the rows
    // of glyphs that never show take no memory.
    glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_.get(), c, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = advance;
    const surface_ptr s = rendered(c);
    if (!s || !has_ink(s.get())) return g;
    SDL_Point at{};
    if (!reserve(s->w, s->h, g.page, at)) {
        g.page = -1;
        return g;
    }
    g.rect = {at.x, at.y, s->w, s->h};
    // SDL_ttf shifts a glyph that reaches left of the pen so it starts at column 0.
    g.pen_x = std::max(0, -minx);
    return g;
}

const glyph_cache::glyph& glyph_cache::drawn(char32_t c) {
    const glyph& found = get(c);
    if (found.inked || found.page < 0) return found;
    glyph& g = glyphs_.find(c)->second;
    g.inked = true;
    const surface_ptr s = rendered(c);
    if (!s) return g;
    page& p = pages_[static_cast<std::size_t>(g.page)];
    const int w = std::min(s->w, g.rect.w), h = std::min(s->h, g.rect.h);
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<Uint8*>(p.pixels->pixels) +
                        std::ptrdiff_t{g.rect.y + y} * p.pixels->pitch +
                        std::ptrdiff_t{g.rect.x} * 4,
                    static_cast<const Uint8*>(s->pixels) + std::ptrdiff_t{y} * s->pitch,
                    static_cast<std::size_t>(w) * 4);
    if (!in_place_) {
        const Uint8* first = static_cast<const Uint8*>(p.pixels->pixels) +
                             std::ptrdiff_t{g.rect.y} * p.pixels->pitch +
                             std::ptrdiff_t{g.rect.x} * 4;
        SDL_UpdateTexture(p.texture.get(), &g.rect, first, p.pixels->pitch);
    }
    return g;
}

}  // namespace platform::sdl
