/*
 * Draws the body parts that side-view walkers share, placed by one of four walking poses. pose_of
 * turns a frame number into foot offsets, lifts, bob and arm swing, and the part functions read
 * that pose, so body, head and limbs stay in step. They keep no state and only add shapes to the
 * svg they are given. Later shapes cover earlier ones, so the caller decides the depth by the
 * order of its calls: far arm before the torso, eye after the head, near arm last.
 */
#include "art/images/world_rig.h"

#include <array>

namespace art::world::rig {

// Frames past 3 wrap round, but frame must not be negative, as the remainder would become a huge
// index.
pose pose_of(int frame) {
    constexpr std::array<pose, 4> poses = {{
        {-2.5, 2.5, 0, 0, 0, 0},
        {-6, 6, 0, 0, 1, 1},
        {-1, 1.5, 2.5, 0, 0, 0},
        {6, -6, 0, 0, 1, -1},
    }};
    return poses[static_cast<std::size_t>(frame % 4)];
}

void limb(svg& s, std::string_view d, double w, colour c) {
    s.path(d, line(ink, w + 2 * thin));
    s.path(d, line(c, w));
}

void legs(svg& s, const pose& p, const legs_look& look) {
    const double hip_y = 29 + p.bob;
    struct one {
        double hip_x, foot, lift;
        double tone;
    };
    const std::array<one, 2> both = {
        {{14.5, p.back_foot, p.back_lift, 0.8}, {17.5, p.front_foot, p.front_lift, 1.0}}};
    for (const one& l : both) {
        const double fx = 16 + l.foot, fy = 40.5 - l.lift;
        // The knee is the midpoint of hip and foot pushed 0.8 forward, so the leg bends the way it
        // walks.
        const double kx = (l.hip_x + fx) / 2 + 0.8, ky = (hip_y + fy) / 2;
        pen d;
        d.move(l.hip_x, hip_y).line(kx, ky).line(fx, fy);
        const colour shin = look.bare ? look.skin : look.trousers;
        limb(s, d, 4.2, shin.shade(l.tone));
        if (!look.bare) {
            pen thigh;
            thigh.move(l.hip_x, hip_y).line(kx, ky);
            s.path(thigh, line(look.trousers.shade(l.tone), 4.2));
        }
        s.ellipse(fx + 1.6, fy + 1.3, 3.6, 2.1, fill_ink(look.shoes.shade(l.tone), thin));
    }
}

void torso(svg& s, const pose& p, colour c, double flare, double hem) {
    const double b = p.bob;
    pen t;
    t.move(10.5, 21.5 + b).quad(11, 17.5 + b, 16, 17.5 + b).quad(21, 17.5 + b, 21.5, 21.5 + b);
    t.line(21.5 + flare, hem + b).quad(16, hem + 1.8 + b, 10.5 - flare, hem + b).close();
    shaded_path(s, t, 10 - flare, 17 + b, 22 + flare, hem + 2 + b, c, thin);
}

// The arms swing in opposition: with swing 1 the near hand is at x 17 + 4.5 = 21.5 and the far one
// at 14 - 4.5 = 9.5.
void swing_arm(svg& s, const pose& p, colour sleeve, colour hand, bool back) {
    const double sw = back ? -p.swing : p.swing;
    const double sx = back ? 14 : 17, sy = 20 + p.bob;
    const double hx = sx + sw * 4.5, hy = sy + 9.5;
    pen d;
    d.move(sx, sy).quad(sx + sw * 2 + 0.5, sy + 5, hx, hy);
    const double tone = back ? 0.8 : 1.0;
    limb(s, d, 3.6, sleeve.shade(tone));
    s.circle(hx, hy + 0.6, 2.1, fill_ink(hand.shade(tone), 1.1));
}

void head(svg& s, const pose& p, colour skin, double r) {
    const double cx = 16.5, cy = 10.5 + p.bob;
    s.path(pen()
               .move(cx + r - 0.8, cy - 0.5)
               .quad(cx + r + 2.2, cy + 1.2, cx + r - 0.5, cy + 2.6)
               .str(),
           fill_ink(skin, 1.1));  // nose
    s.circle(cx, cy, r, fill_url(body_gradient(s, cx - r, cy - r, cx + r, cy + r, skin), thin));
    s.ellipse(cx - 2.4, cy - 3, 2.2, 1.2, with_opacity(fill(highlight), 0.5));
}

void eye(svg& s, const pose& p, double dx, double dy) {
    s.ellipse(16.5 + dx, 10 + p.bob + dy, 1.05, 1.4, fill(ink));
}

}  // namespace art::world::rig
