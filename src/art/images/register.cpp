/*
 * Fills one engine::image record, sets its origin to half the width and height, and moves it with
 * its draw callback into the bank.
 */
#include "art/images/register.h"

#include <utility>

namespace art {

void add_centred(engine::image_bank& bank, std::string name, int frames, double w, double h,
                 engine::shape mask, std::function<std::string(int)> draw) {
    engine::image img;
    img.name = std::move(name);
    img.frames = frames;
    img.width = w;
    img.height = h;
    img.origin_x = w / 2;
    img.origin_y = h / 2;
    img.mask = mask;
    img.svg = std::move(draw);
    bank.add(std::move(img));
}

}  // namespace art
