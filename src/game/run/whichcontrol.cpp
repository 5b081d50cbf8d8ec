#include "game/run/whichcontrol.h"

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/text_outline.h"
#include "game/run/analog.h"
#include "game/run/firsttut.h"
#include "game/run/run_depth.h"
#include "game/run/touch_keys.h"

namespace borvash {

namespace {

constexpr platform::rgb text_brown{74, 48, 30};
constexpr platform::rgb outline_ink{42, 29, 26};
// From the view's middle: the heading and its note, then the two choices one under the other.
constexpr double heading_dy = -176, note_dy = -140;
constexpr double button1_dy = -58, button2_dy = 90, label_dy = 66;

void centre(game& g, double& cx, double& cy) {
    const auto& v = g.view();
    cx = v.x + v.w / 2;
    cy = v.y + v.h / 2;
}

}  // namespace

void whichcontrol::create() {
    ensure_images(G(), image_groups::tutorial);
    game& gm = G();
    depth = run_depth::overlay;
    surf.capture(gm, *this);
    double cx = 0, cy = 0;
    centre(gm, cx, cy);
    gm.create<whichcontrol_button1>(cx, cy + button1_dy);
    gm.create<whichcontrol_button2>(cx, cy + button2_dy);
    gm.sounds().stop_all();
}

void whichcontrol::step() {
    surf.keep(G(), *this);
}

void whichcontrol::draw() {
    game& gm = G();
    surf.draw(gm);
    double cx = 0, cy = 0;
    centre(gm, cx, cy);
    auto& d = gm.draw();
    d.sprite(gm.image("spr_whichcontrol_panel"), 0, cx, cy);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_shop_header");
    draw_text_outline(d, cx, cy + heading_dy, 2, "Controls", 1, 1, outline_ink, platform::c_white);
    d.set_font("font_shop_small");
    d.set_colour(text_brown);
    d.text(cx, cy + note_dy, "You can change your controls in the menu too.");
    d.reset_text_state();
}

void whichcontrol::destroyed() {
    game& gm = G();
    globals& v = gv();
    // The picture goes with this entity at the end of the frame; the world stays frozen, so
    // the tutorial's picture shows only the sky and the land. The stick is made before the
    // tutorial freezes the world, so it waits frozen too instead of standing over the pages.
    if (engine::truthy(v.gameplay)) {
        remove_arrow_keys(gm);
        gm.create<analog>(0, 0);
    }
    open_first_tutorial(gm);
    v.whichcontrol = 1;
}

void whichcontrol_choice::draw() {
    game& gm = G();
    auto& d = gm.draw();
    d.sprite(sprite_index, image_index, x, y);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_shop_small");
    d.set_colour(text_brown);
    d.text(x, y + label_dy, label());
    d.reset_text_state();
}

void whichcontrol_choice::action() {
    game& gm = G();
    gv().gameplay = scheme();
    gm.remove_all<whichcontrol_button1>();
    gm.remove_all<whichcontrol_button2>();
    gm.remove_all<whichcontrol>();
}

void whichcontrol_button1::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_whichcontrol_button");
}

void whichcontrol_button1::draw() {
    whichcontrol_choice::draw();
    // The arrow keys' picture rides the button down when it is pressed.
    G().draw().sprite(G().image("spr_tutorial"), 0, x,
                      y - 2 + (engine::eq(image_index, 1) ? 3 : 0));
}

void whichcontrol_button2::create() {
    depth = run_depth::overlay_buttons;
    sprite_index = G().image("spr_whichcontrol_stick");
}

}  // namespace borvash
