/*
 * Draws the tunnel behind the head as circles stamped into two half-scale surfaces, one for each
 * half of the room's width. Each begin_step stamps the stored position and then takes over the
 * head's new one, and draw() stretches the surfaces back to room size. After 600 frames a track
 * creates a successor of the other type and fades out, still painting, so the two types take turns
 * and old tunnels disappear gradually.
 */
#include "game/run/wormtrack.h"

#include "engine/numbers.h"
#include "game/run/player.h"
#include "game/run/run_depth.h"

namespace borvash {

namespace {
// Over the ground strip, under the worm and everything else.
constexpr double track_depth = run_depth::ground - 100;
constexpr double frames_shown = 10 * 60;
constexpr double fade_step = 0.001;
}  // namespace

void track_base::create() {
    depth = track_depth;
    width = G().room_width();
    height = 500;
    t_y = G().room_height() - height;
    scale = 0.5;
    timer = frames_shown;
    alpha = 0.3;
    ensure_surfaces();
}

void track_base::ensure_surfaces() {
    engine::painter& p = G().draw();
    const double w = width / 2 * scale, h = height * scale;
    for (int* s : {&sur1, &sur2}) {
        if (p.surface_exists(*s)) continue;
        // A picture the platform threw away starts over, empty.
        *s = p.surface_create(w, h);
        // If creation failed, the next begin_step tries again, and paint() skips the missing
        // surface until then.
        if (!p.surface_exists(*s)) continue;
        p.surface_set_target(*s);
        p.clear(platform::c_black, 0);
        p.surface_reset_target();
    }
}

// In a room 2000 wide, px 1000 lies on the seam and gives 500 in half 0 and 0 in half 1. With a
// brush radius under 500, px 1500 gives only 250 in half 1.
int track_base::stamps(double px, double py, stamp out[2]) const {
    const double half = width / 2;
    const double yy = (py - t_y) * scale;
    int n = 0;
    // A circle that reaches over the middle goes into both halves, so the tunnel has no seam.
    if (px <= half + brush_radius) out[n++] = {0, px * scale, yy};
    if (px >= half - brush_radius) out[n++] = {1, (px - half) * scale, yy};
    return n;
}

void track_base::paint(int surface, double sx, double sy) {
    engine::painter& p = G().draw();
    if (!p.surface_exists(surface)) return;
    p.surface_set_target(surface);
    const int brush = G().image("spr_track_circle");
    if (brush >= 0) {
        const double size = G().images()[brush].width;
        const double k = size > 0 ? 2 * brush_radius * scale / size : scale;
        p.sprite_ext(brush, 0, sx, sy, k, k, 0, platform::c_white, 1);
    } else {
        // The painter is shared with other drawing, so its colour and alpha are put back
        // afterwards.
        const platform::rgb c = p.colour();
        const double a = p.alpha();
        p.set_colour(platform::c_black);
        p.set_alpha(1);
        p.circle(sx, sy, brush_radius * scale, false);
        p.set_colour(c);
        p.set_alpha(a);
    }
    p.surface_reset_target();
}

void track_base::begin_step() {
    ensure_surfaces();
    stamp s[2];
    const int n = stamps(x, y, s);
    for (int i = 0; i < n; ++i)
        paint(s[i].half == 0 ? sur1 : sur2, s[i].px, s[i].py);

    // Painting before moving leaves the head's position of the last frame.
    if (const player* h = G().first<player>()) {
        x = h->x;
        y = h->y;
    }

    // From 0.3 at 0.001 a frame the fade takes about 300 frames, less than the successor's 600, so
    // this track is gone before its own type is wanted again.
    if (engine::eq(timer, 0)) {
        hand_over();
        alpha -= fade_step;
        if (!engine::gt(alpha, 0)) remove();
    } else {
        timer -= 1;
    }
}

void track_base::draw() {
    engine::painter& p = G().draw();
    const double k = 1 / scale;
    p.surface(sur1, 0, t_y, k, k, alpha);
    p.surface(sur2, width / 2, t_y, k, k, alpha);
}

void track_base::free_surfaces() {
    engine::painter& p = G().draw();
    p.surface_free(sur1);
    p.surface_free(sur2);
    sur1 = sur2 = -1;
}

void track_base::destroyed() {
    free_surfaces();
}

void track_base::room_end() {
    free_surfaces();
}

void wormtrack::hand_over() {
    // This runs on each frame of the fade, and the check keeps it to one successor. The types must
    // differ, because the fading track would itself satisfy a check for its own type.
    if (!G().exists<wormtrack2>()) G().create<wormtrack2>(x, y);
}

void wormtrack2::hand_over() {
    if (!G().exists<wormtrack>()) G().create<wormtrack>(x, y);
}

}  // namespace borvash
