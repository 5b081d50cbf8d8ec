#include "game/run/whichcontrol.h"

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/run/analog.h"
#include "game/run/firsttut.h"
#include "game/run/run_depth.h"
#include "game/run/touch_keys.h"
#include "game/ui/panel.h"

namespace borvash {

namespace {

constexpr platform::rgb text_brown{74, 48, 30};
// From the view's middle: the heading and its note, then the two choices one under the other.
constexpr double heading_dy = -176, note_dy = -140;
constexpr double button1_dy = -58, button2_dy = 90, label_dy = 66;

}  // namespace

void whichcontrol::create() {
    ensure_images(G(), image_groups::tutorial);
    game& gm = G();
    depth = run_depth::overlay;
    space_confirms = false;  // the run's pause key
    surf.capture(gm, *this);
    const auto& v = gm.view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;

    auto& p = add<ui::panel>(cx, cy);
    p.sprite_index = gm.image("spr_whichcontrol_panel");
    p.header = "Controls";
    p.header_font = "font_shop_header";
    p.header_outline = true;
    p.header_dy = heading_dy;
    p.content = [](ui::panel& me) {
        auto& d = me.G().draw();
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        d.set_font("font_shop_small");
        d.set_colour(text_brown);
        d.text(me.x, me.y + note_dy, "You can change your controls in the menu too.");
        d.reset_text_state();
    };

    auto choice = [&](whichcontrol_choice& b, const char* image, const char* label, double scheme) {
        b.look(image);
        b.label = label;
        b.font = "font_shop_small";
        b.label_colour = text_brown;
        b.label_dy = label_dy;
        b.scheme = scheme;
        b.on_click = [this, &b] {
            gv().saved.gameplay = b.scheme;
            close();
        };
    };
    auto& arrows = add<whichcontrol_button1>(cx, cy + button1_dy);
    choice(arrows, "spr_whichcontrol_button", "Arrow keys", 0);
    // The arrow keys' picture rides the button down when it is pressed.
    arrows.icon = gm.image("spr_tutorial");
    arrows.icon_dy = -2;
    choice(add<whichcontrol_button2>(cx, cy + button2_dy), "spr_whichcontrol_stick", "Analog stick",
           1);
    set_main(arrows);
    gm.sounds().stop_all();
}

void whichcontrol::step() {
    surf.keep(G(), *this);
}

void whichcontrol::draw() {
    surf.draw(G());
}

void whichcontrol::closing() {
    game& gm = G();
    globals& v = gv();
    // The picture goes with this entity at the end of the frame; the world stays frozen, so
    // the tutorial's picture shows only the sky. The stick is made before the tutorial
    // freezes the world, so it waits frozen too instead of standing over the pages.
    if (engine::truthy(v.saved.gameplay)) {
        remove_arrow_keys(gm);
        gm.create<analog>(0, 0);
    }
    open_first_tutorial(gm);
    v.saved.whichcontrol = 1;
}

}  // namespace borvash
