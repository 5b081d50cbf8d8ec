#include "game/shop/dailybonus_popup.h"

#include "engine/numbers.h"
#include "game/core/confetti.h"
#include "game/core/text_outline.h"
#include "game/screens/menu.h"
#include "game/screens/popups.h"

namespace borvash {

namespace {

constexpr double depth_popup = -2500;
constexpr platform::rgb text_brown{74, 48, 30};
constexpr platform::rgb outline_ink{42, 29, 26};

}  // namespace

void dailybonus::create() {
    depth = depth_popup;
    modal = true;
    continue_anywhere([this] { close(); });
    ok = 0;
    price = 0;
    subprice = 0;
    alarm[0] = reveal_frames;
}

void dailybonus::timer(int n) {
    if (n != 0) return;
    game& gm = G();
    globals& v = gv();
    ok = 1;
    const auto& view = gm.view();
    confetti_burst(gm, view.x + view.w / 2, view.y + view.h / 2, 30);
    if (engine::eq(v.gamesplayed, 0)) {
        price = 0;
        subprice = 250;
        v.allcoins += 250;
    } else {
        price = 1;
        v.mysteryboxen += 1;
    }
    v.dailybonus = gm.today();
    gm.save_variablen();
}

bool dailybonus::close() {
    if (!engine::truthy(ok) || !alive()) return false;
    remove();
    menu_hold_first_touch(G());
    infoshow(G());
    return true;
}

void dailybonus::draw() {
    game& gm = G();
    auto& d = gm.draw();
    const auto& view = gm.view();
    const double cx = view.x + view.w / 2, cy = view.y + view.h / 2;
    d.sprite(gm.image("spr_panel"), 0, cx, cy);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_result_heading");
    draw_text_outline(d, cx, cy - 136, 2, "Daily bonus!", 1, 1, outline_ink, platform::c_white);
    d.set_font("font_ingame");
    d.set_colour(text_brown);
    d.text(cx, cy + 140, engine::truthy(ok) ? "Press to continue" : "Wait...");
    if (!engine::truthy(ok)) {
        d.set_font("font_button");
        d.text(cx, cy, "Your daily prize is...");
    } else if (engine::eq(price, 0)) {
        d.sprite(gm.image("spr_coins_pile"), 0, cx, cy - 20);
        d.set_font("font_header");
        draw_text_outline(d, cx, cy + 70, 2, engine::num_text(subprice) + " coins!", 1, 1,
                          outline_ink, platform::c_white);
    } else {
        d.sprite_ext(gm.image("spr_mysterybox_medium"), 0, cx, cy - 14, 2, 2, 0, platform::c_white,
                     1);
        d.set_font("font_header");
        draw_text_outline(d, cx, cy + 70, 2, "1 mysterybox!", 1, 1, outline_ink, platform::c_white);
    }
    d.reset_text_state();
}

}  // namespace borvash
