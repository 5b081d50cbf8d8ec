/*
 * Turns the game's drawing calls into renderer calls, adding the current font, alignment, colour
 * and opacity where a call does not bring its own. The text calls meet in draw_lines, which splits
 * the string with lines_of and places the lines one by one; plain sprites go through sprite_ext,
 * and rectangles through rectangle_colour. Without a renderer the drawing methods return early and
 * the queries answer 0, -1 or false, so game logic can run with no screen. Setting a surface as
 * target saves the view transform, and resetting the target restores it, so the two calls belong
 * in pairs.
 */
#include "engine/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace engine {

// The renderer's own font number is what callers get and what set_font expects. Adding a known
// name again points it at the new font, while a failed load leaves the earlier entry as it was.
int painter::add_font(std::string name, const std::string& file, double size) {
    if (!r_) return -1;
    const int f = r_->load_font(file, size);
    if (f < 0) return -1;
    fonts_[std::move(name)] = f;
    // font_sizes_ is indexed by the renderer's number, which may lie beyond the end, so the table
    // grows first; slots skipped on the way hold 0.
    if (static_cast<int>(font_sizes_.size()) <= f)
        font_sizes_.resize(static_cast<std::size_t>(f) + 1);
    font_sizes_[static_cast<std::size_t>(f)] = size;
    return f;
}

int painter::font(std::string_view name) const {
    auto it = fonts_.find(std::string(name));
    return it == fonts_.end() ? -1 : it->second;
}

void painter::reset_text_state() {
    halign_ = platform::halign::left;
    valign_ = platform::valign::top;
    colour_ = platform::c_white;
    alpha_ = 1;
}

void painter::sprite(int img, double frame, double x, double y) {
    sprite_ext(img, frame, x, y, 1, 1, 0, platform::c_white, 1);
}

void painter::sprite_ext(int img, double frame, double x, double y, double xscale, double yscale,
                         double angle, platform::rgb blend, double alpha) {
    if (!r_) return;
    if (img < 0 || img >= static_cast<int>(images_->size())) return;
    const image& im = (*images_)[img];
    // Has to come before the textures are used below, as their count is the divisor for wrapping
    // the frame.
    if (!images_->ensure(img)) {
        ++calls_;  // not loaded (headless logic): counted, nothing to show
        return;
    }
    const int n = static_cast<int>(im.textures.size());
    // Floor, then wrap, then lift negatives, because % keeps the sign: with 4 frames, 5.7 gives 5
    // and then 1, while -0.5 gives -1 and then 3.
    int f = static_cast<int>(std::floor(frame)) % n;
    if (f < 0) f += n;
    ++calls_;
    // A frame without a texture still counts as a draw call, though nothing reaches the renderer.
    if (im.textures[static_cast<std::size_t>(f)] < 0) return;
    r_->draw_texture(im.textures[static_cast<std::size_t>(f)], x, y, im.width, im.height,
                     im.origin_x, im.origin_y, xscale, yscale, angle, blend, alpha);
}

void painter::sprite_part(int img, double frame, double left, double top, double w, double h,
                          double x, double y, platform::rgb blend, double alpha) {
    if (!r_) return;
    if (img < 0 || img >= static_cast<int>(images_->size())) return;
    const image& im = (*images_)[img];
    ++calls_;
    if (!images_->ensure(img) || im.width <= 0 || im.height <= 0 || w <= 0 || h <= 0) return;
    const int n = static_cast<int>(im.textures.size());
    int f = static_cast<int>(std::floor(frame)) % n;
    if (f < 0) f += n;
    // The source region goes over as fractions of the image, the target in plain units: 50 units
    // from the left of an image 200 wide are 0 to 0.25, drawn 50 wide.
    r_->draw_texture_part(im.textures[static_cast<std::size_t>(f)], left / im.width,
                          top / im.height, (left + w) / im.width, (top + h) / im.height, x, y, w, h,
                          blend, alpha);
}

// Splits at '#' and newline first, then wraps each paragraph at spaces if a width is given. There
// is at least one line in the result: an empty string gives one empty line, and "a#" gives "a" and
// an empty one. Wrapping measures with the current font, so set_font has to come first.
std::vector<std::string> painter::lines_of(std::string_view s, double wrap_width) {
    std::vector<std::string> out;
    std::string current;
    auto flush_words = [&](std::string_view para) {
        if (wrap_width <= 0 || font_ < 0) {
            out.emplace_back(para);
            return;
        }
        std::string line;
        std::size_t i = 0;
        // The <= lets an empty paragraph run once and keep its blank line; after the last word i
        // is size + 1, which ends the loop.
        while (i <= para.size()) {
            std::size_t j = para.find(' ', i);
            if (j == std::string_view::npos) j = para.size();
            std::string word(para.substr(i, j - i));
            std::string attempt = line.empty() ? word : line + " " + word;
            // The check for an empty line keeps a single word wider than the limit whole on its
            // own line, rather than pushing an empty line before it.
            if (!line.empty() && r_->text_width(font_, attempt) > wrap_width) {
                out.push_back(line);
                line = word;
            } else {
                line = attempt;
            }
            i = j + 1;
        }
        out.push_back(line);
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The end of the string closes the last paragraph just as a break would, which is why i
        // runs up to size itself.
        if (i == s.size() || s[i] == '#' || s[i] == '\n') {
            flush_words(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// Vertical alignment is worked out here for the whole block, so each line goes to the renderer as
// top-aligned. Three lines of height 20 set to middle give a total of 60 and offsets of -30, -10
// and 10. A sep of 0 or less means the font's own line height.
void painter::draw_lines(double x, double y, std::string_view s, double sep, double wrap_width,
                         double xscale, double yscale, double angle, int outline) {
    if (!r_) return;
    if (font_ < 0) return;
    const auto lines = lines_of(s, wrap_width);
    const double lh = sep > 0 ? sep : r_->line_height(font_);
    const double total = lh * static_cast<double>(lines.size());
    double top = 0;
    if (valign_ == platform::valign::middle) top = -total / 2;
    if (valign_ == platform::valign::bottom) top = -total;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line's anchor is its own top; offsets turn with the text.
        const double oy = (top + lh * static_cast<double>(i)) * yscale;
        // angle - 90 is the text's own downward direction, so rotated lines stay stacked under
        // each other instead of sliding apart.
        const double ax = x + lengthdir_x(oy, angle - 90);
        const double ay = y + lengthdir_y(oy, angle - 90);
        ++calls_;
        // -1, the default, means ordinary text; 0 already takes the outline call.
        if (outline >= 0)
            r_->draw_text_outline(font_, lines[i], ax, ay, halign_, platform::valign::top, colour_,
                                  alpha_, xscale, yscale, angle, outline);
        else
            r_->draw_text_line(font_, lines[i], ax, ay, halign_, platform::valign::top, colour_,
                               alpha_, xscale, yscale, angle);
    }
}

void painter::text(double x, double y, std::string_view s) {
    draw_lines(x, y, s, -1, -1, 1, 1, 0);
}

void painter::text_ext(double x, double y, std::string_view s, double sep, double wrap_width) {
    draw_lines(x, y, s, sep, wrap_width, 1, 1, 0);
}

void painter::text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                               double angle) {
    draw_lines(x, y, s, -1, -1, xscale, yscale, angle);
}

void painter::text_ext_transformed(double x, double y, std::string_view s, double sep,
                                   double wrap_width, double xscale, double yscale, double angle) {
    draw_lines(x, y, s, sep, wrap_width, xscale, yscale, angle);
}

void painter::text_outline(double x, double y, std::string_view s, int thickness, double xscale,
                           double yscale, double angle) {
    // Clamping keeps a negative thickness from being read as the -1 that selects ordinary text.
    draw_lines(x, y, s, -1, -1, xscale, yscale, angle, std::max(0, thickness));
}

// Measures the widest line, breaking only at '#' and newline; neither wrapping nor scale is
// included.
double painter::string_width(std::string_view s) {
    if (!r_) return 0;
    if (font_ < 0) return 0;
    double w = 0;
    for (const auto& l : lines_of(s, -1))
        w = std::max(w, r_->text_width(font_, l));
    return w;
}

double painter::string_height(std::string_view s) {
    if (!r_) return 0;
    if (font_ < 0) return 0;
    return r_->line_height(font_) * static_cast<double>(lines_of(s, -1).size());
}

void painter::rectangle(double x1, double y1, double x2, double y2, bool outline) {
    rectangle_colour(x1, y1, x2, y2, colour_, alpha_, outline);
}

void painter::rectangle_colour(double x1, double y1, double x2, double y2, platform::rgb c,
                               double alpha, bool outline) {
    if (!r_) return;
    ++calls_;
    // Corners may come in any order; the renderer gets the smaller coordinates first.
    r_->draw_rect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c, alpha,
                  outline);
}

void painter::circle(double x, double y, double r, bool outline) {
    if (!r_) return;
    ++calls_;
    r_->draw_circle(x, y, r, colour_, alpha_, outline);
}

void painter::triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3,
                              platform::rgb c1, platform::rgb c2, platform::rgb c3, double alpha) {
    if (!r_) return;
    ++calls_;
    r_->draw_triangle(x1, y1, x2, y2, x3, y3, c1, c2, c3, alpha);
}

void painter::line(double x1, double y1, double x2, double y2, double width) {
    if (!r_) return;
    ++calls_;
    r_->draw_line(x1, y1, x2, y2, width, colour_, alpha_);
}

void painter::set_blend(platform::blend_mode m) {
    if (!r_) return;
    r_->set_blend(m);
}

int painter::surface_create(double w, double h) {
    if (!r_) return -1;
    return r_->surface_create(w, h);
}
// The gate for the other calls that take a surface number: it covers a missing renderer, the -1 of
// a failed create and a surface that has gone since.
bool painter::surface_exists(int s) const {
    return r_ && s >= 0 && r_->surface_exists(s);
}
void painter::surface_free(int s) {
    if (surface_exists(s)) r_->surface_free(s);
}
void painter::surface_set_target(int s) {
    if (!surface_exists(s)) return;
    // Saved before the switch, on a stack, so that targets set inside one another unwind in
    // reverse order.
    saved_.push_back(r_->transform());
    r_->surface_set_target(s);
}
void painter::surface_reset_target() {
    if (!r_) return;
    r_->surface_reset_target();
    // With nothing saved, the renderer's transform is left alone.
    if (!saved_.empty()) {
        r_->set_transform(saved_.back());
        saved_.pop_back();
    }
}
void painter::clear(platform::rgb c, double alpha) {
    if (!r_) return;
    r_->clear(c, alpha);
}
void painter::surface(int s, double x, double y, double xscale, double yscale, double alpha) {
    if (!surface_exists(s)) return;
    ++calls_;
    r_->draw_surface(s, x, y, xscale, yscale, alpha);
}
bool painter::surface_save_png(int s, const std::string& path) {
    return surface_exists(s) && r_->surface_save_png(s, path);
}

}  // namespace engine
