// Collision shapes with no picture of their own. Each gets a faint disc so the gallery can
// show how far it reaches.
#include <string>

#include "art/images/effects_draw.h"
#include "art/images/effects_images.h"

namespace art::fx {

namespace {

std::string faint_disc(double w, double h, colour c) {
    svg s(w, h);
    s.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, with_opacity(fill(c), 0.18));
    s.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, with_opacity(line(c, 1.5), 0.7));
    s.path("M" + num(w / 2 - 3) + "," + num(h / 2) + " L" + num(w / 2 + 3) + "," + num(h / 2) +
               " M" + num(w / 2) + "," + num(h / 2 - 3) + " L" + num(w / 2) + "," + num(h / 2 + 3),
           with_opacity(line(c, 1), 0.7));
    return s.str();
}

void disc_mask(engine::image_bank& bank, std::string name, double w, double h, colour c) {
    add_centred(bank, std::move(name), 1, w, h, oval(0, 0, w, h),
                [w, h, c](int) { return faint_disc(w, h, c); });
}

}  // namespace

void add_masks(engine::image_bank& bank) {
    // The head's own shape: its skull without the parting jaws, so an open mouth never
    // reaches further than a closed one.
    disc_mask(bank, "spr_mask_worm_small", 40, 36, rgb(0xffe040));
    for (int i = 0; i < 3; ++i) {
        const double d = worm_mask_diameter[i];
        disc_mask(bank, "spr_mask_worm" + std::to_string(i + 1), d, d, rgb(0xff8a3a));
    }
    for (int i = 0; i < power_mask_count; ++i) {
        const double d = power_mask_diameter[i];
        disc_mask(bank, "spr_mask_power" + std::to_string(i + 1), d, d, rgb(0xff4a3a));
    }
}

}  // namespace art::fx
