/*
 * Runs a modal pop-up that waits, reveals one prize and then lets the player return to the menu.
 * create() arms alarm 0; when it fires, timer() picks the prize from the saved statistics, credits
 * it and saves the game. The flag `ok` ties the parts together: while it is 0, close() refuses and
 * the drawing methods show the waiting look. Once it is 1, they choose picture and words by
 * `price` and `subprice`.
 */
#include "game/shop/dailybonus_popup.h"

#include <string>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/confetti.h"
#include "game/core/text_outline.h"
#include "game/screens/menu.h"
#include "game/screens/popups.h"
#include "game/ui/panel.h"

namespace borvash {

namespace {

// The confetti flies at -3000: over the panel and the prize, under the words.
constexpr double depth_popup = -2500, depth_words = -3100;
constexpr platform::rgb outline_ink{42, 29, 26};
constexpr int big_coins_frame = 2;  // of the mystery box's prize strip
constexpr double prize_dy = -16;

}  // namespace

void dailybonus::create() {
    ensure_images(G(), image_groups::minigame);  // the minigames' result panel
    ensure_images(G(), image_groups::shop);      // the prize strip
    ensure_images(G(), image_groups::confetti);
    depth = depth_popup;
    // The words need a child panel with a depth of its own, because draw() paints at the pop-up's
    // depth, which lies under the confetti.
    auto& words = add<ui::panel>(x, y);
    words.depth = depth_words;
    words.content = [this](ui::panel&) { draw_words(); };
    modal = true;
    continue_anywhere([this] { close(); });
    ok = 0;
    price = 0;
    subprice = 0;
    alarm[0] = reveal_frames;
}

// Prize, day mark and save belong together at the reveal, so closing the pop-up later has nothing
// left to store.
void dailybonus::timer(int n) {
    if (n != 0) return;
    game& gm = G();
    globals& v = gv();
    ok = 1;
    const auto& view = gm.view();
    confetti_burst(gm, view.x + view.w / 2, view.y + view.h / 2, 30);
    if (engine::eq(v.saved.gamesplayed, 0)) {
        price = 0;
        subprice = 250;
        v.saved.allcoins += 250;
    } else {
        price = 1;
        v.saved.mysteryboxen += 1;
    }
    v.saved.dailybonus = gm.today();
    gm.save_variablen();
}

// A press during the wait, or after the pop-up was removed, returns false and changes nothing, so
// one pop-up cannot reach infoshow() twice.
bool dailybonus::close() {
    if (!engine::truthy(ok) || !alive()) return false;
    remove();
    menu_hold_first_touch(G());
    infoshow(G());
    return true;
}

void dailybonus::draw() {
    // The panel and the prize under the confetti; the words over it (`draw_words`).
    game& gm = G();
    auto& d = gm.draw();
    const auto& view = gm.view();
    const double cx = view.x + view.w / 2, cy = view.y + view.h / 2;
    d.sprite(gm.image("spr_minigame_panel"), 0, cx, cy);
    if (!engine::truthy(ok)) return;
    if (engine::eq(price, 0))
        d.sprite_ext(gm.image("spr_mystery_prizes"), big_coins_frame, cx, cy + prize_dy, 0.75, 0.75,
                     0, platform::c_white, 1);
    else
        d.sprite_ext(gm.image("spr_mysterybox_medium"), 0, cx, cy + prize_dy, 2, 2, 0,
                     platform::c_white, 1);
}

// Heading and hint stand 112 above and below the centre in both phases; the text between them
// depends on `ok`.
void dailybonus::draw_words() {
    game& gm = G();
    auto& d = gm.draw();
    const auto& view = gm.view();
    const double cx = view.x + view.w / 2, cy = view.y + view.h / 2;
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_result_heading");
    draw_text_outline(d, cx, cy - 112, 2, "Daily bonus!", 1, 1, outline_ink, platform::c_white);
    d.set_font("font_ingame");
    d.set_colour(platform::c_white);
    d.text(cx, cy + 112, engine::truthy(ok) ? "Press to continue" : "Wait...");
    if (!engine::truthy(ok)) {
        d.set_font("font_button");
        d.text(cx, cy, "Your daily prize is...");
    } else {
        d.set_font("font_header");
        draw_text_outline(d, cx, cy + 62, 2,
                          engine::eq(price, 0) ? engine::num_text(subprice) + " coins!"
                                               : std::string("1 mysterybox!"),
                          1, 1, outline_ink, platform::c_white);
    }
    d.reset_text_state();
}

}  // namespace borvash
