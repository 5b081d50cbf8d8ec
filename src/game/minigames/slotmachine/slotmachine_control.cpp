/*
 * Runs a three-reel slot machine whose state sits in one control object: the bet, the symbols
 * shown, which reels have stopped and the prizes for that bet. A press on Spin goes through
 * can_spin() to spin(), which takes the coins and sets an alarm; three alarms in a row then stop
 * the reels from left to right, and the last compares them and opens the win overlay on three
 * alike. Meanwhile step() shuffles the turning reels and keeps the buttons in line with the state.
 * The buttons and the prize list are kept as handles and looked up again at use.
 */
#include "engine/numbers.h"
#include "engine/ui_actions.h"
#include "game/core/assets.h"
#include "game/core/text_outline.h"
#include "game/minigames/shell/minigame_def.h"
#include "game/minigames/slotmachine/slotmachine.h"

namespace borvash {

namespace {

constexpr double buttons_y = 440;  // from the view's top
constexpr double reels_y = 232;    // the reel plates' centres
constexpr double reel_gap = 156;   // between the plates' centres
constexpr double machine_y = 236;  // the cabinet's centre
constexpr double top_strip = 64, bottom_strip = 80;
constexpr double strip_tile = 240;  // width of one strip picture
constexpr double symbol_scale = 1;

// Starts at the tile boundary at or left of the view, so the pattern stays fixed to the world when
// the view moves. With v.x = 300 and a view 800 wide, mod gives 60 and the tiles go at 240, 480,
// 720 and 960.
void tile_strip(game& g, const char* image, double y) {
    const auto& v = g.view();
    const int img = g.image(image);
    for (double x = v.x - engine::mod(v.x, strip_tile); x < v.x + v.w; x += strip_tile)
        g.draw().sprite(img, 0, x, y);
}

}  // namespace

void slotmachine_control::create() {
    game& gm = G();
    depth = 100;
    ensure_images(gm, "slotmachine");
    currentbet = 5;
    isspinning = 0;
    auto& rng = gm.rng();
    for (double& p : pos)
        p = rng.floor_random(5);
    posok = {};
    const int music = gm.sound("mus_menu");
    if (music >= 0 && gm.sounds().playing(music)) gm.sounds().stop(music);
    layout_buttons();
    // Filled here as well as in step(), so the prize list has amounts to draw before the first
    // step.
    for (int s = 0; s < slot_symbols; ++s)
        win[static_cast<std::size_t>(s)] = slot_prize_for(currentbet, s);
}

// Places the buttons relative to the view, then keeps their ids. The click handlers capture the
// control's handle, not its pointer, and do nothing once the lookup finds no control.
void slotmachine_control::layout_buttons() {
    game& gm = G();
    const auto& v = gm.view();
    const double cx = v.x + v.w / 2, by = v.y + buttons_y;
    const engine::handle self = id();
    auto me = [&gm, self] { return gm.find_as<slotmachine_control>(self); };

    auto& back = add<slot_button>(cx - 236, by);
    back.look("spr_button_small");
    back.label = "Back";
    back.on_click = [me] {
        if (auto* c = me()) c->back();
    };
    back_ = back.id();
    set_back(back);

    auto& spin = add<slot_button>(cx, by);
    spin.look("spr_slotmachine_spin");
    spin.label = "Spin";
    spin.font = "font_header";
    spin.label_dy = -3;
    spin.on_click = [me] {
        if (auto* c = me()) c->spin();
    };
    // Runs after the button's face is drawn, so the warning lies over it, 44 above the button's
    // centre.
    spin.extra = [&gm](slot_button& b) {
        auto* c = gm.first<slotmachine_control>();
        if (!c || !c->not_enough_coins()) return;
        auto& d = gm.draw();
        d.set_font("font_ingame_small");
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        draw_text_outline(d, b.x, b.y - 44, 2, "Not enough coins!", 1, 1, platform::c_black,
                          platform::rgb{255, 110, 90});
        d.reset_text_state();
    };
    spin_ = spin.id();
    set_main(spin);

    auto& bet = add<slot_button>(cx + 236, by);
    bet.look("spr_slotmachine_bet");
    bet.on_click = [me] {
        if (auto* c = me()) c->next_bet();
    };
    bet.extra = [&gm](slot_button& b) {
        auto* c = gm.first<slotmachine_control>();
        if (!c) return;
        auto& d = gm.draw();
        // Frame 1 is the pressed look; bet, number and coin sink by 2 together with it.
        const double drop = b.frame == 1 ? 2 : 0;
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        d.set_colour(platform::c_white);
        d.set_font("font_very_small");
        d.text(b.x, b.y - 15 + drop, "Bet:");
        d.set_font("font_button");
        const std::string n = engine::num_text(c->currentbet);
        // Measured while font_button is still set. The number is centred at b.x - 12, so half its
        // width plus 14 leads to the coin's centre: a width of 20 puts the coin at b.x + 12.
        const double w = d.string_width(n);
        d.text(b.x - 12, b.y + 6 + drop, n);
        d.sprite(gm.image("spr_coin"), 0, b.x - 12 + w / 2 + 14, b.y + 6 + drop);
        d.reset_text_state();
    };
    bet_ = bet.id();

    auto& price = add<slotmachine_price>(v.x + v.w, v.y);
    double tx = 0, ty = 0;
    // Puts the list straight on its resting place, so it does not glide in when the room opens.
    price.target(tx, ty);
    price.x = tx;
    price.y = ty;
    price_ = price.id();
}

slotmachine_price* slotmachine_control::price_list() const {
    return G().find_as<slotmachine_price>(price_);
}

slot_button* slotmachine_control::spin_button() const {
    return G().find_as<slot_button>(spin_);
}

// Having exactly the bet is enough: with 5 coins and a bet of 5 the spin is allowed and leaves 0.
bool slotmachine_control::not_enough_coins() const {
    return engine::gt(currentbet, gv().saved.allcoins);
}

// The one test for both the click and the button's enabled look. A running spin, too few coins, a
// win overlay or an open prize list each block it.
bool slotmachine_control::can_spin() {
    const slotmachine_price* list = price_list();
    return !engine::truthy(isspinning) && !not_enough_coins() &&
           !G().exists<slotmachine_won_main>() && !(list && list->open);
}

void slotmachine_control::spin() {
    if (!can_spin()) return;
    game& gm = G();
    gm.snd_playloop(gm.sound("snd_slot_spin"));
    // The bet is paid at the start; a win is added later by the overlay, so nothing is paid back
    // on a loss.
    gv().saved.allcoins -= currentbet;
    isspinning = 1;
    ++spins;
    // First of three waits of slotspeed; timer() sets the other two as the first and second reels
    // stop.
    alarm[stop_timer] = slotspeed;
    for (double& p : pos)
        p = gm.rng().floor_random(5);
}

// Locked during a spin, so the prizes in win still belong to the bet that was paid when the last
// reel stops.
void slotmachine_control::next_bet() {
    if (engine::truthy(isspinning)) return;
    currentbet = slot_next_bet(currentbet);
}

bool slotmachine_control::own_keys() {
    // Escape, B or Back over the open prize list closes the list; it leaves only from the
    // machine itself.
    slotmachine_price* list = price_list();
    // True reports that the key was used up here; false leaves it to be handled as a normal Back.
    if (!list || !list->open || !engine::read_ui_actions(G().input()).back) return false;
    list->open = false;
    return true;
}

// Refused while the reels turn, since the bet is already taken and the result still to come. The
// looped spin sound is stopped before leaving, as it would not end by itself.
void slotmachine_control::back() {
    if (engine::truthy(isspinning)) return;
    game& gm = G();
    const int spin_sound = gm.sound("snd_slot_spin");
    if (spin_sound >= 0 && gm.sounds().playing(spin_sound)) gm.sounds().stop(spin_sound);
    leave_minigame(gm);
}

void slotmachine_control::step() {
    game& gm = G();
    const bool spinning = engine::truthy(isspinning);
    if (spinning) {
        // Reels that have stopped keep their symbol; the others get a new random one, which is
        // also the symbol slot_stop_after() may fall back on.
        for (std::size_t i = 0; i < pos.size(); ++i)
            if (!engine::truthy(posok[i])) pos[i] = gm.rng().floor_random(slot_symbols);
    } else {
        // Forgets the stops of the last spin. Left set, they would make timer() skip the first two
        // reels of the next one.
        posok = {};
    }
    for (int s = 0; s < slot_symbols; ++s)
        win[static_cast<std::size_t>(s)] = slot_prize_for(currentbet, s);

    // Back and the bet stand pressed while the reels turn, and do nothing then.
    for (engine::handle h : {back_, bet_})
        if (auto* b = gm.find_as<slot_button>(h)) {
            // A frame of 0 or more overrides the look in slot_button::draw_face(); -1 hands it
            // back to the ordinary button face.
            b->enabled = !spinning;
            b->frame = spinning ? 1 : -1;
        }
    if (auto* b = spin_button()) {
        b->enabled = can_spin();
        // Too few coins comes before spinning. Someone who bets the last 5 coins has 0 left, so
        // the button shows frame 2 even while the reels turn.
        b->frame = not_enough_coins() ? 2 : spinning ? 1 : -1;
    }
}

// One call stops one reel. The posok flags tell which is next, and the return after the first and
// second keeps a single alarm from stopping two.
void slotmachine_control::timer(int n) {
    if (n != stop_timer || !engine::truthy(isspinning)) return;
    game& gm = G();
    auto& rng = gm.rng();
    if (!engine::truthy(posok[0])) {
        pos[0] = slot_stop_reel1(rng);
        posok[0] = 1;
        gm.snd_play(gm.sound("snd_slot_stop1"));
        alarm[stop_timer] = slotspeed;
        return;
    }
    if (!engine::truthy(posok[1])) {
        // The second reel is weighted towards the first one's symbol, and the third towards the
        // second's, so the reels must stop in this order.
        pos[1] = slot_stop_after(static_cast<int>(pos[0]), static_cast<int>(pos[1]),
                                 slot_reel2_weights, rng);
        posok[1] = 1;
        gm.snd_play(gm.sound("snd_slot_stop2"));
        alarm[stop_timer] = slotspeed;
        return;
    }
    stop_reel();
}

void slotmachine_control::stop_reel() {
    game& gm = G();
    pos[2] = slot_stop_after(static_cast<int>(pos[1]), static_cast<int>(pos[2]), slot_reel3_weights,
                             gm.rng());
    posok[2] = 1;
    isspinning = 0;
    gm.snd_play(gm.sound("snd_slot_stop3"));
    const int spin_sound = gm.sound("snd_slot_spin");
    if (spin_sound >= 0) gm.sounds().stop(spin_sound);
    // An out-of-range first reel makes slot_stop_after() return the symbol the second reel was
    // showing, which is in range. The two then differ, so sym is a valid index into win whenever
    // this test passes.
    if (engine::eq(pos[0], pos[1]) && engine::eq(pos[1], pos[2])) {
        const int sym = static_cast<int>(pos[0]);
        const auto& v = gm.view();
        gm.create<slotmachine_won_main>(v.x + v.w / 2, v.y + v.h / 2)
            .open(sym, win[static_cast<std::size_t>(sym)]);
    }
}

void slotmachine_control::draw() {
    game& gm = G();
    const auto& v = gm.view();
    auto& d = gm.draw();
    tile_strip(gm, "spr_slotmachine_wall", v.y + top_strip);
    tile_strip(gm, "spr_slotmachine_strip_top", v.y);
    tile_strip(gm, "spr_slotmachine_strip_bottom", v.y + v.h - bottom_strip);
    // Also the centre of the middle reel: with i - 1 as factor, the plates stand at cx - 156, cx
    // and cx + 156.
    const double cx = v.x + v.w / 2;
    // The bulbs chase each other, quicker while the reels turn.
    const long beat = engine::truthy(isspinning) ? 8 : 30;
    // Whole-number division holds a picture for beat frames: at a beat of 8, frames 0 to 7 show
    // picture 0 and 8 to 15 picture 1.
    d.sprite(gm.image("spr_slotmachine_machine"),
             static_cast<double>((gm.frame_number() / beat) % 2), cx, v.y + machine_y);
    const int plate = gm.image("spr_slotmachine_reel");
    const int symbols = gm.image("spr_slotmachine_symbols");
    for (int i = 0; i < 3; ++i) {
        const double rx = cx + (i - 1) * reel_gap, ry = v.y + reels_y;
        const bool turning =
            engine::truthy(isspinning) && !engine::truthy(posok[static_cast<std::size_t>(i)]);
        d.sprite(plate, turning ? 1 : 0, rx, ry);
        // A turning reel shows its symbol smeared up and down.
        const double p = pos[static_cast<std::size_t>(i)];
        if (turning) {
            d.sprite_ext(symbols, p, rx, ry - 10, symbol_scale, symbol_scale * 1.25, 0,
                         platform::c_white, 0.45);
            d.sprite_ext(symbols, p, rx, ry + 10, symbol_scale, symbol_scale * 1.25, 0,
                         platform::c_white, 0.45);
        } else {
            d.sprite_ext(symbols, p, rx, ry, symbol_scale, symbol_scale, 0, platform::c_white, 1);
        }
    }
    // In the world layer, so the win overlay covers it.
    draw_balance();
}

// Lays icons and numbers out from left to right with x as a running pen, so the box count moves
// along as the coin count gets wider.
void slotmachine_control::draw_balance() {
    game& gm = G();
    const auto& v = gm.view();
    auto& d = gm.draw();
    d.set_font("font_button");
    d.set_halign(platform::halign::left);
    d.set_valign(platform::valign::middle);
    const double y = v.y + top_strip / 2;
    double x = v.x + 16;
    d.sprite(gm.image("spr_coin"), 0, x + 12, y);
    x += 30;
    const std::string coins = engine::num_text(gv().saved.allcoins);
    draw_text_outline(d, x, y, 2, coins, 1, 1, platform::c_black, platform::c_white);
    // Needs the font set above. A coin text 40 wide starts at 46 from the view's left, so the next
    // group starts at 114.
    x += d.string_width(coins) + 28;
    d.sprite(gm.image("spr_mysterybox_small"), 0, x + 14, y);
    x += 34;
    draw_text_outline(d, x, y, 2, engine::num_text(gv().saved.mysteryboxen), 1, 1,
                      platform::c_black, platform::c_white);
    d.reset_text_state();
}

// Chooses between the ordinary button face and a fixed frame set by the control. The extra drawing
// follows in both cases and so lies on top.
void slot_button::draw_face() {
    if (frame < 0) {
        ui::button::draw_face();
    } else {
        game& gm = G();
        auto& d = gm.draw();
        if (sprite_index >= 0)
            d.sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, 0,
                         platform::c_white, image_alpha);
        if (!label.empty()) {
            d.set_font(font);
            d.set_halign(platform::halign::center);
            d.set_valign(platform::valign::middle);
            // Frame 2 greys the label, and frame 1 lowers it by 2 to follow the pressed picture.
            d.set_colour(frame == 2 ? platform::rgb{210, 210, 210} : label_colour);
            d.text(x, y + label_dy + (frame == 1 ? 2 : 0), label);
            d.reset_text_state();
        }
    }
    if (extra) extra(*this);
}

}  // namespace borvash
