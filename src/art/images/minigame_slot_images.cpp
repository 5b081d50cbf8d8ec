/*
 * Draws the pictures of a slot machine screen as SVG text and registers them in an image bank.
 * Each draw function takes a frame number, opens a canvas of fixed size, paints from back to front
 * and returns the finished string; pictures with a single frame ignore the number. add_slot_images
 * is the entry point and ties a name, frame count, size, origin and mask to the function that
 * draws them. The sizes given there repeat the canvas sizes inside the functions, so the two have
 * to change together.
 */
#include "art/images/minigame_slot_images.h"

#include <string>

#include "art/images/ui_draw.h"
#include "art/images/world_draw.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace world;

constexpr double tile = 240;
// The strips are 64 and 80 tall, so the three stacked make 64 + 336 + 80 = 480.
constexpr double wall_h = 336;  // between the top and the bottom strip
constexpr colour velvet = rgb(0x8a1c3a), velvet_deep = rgb(0x4a0c22);
constexpr colour wood = rgb(0x5a2e1a), wood_dark = rgb(0x321810);
constexpr colour cabinet = rgb(0xd0342e);
constexpr colour plate_cream = rgb(0xfff8e6);

// y is the middle of a 6-unit band, so the trim lies flush with an edge when y is 3 units inside
// it: 61 fills 58 to 64 on the top strip, and 3 fills 0 to 6 on the bottom one.
void gold_trim(svg& s, double y) {
    s.rect(0, y - 3, tile, 6, fill(gold_dark));
    s.rect(0, y - 3, tile, 2, with_opacity(fill(highlight), 0.5));
}

// Deep red velvet with a diamond quilt; the studs sit on the tile's edges so it tiles.
std::string slot_wall(int) {
    svg s(tile, wall_h);
    s.rect(0, 0, tile, wall_h, paint(vertical_gradient(s, 0, wall_h, velvet, velvet_deep)));
    constexpr double cell = 60;
    for (double x = 0; x <= tile; x += cell)
        s.path("M" + num(x) + " 0L" + num(x + wall_h) + " " + num(wall_h) + "M" + num(x) + " 0L" +
                   num(x - wall_h) + " " + num(wall_h),
               with_opacity(line(ink, 2), 0.25));
    for (double x = 0; x <= tile; x += cell)
        for (double y = 0; y <= wall_h; y += cell) {
            // Odd rows shift by half a cell: the row at y = 60 has studs at 30, 90, 150 and 210,
            // and its last one would land on 270, past the tile, so it is dropped. Even rows keep
            // a stud on both 0 and 240, whose halves meet when tiles stand side by side.
            const double sx = x + (static_cast<int>(y / cell) % 2 ? cell / 2 : 0);
            if (sx > tile) continue;
            s.circle(sx, y, 3, fill_ink(gold, 1));
        }
    return s.str();
}

std::string slot_strip_top(int) {
    svg s(tile, 64);
    s.rect(0, 0, tile, 64, paint(vertical_gradient(s, 0, 64, wood.shade(1.2), wood_dark)));
    // The path spells out 240, the value of tile, so a new tile width needs a change here too.
    s.path("M0 20H240M0 42H240", with_opacity(line(ink, 1.5), 0.25));
    gold_trim(s, 61);
    return s.str();
}

std::string slot_strip_bottom(int) {
    svg s(tile, 80);
    s.rect(0, 0, tile, 80, paint(vertical_gradient(s, 0, 80, wood, wood_dark)));
    // Three panels, at 6 to 74, 86 to 154 and 166 to 234. The gap of 12 between them also holds
    // across the join of two tiles, with 6 from each.
    for (double x = 0; x < tile; x += 80)
        s.rect(x + 6, 14, 68, 58, with_opacity(fill(ink), 0.2), 8);
    gold_trim(s, 3);
    return s.str();
}

// The cabinet: a red body with a gold frame round the reel window and a row of bulbs along
// the top arch, which blink in turn over two frames.
std::string slot_machine(int frame) {
    constexpr double w = 520, h = 300;
    svg s(w, h);
    s.rect(10, h - 22, w - 20, 20, with_opacity(fill(ink), 0.3), 10);
    s.path("M12 290V70Q12 14 68 14H452Q508 14 508 70V290Z",
           fill_url(body_gradient(s, 12, 14, 508, 290, cabinet), heavy));
    s.path("M30 276V78Q30 32 76 32H444Q490 32 490 78V276Z", with_opacity(line(highlight, 2), 0.25));
    for (int i = 0; i < 13; ++i) {
        const double bx = 70 + i * 31.7;
        // Frame 0 lights bulbs 0, 2, 4 and so on to 12, seven in all; frame 1 lights the six
        // between them.
        const bool lit = (i + frame) % 2 == 0;
        s.circle(bx, 24, 6.5, fill_ink(lit ? rgb(0xfff3a0) : gold_dark, 1.5));
        if (lit) s.circle(bx - 2, 22, 2, with_opacity(fill(highlight), 0.8));
    }
    // The reel window: a gold frame, a dark inside the plates stand in.
    s.rect(26, 62, w - 52, 196, fill_url(body_gradient(s, 26, 62, w - 26, 258, gold), bold), 20);
    // The opening runs from y 74 to 246, so its middle is 160, ten below the origin the cabinet is
    // registered with. A reel plate 166 tall centred there leaves 3 units free above and below.
    s.rect(38, 74, w - 76, 172, fill_ink(rgb(0x2a1420), bold), 14);
    s.rect(44, 78, w - 88, 10, with_opacity(fill(highlight), 0.12), 5);
    // The win line across the middle.
    for (double side : {34.0, w - 34.0})
        s.polygon({{side, 152}, {side + (side < w / 2 ? 10 : -10), 160}, {side, 168}},
                  fill_ink(rgb(0xffe04a), 1.5));
    s.rect(40, 266, w - 80, 18, fill_ink(cabinet.shade(0.75), 1.5), 8);
    return s.str();
}

// A reel plate curved like a drum: bright in the middle, shaded toward its top and bottom.
// Frame 1 is the turning reel, streaked.
std::string slot_reel(int frame) {
    constexpr double w = 140, h = 166;
    svg s(w, h);
    const std::string drum = s.linear(0, 0, 0, h,
                                      {{0, plate_cream.shade(0.55)},
                                       {0.25, plate_cream.shade(0.95)},
                                       {0.5, plate_cream},
                                       {0.75, plate_cream.shade(0.95)},
                                       {1, plate_cream.shade(0.55)}});
    s.rect(1.5, 1.5, w - 3, h - 3, fill_url(drum, 1.5), 10);
    if (frame == 1)
        for (double x : {24.0, 48.0, 70.0, 94.0, 116.0})
            s.path("M" + num(x) + " 12V" + num(h - 12), with_opacity(line(ink, 3), 0.12));
    s.rect(8, 6, w - 16, 6, with_opacity(fill(highlight), 0.5), 3);
    return s.str();
}

// Frame 0 is the red button, frame 1 the same red with the last flag of button_body set, and frame
// 2 is grey with that flag off.
std::string slot_spin(int frame) {
    svg s(200, 64);
    const colour c = frame == 2 ? rgb(0x8a8a8a) : rgb(0xe8443a);
    ui::button_body(s, 0, 0, 200, 64, {c, 20, 6}, frame == 1);
    return s.str();
}

// Uses the flag as slot_spin does but has no grey frame, hence two registered frames and not
// three.
std::string slot_bet(int frame) {
    svg s(150, 60);
    ui::button_body(s, 0, 0, 150, 60, {rgb(0x2f8ae0), 14, 6}, frame == 1);
    return s.str();
}

// The prize list: the game's cream panel with a heading band for the two columns.
std::string slot_price(int) {
    constexpr double w = 300, h = 220;
    svg s(w, h);
    ui::panel_body(s, 0, 0, w, h, 18, 8);
    s.rect(14, 14, w - 28, h - 28, fill(rgb(0x6a2a3a)), 10);
    // The divider sits at half the width and stops at 136, 70 units above the band's lower edge at
    // 206, so only the upper part is split into columns.
    s.path("M150 24V136", with_opacity(line(highlight, 1.5), 0.25));
    return s.str();
}

std::string slot_confetti(int) {
    svg s(12, 8);
    s.rect(0.5, 0.5, 11, 7, fill(highlight), 1.5);
    s.rect(0.5, 4.5, 11, 3, with_opacity(fill(ink), 0.2), 1.5);
    return s.str();
}

}  // namespace

void add_slot_images(engine::image_bank& bank) {
    // The wall and the strips have their origin in the top left corner, so they can be laid edge
    // to edge by their sizes. The pictures after them have it in the middle, such as 260, 150 for
    // the 520 x 300 cabinet.
    add_image(bank, "spr_slotmachine_wall", 1, tile, wall_h, 0, 0, box(0, 0, tile, wall_h),
              slot_wall);
    add_image(bank, "spr_slotmachine_strip_top", 1, tile, 64, 0, 0, box(0, 0, tile, 64),
              slot_strip_top);
    add_image(bank, "spr_slotmachine_strip_bottom", 1, tile, 80, 0, 0, box(0, 0, tile, 80),
              slot_strip_bottom);
    add_image(bank, "spr_slotmachine_machine", 2, 520, 300, 260, 150, box(0, 0, 520, 300),
              slot_machine);
    add_image(bank, "spr_slotmachine_reel", 2, 140, 166, 70, 83, box(0, 0, 140, 166), slot_reel);
    // Seven frames: the six symbols plus frame 6, which slot_symbol's default case draws as the
    // blank.
    add_image(bank, "spr_slotmachine_symbols", 7, 96, 96, 48, 48, box(0, 0, 96, 96), slot_symbol);
    add_image(bank, "spr_slotmachine_spin", 3, 200, 64, 100, 32, box(0, 0, 200, 64), slot_spin);
    add_image(bank, "spr_slotmachine_bet", 2, 150, 60, 75, 30, box(0, 0, 150, 60), slot_bet);
    add_image(bank, "spr_slotmachine_price", 1, 300, 220, 150, 110, box(0, 0, 300, 220),
              slot_price);
    add_image(bank, "spr_slotmachine_confetti", 1, 12, 8, 6, 4, box(0, 0, 12, 8), slot_confetti);
}

}  // namespace art
