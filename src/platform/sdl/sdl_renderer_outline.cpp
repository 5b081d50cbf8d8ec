// Outlined text on the CPU: the outline is the line drawn at every whole offset of a square, up
// to 49 copies a line, each glyph a copy SDL stretches and blends on its own. Here the copies are
// made once per line and look, by SDL's own arithmetic, and laid in one pass a frame: what lands
// is what the copies would have laid, to the bit.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/sdl/pixel_stretch.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_renderer_common.h"

namespace platform::sdl {

namespace {

// Draws an outlined line by working out where each glyph copy lands, then reusing a picture of the
// result while those landings stay the same. draw_text_outline tries draw_outline_kept and, when
// that answers false, hands the line to the base class; a false answer comes before any pixel is
// written, so nothing is laid twice. make_outline splits the pixels into finished ones and ones
// that keep their list of blends, and both are laid straight into the output's memory.
// forget_unused_outlines ages out what the drawing stored, counted in drawn frames.
constexpr long outline_unused_frames = 90;
constexpr std::size_t outline_max_bytes = 8u << 20;  // a busy screen keeps about one

// Appends the value's raw bytes, so it suits plain types without padding or pointers: stray
// padding would make equal values give different keys.
template <class T>
void put(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// One step of SDL's blend of a modulated source (premultiplied colour, alpha) onto a pixel.
inline std::uint32_t lay_step(std::uint32_t d, std::uint32_t step) {
    // The step's colour is already multiplied by its alpha, so only the pixel below is scaled: 64
    // at alpha 128 over 200 gives 64 + 127 * 200 / 255 = 163. A premultiplied channel is at most
    // its alpha, so the sum stays within 255 and cannot carry into the next channel.
    const std::uint32_t a = step >> 24, keep = 255 - a;
    std::uint32_t out = (a + keep * (d >> 24) / 255) << 24;
    for (int sh = 0; sh < 24; sh += 8)
        out |= (((step >> sh) & 255) + keep * ((d >> sh) & 255) / 255) << sh;
    return out;
}

}  // namespace

void sdl_renderer::draw_text_outline(int f, std::string_view line, double x, double y, halign h,
                                     valign v, rgb colour, double alpha, double xscale,
                                     double yscale, double angle, int thickness) {
    // Turned copies are triangles SDL fills on its own: left to the copies.
    if (software_ && shortcuts_ && angle == 0 && thickness > 0 && blend_ == blend_mode::normal &&
        draw_outline_kept(f, line, x, y, h, v, colour, alpha, xscale, yscale, thickness))
        return;
    renderer::draw_text_outline(f, line, x, y, h, v, colour, alpha, xscale, yscale, angle,
                                thickness);
}

// True means the line is dealt with, also when there was nothing to lay; false asks the caller to
// draw it copy by copy.
bool sdl_renderer::draw_outline_kept(int f, std::string_view line, double x, double y, halign h,
                                     valign v, rgb colour, double alpha, double xscale,
                                     double yscale, int thickness) {
    glyph_cache* g = font(f);
    if (!g || line.empty()) return true;
    SDL_Surface* out = output_pixels();
    if (!out) return false;
    const Uint8 a8 = alpha8(alpha);
    if (a8 == 0) return true;  // every copy lays nothing
    // White at full strength goes through another of SDL's blends.
    const bool tinted = !(colour == c_white);
    if (!tinted && a8 == 255) return false;
    SDL_Rect clip{0, 0, out->w, out->h};
    const view_transform& tr = transform_;
    if (tr.port_w > 0 && tr.port_h > 0) {
        const SDL_Rect port{tr.port_x, tr.port_y, tr.port_w, tr.port_h};
        if (!SDL_IntersectRect(&clip, &port, &clip)) return true;
    }

    // Where every glyph of every copy lands, as SDL makes a box of its two triangles.
    const double k = 1.0 / font_density;
    const double w = g->line_width(line) * k, height = g->height() * k;
    const double ax = h == halign::left ? 0 : h == halign::center ? w / 2 : w;
    const double ay = v == valign::top ? 0 : v == valign::middle ? height / 2 : height;
    const SDL_FPoint a = to_pixels(x - ax * xscale, y - ay * yscale);
    // Boxes are stored relative to this whole pixel, so a line moved by whole pixels can still
    // match its kept picture.
    const SDL_Point base{static_cast<int>(std::round(a.x)), static_cast<int>(std::round(a.y))};
    std::vector<glyph_copy> copies;
    const SDL_Color white{255, 255, 255, 255};
    // The offsets are logical units and include 0, 0: thickness 1 gives 9 copies, 3 gives 49. The
    // order of these loops is the drawing order, which the blends depend on.
    for (int i = -thickness; i <= thickness; ++i)
        for (int n = -thickness; n <= thickness; ++n)
            for (int page = 0; page < g->page_count(); ++page) {
                // verts_ and indices_ are scratch space shared with the other drawing calls, so
                // they are emptied here and again on every way out.
                verts_.clear();
                indices_.clear();
                queue_glyphs(g, line, x + i, y + n, h, v, white, xscale, yscale, 0, page);
                const SDL_Point ps = g->page_size(page);
                // Four vertices to a glyph, the first its top left corner and the third its bottom
                // right.
                for (std::size_t q = 0; q + 3 < verts_.size(); q += 4) {
                    const SDL_Vertex& tl = verts_[q];
                    const SDL_Vertex& br = verts_[q + 2];
                    // A mirrored box is left to SDL. Written as a negation, the test also turns
                    // away coordinates that are not numbers, since comparing those is false.
                    if (!(tl.position.x <= br.position.x && tl.position.y <= br.position.y)) {
                        verts_.clear();
                        indices_.clear();
                        return false;
                    }
                    glyph_copy c{page, {}, {}};
                    // Texture coordinates are fractions of the page: 0.25 on a page 512 wide is
                    // column 128.
                    c.from.x = static_cast<int>(tl.tex_coord.x * ps.x);
                    c.from.y = static_cast<int>(tl.tex_coord.y * ps.y);
                    c.from.w = static_cast<int>(br.tex_coord.x * ps.x - c.from.x);
                    c.from.h = static_cast<int>(br.tex_coord.y * ps.y - c.from.y);
                    const float dw = br.position.x - tl.position.x;
                    const float dh = br.position.y - tl.position.y;
                    // The size is cut from the exact difference, not taken between cut corners:
                    // 10.6 to 18.2 starts at 10 and is 7 wide, where the corners would give 8.
                    c.to = {static_cast<int>(tl.position.x), static_cast<int>(tl.position.y),
                            static_cast<int>(dw), static_cast<int>(dh)};
                    if (c.from.w <= 0 || c.from.h <= 0 || c.to.w <= 0 || c.to.h <= 0) continue;
                    // Cut by the clip, SDL would stretch a cut box in another phase.
                    SDL_Rect inside;
                    // One glyph over the edge gives up the whole line. The drawing at the end
                    // relies on this: with every box inside the clip it can write pixels without
                    // checking bounds.
                    if (!SDL_IntersectRect(&c.to, &clip, &inside) ||
                        !SDL_RectEquals(&inside, &c.to)) {
                        verts_.clear();
                        indices_.clear();
                        return false;
                    }
                    c.to.x -= base.x;
                    c.to.y -= base.y;
                    copies.push_back(c);
                }
            }
    verts_.clear();
    indices_.clear();
    if (copies.empty()) return true;

    // The text goes last, after fields of fixed size, so two different looks cannot run together
    // into one key. Scale, alignment and position are left out; comparing the copies catches a
    // change in those.
    std::string key;
    put(key, f);
    put(key, a8);
    put(key, colour);
    put(key, thickness);
    key.append(line);
    auto it = outlines_.find(key);
    if (it == outlines_.end() || it->second.copies != copies) {
        // Made once it is drawn the same two frames running: a line fading in or moving is
        // drawn as its copies.
        long& last = outlines_seen_[key];
        // The stored number is the frame plus one: drawn at frame 10 it holds 11, which matches a
        // second draw in frame 10 or one in frame 11, but not one in frame 12.
        const bool again = last == frames_drawn_ || last == frames_drawn_ + 1;
        last = frames_drawn_ + 1;
        if (!again) return false;
        outline_picture made = make_outline(g, copies, colour, a8);
        // The old entry has to go first, since emplace leaves an existing key as it is.
        if (it != outlines_.end()) {
            outline_bytes_ -= it->second.steps.size() * 4 +
                              static_cast<std::size_t>(it->second.area.w) * it->second.area.h * 4;
            outlines_.erase(it);
        }
        // Four bytes a step and four a pixel of the area: 200 x 40 with 1500 steps counts 38000.
        // The same sum is taken off wherever an entry is dropped, or the unsigned total would
        // drift.
        const std::size_t bytes =
            made.steps.size() * 4 + static_cast<std::size_t>(made.area.w) * made.area.h * 4;
        // Over the limit everything goes at once and lines still on screen are made again. A
        // single outline above the limit is still kept.
        if (outline_bytes_ + bytes > outline_max_bytes) {
            outlines_.clear();
            outline_bytes_ = 0;
        }
        outline_bytes_ += bytes;
        it = outlines_.emplace(std::move(key), std::move(made)).first;
    }
    outline_picture& op = it->second;
    op.used = frames_drawn_;

    SDL_RenderFlush(renderer_.get());  // what is queued lands first
    // Alpha 255 because the line's own opacity is already in the pixels. Finished and open pixels
    // never overlap, so their order does not matter.
    if (op.fixed)
        blend_onto(out, op.fixed.get(), {0, 0, op.area.w, op.area.h}, &op.spans, base.x + op.area.x,
                   base.y + op.area.y, 255);
    auto* pixels = static_cast<Uint8*>(out->pixels);
    // Each open pixel is read once, taken through its steps in drawing order and written back
    // once.
    for (const auto& p : op.open) {
        auto& d =
            reinterpret_cast<std::uint32_t*>(pixels + (base.y + p.y) * out->pitch)[base.x + p.x];
        std::uint32_t px = d;
        for (std::uint32_t s = p.first; s < p.first + p.count; ++s)
            px = lay_step(px, op.steps[s]);
        d = px;
    }
    return true;
}

// Stretches the glyphs, lists what each copy does to each pixel, then groups that by pixel. Needs
// at least one copy, each with a positive size.
sdl_renderer::outline_picture sdl_renderer::make_outline(glyph_cache* g,
                                                         const std::vector<glyph_copy>& copies,
                                                         rgb colour, Uint8 a8) {
    outline_picture op;
    op.copies = copies;
    SDL_Rect area = copies.front().to;
    for (const glyph_copy& c : copies)
        SDL_UnionRect(&area, &c.to, &area);
    op.area = area;
    const bool tinted = !(colour == c_white);
    // A glyph stretched to its box, as SDL stretches it before it blends.
    std::map<std::tuple<int, int, int, int, int, int, int>, std::vector<std::uint32_t>> stretched;
    const auto source = [&](const glyph_copy& c) -> const std::vector<std::uint32_t>& {
        auto& px = stretched[{c.page, c.from.x, c.from.y, c.from.w, c.from.h, c.to.w, c.to.h}];
        if (!px.empty()) return px;
        const SDL_Surface* page = g->page_pixels(c.page);
        const auto row = [&](int j) {
            return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(page->pixels) +
                                                          (c.from.y + j) * page->pitch) +
                   c.from.x;
        };
        px.resize(static_cast<std::size_t>(c.to.w) * c.to.h);
        if (c.from.w == c.to.w && c.from.h == c.to.h) {
            for (int j = 0; j < c.to.h; ++j)
                std::copy_n(row(j), c.to.w, px.data() + static_cast<std::size_t>(j) * c.to.w);
            return px;
        }
        // Each target row mixes two neighbouring source rows by weight. With weight 0 the same row
        // is passed twice, so the one after it is not touched.
        const stretch_axis xs = stretch_steps(c.from.w, c.to.w);
        const stretch_axis ys = stretch_steps(c.from.h, c.to.h);
        for (int j = 0; j < c.to.h; ++j) {
            const int at = ys.index[static_cast<std::size_t>(j)];
            const int wy = ys.weight[static_cast<std::size_t>(j)];
            stretch_row(px.data() + static_cast<std::size_t>(j) * c.to.w, row(at),
                        row(wy ? at + 1 : at), wy, xs, 0, c.to.w);
        }
        return px;
    };
    // Every copy's steps, pixel by pixel in drawing order: SDL modulates the colour and the
    // alpha, premultiplies unless opaque, then blends, each cut to whole levels.
    struct step_at {
        // The pixel is its index in the area, row by row.
        std::uint32_t pixel, step;
    };
    std::vector<step_at> all;
    for (const glyph_copy& c : copies) {
        const std::vector<std::uint32_t>& px = source(c);
        for (int j = 0; j < c.to.h; ++j)
            for (int i = 0; i < c.to.w; ++i) {
                const std::uint32_t s = px[static_cast<std::size_t>(j) * c.to.w + i];
                // Each product is cut separately, as merging them could shift a level: glyph alpha
                // 200 at line alpha 128 gives 100, and a white channel tinted 180 becomes 180 *
                // 100 / 255 = 70. A step whose alpha comes to 0 would leave the pixel unchanged,
                // so it is skipped.
                const std::uint32_t sa = (s >> 24) * a8 / 255;
                if (sa == 0) continue;
                std::uint32_t rgb_bits = 0;
                // Blue first, because it sits in the lowest byte of ARGB8888.
                const Uint8 mod[3] = {colour.b, colour.g, colour.r};
                for (int ch = 0; ch < 3; ++ch) {
                    std::uint32_t v = (s >> (8 * ch)) & 255;
                    if (tinted) v = v * mod[ch] / 255;
                    if (sa < 255) v = v * sa / 255;
                    rgb_bits |= v << (8 * ch);
                }
                const auto at = static_cast<std::uint32_t>((c.to.y + j - area.y) * area.w +
                                                           (c.to.x + i - area.x));
                all.push_back({at, sa << 24 | rgb_bits});
            }
    }
    // Must be stable: steps on one pixel have to stay in drawing order, since blending them in
    // another order gives another colour.
    std::stable_sort(all.begin(), all.end(),
                     [](const step_at& l, const step_at& r) { return l.pixel < r.pixel; });
    op.fixed.reset(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!op.fixed) return op;
    SDL_FillRect(op.fixed.get(), nullptr, 0);
    // Takes one pixel's run of steps at a time; all.size() stands for no opaque step. Alphas 100,
    // 255, 60 drop the first and lay the third on the second, a finished pixel; 100, 60 stay open
    // with both steps. When the line's alpha is below 255 no step reaches 255, so all its pixels
    // stay open.
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i;
        std::size_t last_opaque = all.size();
        for (; end < all.size() && all[end].pixel == all[i].pixel; ++end)
            if (all[end].step >> 24 == 255) last_opaque = end;
        const std::uint32_t pixel = all[i].pixel;
        // Back from index to column and row: 120 in an area 50 wide is column 20, row 2.
        const int px = static_cast<int>(pixel % static_cast<std::uint32_t>(area.w));
        const int py = static_cast<int>(pixel / static_cast<std::uint32_t>(area.w));
        if (last_opaque < all.size()) {
            // Covered wholly once: from there on nothing of the frame shows through.
            std::uint32_t v = all[last_opaque].step;
            for (std::size_t s = last_opaque + 1; s < end; ++s)
                v = lay_step(v, all[s].step);
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(op.fixed->pixels) +
                                             py * op.fixed->pitch)[px] = v | 0xff000000u;
        } else {
            // Recorded before its steps are added, so the current size of the list is where they
            // begin.
            op.open.push_back({px + area.x, py + area.y,
                               static_cast<std::uint32_t>(op.steps.size()),
                               static_cast<std::uint32_t>(end - i)});
            for (std::size_t s = i; s < end; ++s)
                op.steps.push_back(all[s].step);
        }
        i = end;
    }
    // Rows are scanned once here so that each frame's blend can pass over the clear ends.
    op.spans.resize(static_cast<std::size_t>(area.h));
    for (int j = 0; j < area.h; ++j)
        op.spans[static_cast<std::size_t>(j)] =
            painted_span(reinterpret_cast<const std::uint32_t*>(
                             static_cast<const Uint8*>(op.fixed->pixels) + j * op.fixed->pitch),
                         area.w);
    return op;
}

void sdl_renderer::forget_unused_outlines() {
    // Only the last frame or this one counts as a repeat, so older sightings are useless: one from
    // frame 10 is gone by a call at frame 13.
    std::erase_if(outlines_seen_,
                  [this](const auto& e) { return frames_drawn_ + 1 - e.second > 2; });
    // An outline last used at frame 10 survives up to frame 100 and goes at 101. Its bytes are
    // taken off inside the test, while the entry still exists.
    std::erase_if(outlines_, [this](const auto& e) {
        if (frames_drawn_ - e.second.used <= outline_unused_frames) return false;
        outline_bytes_ -= e.second.steps.size() * 4 +
                          static_cast<std::size_t>(e.second.area.w) * e.second.area.h * 4;
        return true;
    });
}

}  // namespace platform::sdl
