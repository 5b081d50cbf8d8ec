/*
 * Draws the panels and buttons of the tutorial and the control choice as SVG text and registers
 * them with an image bank. Each drawing function builds a fresh svg, hands it to the shared ui
 * pieces and returns its text, so calls share no state. The rows of screen_table tie a name, frame
 * count, size and origin to such a function, and add_tutorial_images registers those rows before
 * the picture images.
 */
#include <string>

#include "art/images/tutorial_images.h"
#include "art/images/ui_draw.h"
#include "art/palette.h"

namespace art {

namespace {

// The tutorial panel fits between the run's HUD (the first run shows it over the field) and
// the first run's Start button.
constexpr double panel_w = 520, panel_h = 352;
constexpr double choice_w = 420, choice_h = 440;
constexpr double choice_button_w = 180, choice_button_h = 104;

std::string tutorial_panel(int) {
    svg s(panel_w, panel_h);
    ui::panel_body(s, 0, 0, panel_w, panel_h);
    ui::panel_header(s, 24, 20, panel_w - 48, 44);
    return s.str();
}

std::string choice_panel(int) {
    svg s(choice_w, choice_h);
    ui::panel_body(s, 0, 0, choice_w, choice_h);
    ui::panel_header(s, 24, 20, choice_w - 48, 78);
    return s.str();
}

constexpr ui::button_look choice_look{rgb(0x7fc8ee), 16, 6};

std::string choice_button(int frame) {
    svg s(choice_button_w, choice_button_h);
    // Frame 1 is the pressed look; the other frame stands raised on its lip.
    ui::button_body(s, 0, 0, choice_button_w, choice_button_h, choice_look, frame == 1);
    return s.str();
}

// The stick button carries its picture: a pad with the knob pushed up and right.
std::string choice_stick(int frame) {
    svg s(choice_button_w, choice_button_h);
    // The pad is placed from the returned top, so it sinks together with the body when pressed.
    const double top =
        ui::button_body(s, 0, 0, choice_button_w, choice_button_h, choice_look, frame == 1);
    const double cx = choice_button_w / 2, cy = top + 46;
    s.circle(cx, cy, 36, {ink.hex(), ink.hex(), 2.5, 0.35});
    s.circle(cx, cy, 36, line(ink, 2.5));
    s.circle(cx, cy, 26, with_opacity(line(highlight, 1.5), 0.45));
    const std::string grad = s.radial(
        cx + 4, cy - 12, 24, {{0, ui_button.shade(1.45)}, {0.5, ui_button}, {1, ui_button_dark}});
    // The offset is about 12.8 long, so with radius 18 the knob reaches 30.8 and stays inside the
    // pad's 36.
    s.circle(cx + 10, cy - 8, 18, fill_url(grad));
    s.ellipse(cx + 5, cy - 16, 7, 3, with_opacity(fill(highlight), 0.55));
    return s.str();
}

// The origin is half of each size, which centres every image on its position.
constexpr ui::image_def screen_table[] = {
    {"spr_tutorial_panel", 1, panel_w, panel_h, panel_w / 2, panel_h / 2, tutorial_panel},
    {"spr_whichcontrol_panel", 1, choice_w, choice_h, choice_w / 2, choice_h / 2, choice_panel},
    {"spr_whichcontrol_button", 2, choice_button_w, choice_button_h, choice_button_w / 2,
     choice_button_h / 2, choice_button},
    {"spr_whichcontrol_stick", 2, choice_button_w, choice_button_h, choice_button_w / 2,
     choice_button_h / 2, choice_stick},
};

}  // namespace

namespace tutorial_art {
void add_screen_images(engine::image_bank& bank) {
    ui::add_images(bank, screen_table);
}
}  // namespace tutorial_art

void add_tutorial_images(engine::image_bank& bank) {
    tutorial_art::add_screen_images(bank);
    tutorial_art::add_picture_images(bank);
}

}  // namespace art
