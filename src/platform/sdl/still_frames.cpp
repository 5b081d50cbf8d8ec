/*
 * Records a frame's output calls as plain `call` records and decides at `end_frame` whether the
 * wrapped renderer has to see them. Each drawing method either appends to `now_` or forwards
 * directly, depending on `keeping()`; `replay` later turns records back into renderer calls. If
 * `now_` equals `shown_`, the renderer only idles; otherwise the list is replayed, presented and
 * becomes `shown_`. Redirecting output to an off-screen picture ends the recording for that frame.
 * The layout of `a`, `b`, `c` and `d` is an agreement between each recording method and its case
 * in `replay`, so the two must change together.
 */
#include "platform/sdl/still_frames.h"

namespace platform::sdl {

namespace {

// The slot order must match `get_transform`. The port fields are ints stored as doubles, which
// hold every 32-bit int exactly, so the round trip loses nothing.
void put_transform(double* d, const view_transform& t) {
    d[0] = t.origin_x;
    d[1] = t.origin_y;
    d[2] = t.scale_x;
    d[3] = t.scale_y;
    d[4] = t.port_x;
    d[5] = t.port_y;
    d[6] = t.port_w;
    d[7] = t.port_h;
}

view_transform get_transform(const double* d) {
    view_transform t;
    t.origin_x = d[0];
    t.origin_y = d[1];
    t.scale_x = d[2];
    t.scale_y = d[3];
    t.port_x = static_cast<int>(d[4]);
    t.port_y = static_cast<int>(d[5]);
    t.port_w = static_cast<int>(d[6]);
    t.port_h = static_cast<int>(d[7]);
    return t;
}

}  // namespace

// A negative handle, or one beyond the table, reads as version 0, the same value a new slot starts
// with.
long still_frames::version_of(int s) const {
    return s >= 0 && static_cast<std::size_t>(s) < picture_versions_.size()
               ? picture_versions_[static_cast<std::size_t>(s)]
               : 0;
}

// Grows the table on demand: touching handle 3 on an empty table makes four slots of 0, then
// raises the last to 1. Versions only go up, so a handle that is freed and handed out again does
// not return to an earlier count.
void still_frames::touch_picture(int s) {
    if (s < 0) return;
    if (static_cast<std::size_t>(s) >= picture_versions_.size())
        picture_versions_.resize(static_cast<std::size_t>(s) + 1, 0);
    ++picture_versions_[static_cast<std::size_t>(s)];
}

// Starts a new list with the clear colour as its first record, so a change of background alone
// makes the frame differ. The renderer itself hears nothing until the list is replayed.
void still_frames::begin_frame(rgb clear_colour) {
    in_frame_ = true;
    keeping_ = true;
    target_ = 0;
    now_.clear();
    call c{op::begin};
    c.c[0] = clear_colour;
    keep(c);
    transform_ = {};
}

// `keeping_` goes false for the rest of the frame, so a second call does nothing and no record is
// drawn twice. Replaying also brings the renderer's transform and blend mode up to where the
// caller believes they are before later calls go straight to it.
void still_frames::draw_through() {
    if (!keeping_) return;
    keeping_ = false;
    for (const call& c : now_.calls)
        replay(c);
}

// Does nothing without a matching `begin_frame`. There are three ways out: a frame already drawn
// through is just presented, an unchanged one is skipped, and any other is replayed and presented.
void still_frames::end_frame() {
    if (!in_frame_) return;
    in_frame_ = false;
    if (!keeping_) {
        // Drawn through: the list is not the whole frame, so the next one is drawn too.
        r_.end_frame();
        ++presented_;
        // `now_` stops at the point of drawing through, so it cannot stand for what is on screen.
        // Forcing the next frame keeps a later list from being matched against an incomplete one.
        invalidated_ = true;
        shown_.clear();
        return;
    }
    // The comparison covers every argument, the text and the order of calls. A NaN argument never
    // equals itself, so such a frame is drawn rather than skipped.
    if (!invalidated_ && now_ == shown_) {
        ++skipped_;
        r_.idle();
        return;
    }
    for (const call& c : now_.calls)
        replay(c);
    r_.end_frame();
    ++presented_;
    invalidated_ = false;
    // Swapping instead of copying hands the old list's storage to the next frame, where
    // `begin_frame` clears it.
    std::swap(shown_, now_);
}

// Reads text out of `now_`, so it must run before the list is swapped away or cleared.
void still_frames::replay(const call& c) {
    switch (c.what) {
        case op::begin:
            r_.begin_frame(c.c[0]);
            break;
        case op::transform:
            r_.set_transform(get_transform(c.d));
            break;
        case op::blend:
            r_.set_blend(static_cast<blend_mode>(c.a));
            break;
        case op::texture:
            r_.draw_texture(c.a, c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.d[5], c.d[6], c.d[7],
                            c.d[8], c.c[0], c.d[9]);
            break;
        case op::texture_part:
            r_.draw_texture_part(c.a, c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.d[5], c.d[6],
                                 c.d[7], c.c[0], c.d[8]);
            break;
        case op::text:
            // Text is found by offset and length, not by pointer, because `now_.text` may move
            // while the frame is still appending to it. The low two bits of `b` are the horizontal
            // alignment and the rest the vertical: 9 gives 9 & 3 = 1 and 9 >> 2 = 2.
            r_.draw_text_line(c.a, std::string_view(now_.text).substr(c.text_at, c.text_size),
                              c.d[0], c.d[1], static_cast<halign>(c.b & 3),
                              static_cast<valign>(c.b >> 2), c.c[0], c.d[2], c.d[3], c.d[4],
                              c.d[5]);
            break;
        case op::text_outline:
            r_.draw_text_outline(c.a, std::string_view(now_.text).substr(c.text_at, c.text_size),
                                 c.d[0], c.d[1], static_cast<halign>(c.b & 3),
                                 static_cast<valign>(c.b >> 2), c.c[0], c.d[2], c.d[3], c.d[4],
                                 c.d[5], static_cast<int>(c.d[6]));
            break;
        case op::rect:
            r_.draw_rect(c.d[0], c.d[1], c.d[2], c.d[3], c.c[0], c.d[4], c.a != 0);
            break;
        case op::triangle:
            r_.draw_triangle(c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.d[5], c.c[0], c.c[1], c.c[2],
                             c.d[6]);
            break;
        case op::circle:
            r_.draw_circle(c.d[0], c.d[1], c.d[2], c.c[0], c.d[3], c.a != 0);
            break;
        case op::line:
            r_.draw_line(c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.c[0], c.d[5]);
            break;
        case op::clear:
            r_.clear(c.c[0], c.d[0]);
            break;
        case op::surface:
            r_.draw_surface(c.a, c.d[0], c.d[1], c.d[2], c.d[3], c.d[4]);
            break;
    }
}

void still_frames::set_transform(const view_transform& t) {
    if (!keeping()) {
        r_.set_transform(t);
        return;
    }
    transform_ = t;
    call c{op::transform};
    put_transform(c.d, t);
    keep(c);
}

// While calls are kept the renderer has not received the new transform yet, so the answer comes
// from the local copy.
view_transform still_frames::transform() const {
    return keeping() ? transform_ : r_.transform();
}

void still_frames::set_blend(blend_mode mode) {
    if (!keeping()) {
        r_.set_blend(mode);
        return;
    }
    call c{op::blend};
    c.a = static_cast<int>(mode);
    keep(c);
}

void still_frames::draw_texture(int texture, double x, double y, double w, double h, double ox,
                                double oy, double xscale, double yscale, double angle, rgb blend,
                                double alpha) {
    if (!keeping()) {
        r_.draw_texture(texture, x, y, w, h, ox, oy, xscale, yscale, angle, blend, alpha);
        return;
    }
    // Slots left out of the braces stay zero, so two records of the same call compare equal. Here
    // `d[8]` is the angle and `d[9]` the alpha, with the colour kept apart in `c[0]`.
    call c{op::texture, texture, 0, {x, y, w, h, ox, oy, xscale, yscale, angle, alpha}};
    c.c[0] = blend;
    keep(c);
}

void still_frames::draw_texture_part(int texture, double u0, double v0, double u1, double v1,
                                     double x, double y, double w, double h, rgb blend,
                                     double alpha) {
    if (!keeping()) {
        r_.draw_texture_part(texture, u0, v0, u1, v1, x, y, w, h, blend, alpha);
        return;
    }
    call c{op::texture_part, texture, 0, {u0, v0, u1, v1, x, y, w, h, alpha}};
    c.c[0] = blend;
    keep(c);
}

void still_frames::draw_text_line(int font, std::string_view line, double x, double y, halign h,
                                  valign v, rgb colour, double alpha, double xscale, double yscale,
                                  double angle) {
    if (!keeping()) {
        r_.draw_text_line(font, line, x, y, h, v, colour, alpha, xscale, yscale, angle);
        return;
    }
    // Packs both alignments into `b`: horizontal 1 and vertical 2 give 1 | 2 << 2 = 9. This needs
    // horizontal values below 4.
    call c{op::text,
           font,
           static_cast<int>(h) | static_cast<int>(v) << 2,
           {x, y, alpha, xscale, yscale, angle}};
    c.c[0] = colour;
    // The offset is taken before the append, so it points at the start of this line.
    c.text_at = now_.text.size();
    c.text_size = line.size();
    now_.text.append(line);
    keep(c);
}

void still_frames::draw_text_outline(int font, std::string_view line, double x, double y,
                                     halign h, valign v, rgb colour, double alpha, double xscale,
                                     double yscale, double angle, int thickness) {
    if (!keeping()) {
        r_.draw_text_outline(font, line, x, y, h, v, colour, alpha, xscale, yscale, angle,
                             thickness);
        return;
    }
    call c{op::text_outline,
           font,
           static_cast<int>(h) | static_cast<int>(v) << 2,
           {x, y, alpha, xscale, yscale, angle, static_cast<double>(thickness)}};
    c.c[0] = colour;
    c.text_at = now_.text.size();
    c.text_size = line.size();
    now_.text.append(line);
    keep(c);
}

void still_frames::draw_rect(double x1, double y1, double x2, double y2, rgb colour, double alpha,
                             bool outline) {
    if (!keeping()) {
        r_.draw_rect(x1, y1, x2, y2, colour, alpha, outline);
        return;
    }
    // `a` carries the outline flag here, not a handle; `replay` tests it against 0.
    call c{op::rect, outline ? 1 : 0, 0, {x1, y1, x2, y2, alpha}};
    c.c[0] = colour;
    keep(c);
}

void still_frames::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                                 rgb c1, rgb c2, rgb c3, double alpha) {
    if (!keeping()) {
        r_.draw_triangle(x1, y1, x2, y2, x3, y3, c1, c2, c3, alpha);
        return;
    }
    call c{op::triangle, 0, 0, {x1, y1, x2, y2, x3, y3, alpha}};
    c.c[0] = c1;
    c.c[1] = c2;
    c.c[2] = c3;
    keep(c);
}

void still_frames::draw_circle(double x, double y, double r, rgb colour, double alpha,
                               bool outline) {
    if (!keeping()) {
        r_.draw_circle(x, y, r, colour, alpha, outline);
        return;
    }
    call c{op::circle, outline ? 1 : 0, 0, {x, y, r, alpha}};
    c.c[0] = colour;
    keep(c);
}

void still_frames::draw_line(double x1, double y1, double x2, double y2, double width, rgb colour,
                             double alpha) {
    if (!keeping()) {
        r_.draw_line(x1, y1, x2, y2, width, colour, alpha);
        return;
    }
    call c{op::line, 0, 0, {x1, y1, x2, y2, width, alpha}};
    c.c[0] = colour;
    keep(c);
}

// The new handle is touched because it may reuse a number that an earlier frame showed with other
// contents.
int still_frames::surface_create(double w, double h) {
    const int s = r_.surface_create(w, h);
    touch_picture(s);
    return s;
}

// Freeing the current target puts drawing back on the output, so `target_` must not go on naming
// the freed picture.
void still_frames::surface_free(int s) {
    if (s == target_) target_ = 0;
    touch_picture(s);
    r_.surface_free(s);
}

// An unknown picture leaves the target and the recording as they were. From here on `keeping()` is
// false because `target_` is set, and it stays false after the reset if this happened inside a
// frame.
void still_frames::surface_set_target(int s) {
    if (!r_.surface_exists(s)) return;
    // What the frame drew so far must land before the picture changes under it.
    if (in_frame_) draw_through();
    touch_picture(s);
    target_ = s;
    r_.surface_set_target(s);
}

void still_frames::surface_reset_target() {
    target_ = 0;
    r_.surface_reset_target();
}

void still_frames::clear(rgb colour, double alpha) {
    // Clearing an off-screen picture changes its contents, so its version rises again beyond the
    // step made when it became the target.
    if (target_ != 0) touch_picture(target_);
    if (!keeping()) {
        r_.clear(colour, alpha);
        return;
    }
    call c{op::clear, 0, 0, {alpha}};
    c.c[0] = colour;
    keep(c);
}

// The version sits in `b`, which `replay` does not pass on; it serves the comparison only. Picture
// 3 shown at version 1 and then repainted is recorded with 2, and the lists differ.
void still_frames::draw_surface(int s, double x, double y, double xscale, double yscale,
                                double alpha) {
    if (!keeping()) {
        r_.draw_surface(s, x, y, xscale, yscale, alpha);
        return;
    }
    // The picture's version makes a repainted picture a different call.
    call c{op::surface, s, static_cast<int>(version_of(s)), {x, y, xscale, yscale, alpha}};
    keep(c);
}

bool still_frames::screenshot_png(const std::string& path) {
    invalidated_ = true;  // the window's renderer reads it at the end of a drawn frame
    return r_.screenshot_png(path);
}

// The list in `shown_` no longer proves anything about the screen, so the next frame has to be
// drawn even if it is identical.
void still_frames::device_lost() {
    invalidated_ = true;
    target_ = 0;
    r_.device_lost();
}

}  // namespace platform::sdl
