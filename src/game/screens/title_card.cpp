/*
 * Paints the title picture in the menu room and starts a run on a released press, Enter or Space.
 * Each of these inputs ends in start_run, so the sound and the room change stay the same for all.
 */
#include "game/screens/title_card.h"

#include "engine/input.h"
#include "game/core/rooms.h"

namespace borvash {

void layout_menu(engine::runtime& rt) {
    rt.create<title_card>(0, 0);
}

void title_card::create() {
    depth = -10;
}

void title_card::draw_gui() {
    auto& d = G().draw();
    const double cx = G().gui_width() / 2;
    // The bands overlap and rely on their order: each later one covers the rest down to 480,
    // leaving blue to 330, green to 350 and brown below.
    d.rectangle_colour(0, 0, G().gui_width(), 480, {94, 200, 255}, 1, false);
    d.rectangle_colour(0, 330, G().gui_width(), 480, {107, 196, 58}, 1, false);
    d.rectangle_colour(0, 350, G().gui_width(), 480, {155, 106, 60}, 1, false);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_big");
    d.set_colour({42, 29, 26});
    // The dark copy, 3 to the right and below, goes first so that it lies under the yellow one as
    // a shadow.
    d.text(cx + 3, 163, "Borvash worm");
    d.set_colour({255, 201, 60});
    d.text(cx, 160, "Borvash worm");
    d.set_font("font_button");
    d.set_colour(platform::c_white);
    d.text(cx, 250, G().mobile() ? "< Touch anywhere to start >" : "< Press anywhere to start >");
    d.reset_text_state();
}

}  // namespace borvash

namespace borvash {

void title_card::start_run() {
    G().snd_play(G().sound("snd_button"));
    G().goto_room(G().rooms.play);
}

void title_card::released_anywhere() {
    start_run();
}

void title_card::key_pressed(int key) {
    // Space is also a pad's Start button.
    if (key == engine::key::enter || key == engine::key::space) start_run();
}

}  // namespace borvash
