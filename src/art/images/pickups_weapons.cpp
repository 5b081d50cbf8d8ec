// The worm's own weapons: its glowing bullet, the homing rocket and the launcher pod that
// rides on its back. All face right; the pod is symmetric because its segment may be flipped.
#include "art/images/effects_draw.h"

namespace art::fx {

namespace {

std::string player_bullet() {
    svg s(16, 10);
    const std::string glow = s.radial(10, 5, 6, {{0, rgb(0xfff6a0)}, {1, rgb(0xff9a20)}}, {0.9, 0});
    s.circle(10, 5, 6, {glow, "none", 0, 1});
    const std::string tail = s.linear(0, 0, 10, 0, {{0, rgb(0xff7a1a)}, {1, rgb(0xffe060)}});
    // The tail ends in a flat cut at x 10. The ellipse drawn next spans x 6.5 to 14.5 and covers
    // that cut, so the tail has to come before it.
    s.path("M0.5,5 Q6,2.2 10,2.4 L10,7.6 Q6,7.8 0.5,5 Z", {tail, "none", 0, 0.75});
    s.ellipse(10.5, 5, 4, 2.6, fill(rgb(0xfff2a8)));
    s.ellipse(11, 4.6, 2.4, 1.4, fill(highlight));
    return s.str();
}

std::string rocket() {
    svg s(24, 10);
    const colour red = rgb(0xe8443a);
    // One fin per pass, mirrored about the centre line y 5: sg -1 puts its outer tip at y 0.4, sg
    // 1 at y 9.6. The hull comes later and hides the fin roots.
    for (double sg : {-1.0, 1.0})
        s.polygon({{4, 5 + sg * 2}, {1, 5 + sg * 4.6}, {8.5, 5 + sg * 2}}, fill_ink(red, 1));
    s.rect(2.2, 3.6, 3, 2.8, fill_ink(rgb(0x4a444c), 1), 0.8);
    s.rect(4.5, 2.8, 14, 4.4,
           fill_url(
               s.linear(0, 2.8, 0, 7.2, {{0, highlight}, {0.5, rgb(0xd8e0e6)}, {1, rgb(0x8a96a0)}}),
               1.2),
           1.2);
    // The nose starts at x 18, half a unit inside the hull's end at 18.5, so no gap can show at
    // the joint.
    s.path("M18,2.8 Q22,3.4 23.3,5 Q22,6.6 18,7.2 Z", fill_ink(red, 1.2));
    s.rect(10, 2.8, 1.6, 4.4, fill(red));
    shine(s, 10, 3.8, 4, 0.5, 0.7);
    return s.str();
}

std::string rocket_launcher() {
    svg s(28, 20);
    const colour olive = rgb(0x6b7a3a), metal = rgb(0x68747c);
    s.rect(8, 3, 10, 14, fill_ink(metal, 1.2), 2);
    // Two tubes 6 high, starting at y 2.5 and 11.5. Their centres, 5.5 and 14.5, lie evenly about
    // y 10, so a vertical flip keeps the outline.
    for (double y : {2.5, 11.5}) {
        s.rect(2, y, 23, 6, fill_url(lit(s, 2, y, 2, y + 6, olive), 1.5), 3);
        s.ellipse(24.5, y + 3, 1.6, 2.6, fill_ink(rgb(0x2a2230), 1));
        s.polygon({{25, y + 1.6}, {27.5, y + 3}, {25, y + 4.4}}, fill_ink(rgb(0xe8443a), 0.8));
        shine(s, 10, y + 1.6, 6, 0.6, 0.55);
    }
    s.rect(4, 9, 4, 2, fill(rgb(0xffc93c)));
    return s.str();
}

}  // namespace

void add_worm_weapons(engine::image_bank& bank) {
    // The mask starts at x 5, which leaves the thin end of the tail out of collisions.
    add_centred(bank, "spr_playerbullet", 1, 16, 10, oval(5, 1, 16, 9),
                [](int) { return player_bullet(); });
    add_centred(bank, "spr_rocket", 1, 24, 10, box(1, 2, 23.5, 8), [](int) { return rocket(); });
    add_centred(bank, "spr_rocket_launcher", 1, 28, 20, box(2, 2, 27, 18),
                [](int) { return rocket_launcher(); });
}

}  // namespace art::fx
