/*
 * Builds the options page and carries out what its buttons do: settings, sharing, login, and the
 * changelog panel that folds out. The icons read the saved settings or the login state every
 * frame, so they follow a change wherever it was made. The changelog and the share button share
 * the left column: opening the panel moves the share button out of the way, and folding it brings
 * the button back a frame later through a timer.
 */
#include "game/screens/options_page.h"

#include "engine/numbers.h"
#include "game/core/pause_pieces.h"
#include "game/screens/menu.h"
#include "game/screens/popups.h"

namespace borvash {

namespace {

constexpr platform::rgb text_brown{74, 48, 30};
constexpr double share_w = 220, share_h = 100;

menu_button& icon_button(ui::screen& s, std::string_view kind, double x, double y,
                         std::string_view icon) {
    auto& b = s.add<menu_button>(x, y);
    b.kind = kind;
    b.look("spr_button_square");
    // The game is reached through the new button, since no game is passed in.
    b.icon = b.G().image(icon);
    return b;
}

// One button for both directions: it logs in when logged out and out when logged in. The desktop
// shows the note instead, and without a service the press does nothing.
void login_button(game& g) {
    if (g.desktop()) {
        show_mobile_note(g);
        return;
    }
    auto* svc = g.services().games;
    if (!svc) return;
    if (!svc->logged_in())
        svc->login();
    else
        svc->logout();
}

bool logged_in(game& g) {
    auto* svc = g.services().games;
    // No service counts as logged out, so the login icon then shows frame 0.
    return svc && svc->logged_in();
}

}  // namespace

void share_press(game& g) {
    globals& v = g.g;
    // The reward is paid once: the flag is set and saved together with the coins and boxes, before
    // sharing starts. Later presses only share.
    if (!engine::truthy(v.saved.facebookshared)) {
        v.saved.allcoins += 1000;
        v.saved.mysteryboxen += 2;
        v.saved.facebookshared = 1;
        g.save_variablen();
    }
    share_image_ext(g);
}

void build_options_page(game& g, ui::screen& s) {
    const page_centre c = centre_of(g, menu_page::options);
    const double w = g.view().w;
    // Left, middle and right columns. In a view 800 wide centred on 1200 they stand at 930, 1230
    // and 1530; the left one is further from the edge because its buttons are wider.
    const double left = c.x - w / 2 + 130, right = c.x + w / 2 - 70;
    const double mid = (left + right) / 2;
    // The lowest row, at +190, is level with the corner Back button that add_back places.
    const double r1 = c.y - 140, r2 = c.y + 10, r3 = c.y + 190;
    // Holds copies of the columns, because it runs every frame long after this function has
    // returned.
    auto between = [left, right](menu_button& b) { b.x = (left + right) / 2; };

    auto& log = s.add<changelog>(left, r1);
    log.kind = "changelog";
    auto& music = icon_button(s, "menu_button_music", mid, r1, "spr_icon_music");
    music.on_click = [&g] { switch_setting(g, g.g.saved.music); };
    music.each_frame = [&g, between](menu_button& b) {
        between(b);
        b.icon_frame = toggle_frame(g.g.saved.music);
    };
    auto& sounds = icon_button(s, "menu_button_sounds", right, r1, "spr_icon_sound");
    sounds.on_click = [&g] { switch_setting(g, g.g.saved.sounds); };
    sounds.each_frame = [&g](menu_button& b) { b.icon_frame = toggle_frame(g.g.saved.sounds); };

    auto& share = s.add<share_button>(left, r2);
    share.kind = "menu_button_facebook";
    share.look("spr_button_wide", share_w, share_h);
    share.on_press = true;
    share.on_click = [&g] { share_press(g); };
    // The share button is created after the changelog, so its handle is filled in here; without it
    // the panel would not find the button to hide.
    log.share = share.id();
    auto& tut = icon_button(s, "menu_button_tutorial", mid, r2, "spr_icon_tutorial");
    tut.on_click = [&g] {
        // Seen from the bottom row, `left` leads to the tutorial, not the shop.
        if (!menu_gliding(g)) menu_go(g, menu_page::left);
    };
    tut.each_frame = between;
    auto& credits = icon_button(s, "menu_button_credits", right, r2, "spr_icon_credits");
    credits.on_click = [&g] {
        if (!menu_gliding(g)) menu_go(g, menu_page::credits);
    };

    auto& gameplay = icon_button(s, "menu_button_gameplay", right, r3,
                                 g.mobile() ? "spr_icon_gameplay" : "spr_icon_fullscreen");
    gameplay.on_click = [&g] {
        if (g.mobile()) {
            // On a phone this button switches the control scheme at once; on the desktop it stands
            // for the full screen and needs a restart.
            switch_setting(g, g.g.saved.gameplay);
            return;
        }
        // The start-up opens the window or the full screen; F11 does it live.
        toggle_setting(g.g.saved.fullscreen);
        // Must come before the restart, which reads the setting back at start-up.
        g.save_variablen();
        g.restart_game();
    };
    gameplay.each_frame = [&g](menu_button& b) {
        // On the desktop the frame is left alone, as the picture there is the full-screen one.
        if (g.mobile()) b.icon_frame = engine::truthy(g.g.saved.gameplay) ? 1 : 0;
    };
    // Login and achievements spread with equal gaps between Back and the control scheme.
    const double back_x = c.x - w / 2 + 50;
    // With the same view, Back stands at 850 and the right column at 1530, so the two buttons fall
    // at about 1077 and 1303, each 227 from its neighbour.
    auto& login =
        icon_button(s, "menu_button_google", back_x + (right - back_x) / 3, r3, "spr_icon_login");
    login.on_click = [&g] { login_button(g); };
    login.each_frame = [&g](menu_button& b) { b.icon_frame = logged_in(g) ? 1 : 0; };
    auto& ach = icon_button(s, "menu_button_achievments", back_x + 2 * (right - back_x) / 3, r3,
                            "spr_icon_achievements");
    ach.on_click = [&g] { open_service_screen(g, &platform::game_service::show_achievements); };
    s.set_main(music);
}

void changelog::create() {
    menu_button::create();
    look("spr_changelog_folded");
}

void changelog::action() {
    // Looked up by handle on each press, as the share button may be missing; the panel then folds
    // and unfolds on its own.
    auto* share = G().find_any(this->share);
    if (!engine::truthy(unfold)) {
        unfold = 1;
        look("spr_changelog_open");
        if (share) {
            share->visible = false;
            share->y += 10000;  // out of the way, and frozen there
        }
    } else {
        unfold = 0;
        look("spr_changelog_folded");
        alarm[0] = 1;  // the share button comes back on the next frame
    }
}

void changelog::timer(int n) {
    // If the panel was opened again before the timer fired, the share button has to stay hidden.
    if (n != 0 || engine::truthy(unfold)) return;
    if (auto* share = G().find_any(this->share)) {
        // Going back to ystart instead of subtracting 10000 gives the right place even when the
        // shift was applied twice in a row.
        share->y = share->ystart;
        share->visible = true;
    }
}

void changelog::draw_face() {
    game& gm = G();
    auto& d = gm.draw();
    const double drop = looks_pressed() && !engine::truthy(unfold) ? 3 : 0;
    // Frame 1 is the pressed look of the folded button; the open panel stays on frame 0 and its
    // text does not sink.
    d.sprite(sprite_index, engine::truthy(unfold) || !looks_pressed() ? 0 : 1, x, y);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    d.set_colour(text_brown);
    d.text(x, y - 14 + drop, "Changelog");
    d.set_font("font_ingame_small");
    if (!engine::truthy(unfold)) {
        d.text(x, y + 11 + drop, "Press to show");
    } else {
        d.set_halign(platform::halign::left);
        d.set_valign(platform::valign::top);
        // Entries start 24, 84 and 144 below y. A fourth would start at 204 and run into the
        // closing line at 214, so a longer list needs a taller panel or tighter spacing.
        double top = y + 24;
        for (std::string_view line : changelog_entries) {
            d.text(x - 96, top, line);
            top += 60;
        }
        // The entries were set left and top aligned; the closing line needs centring again.
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        d.text(x, y + 214, "Press to hide");  // clear of the panel's bottom rim
    }
    d.reset_text_state();
}

void share_button::draw_face() {
    // With the label emptied, the base class draws the button without a caption, and the three
    // lines below take its place.
    label.clear();
    menu_button::draw_face();
    game& gm = G();
    auto& d = gm.draw();
    const double drop = looks_pressed() ? 2 : 0;
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.set_font("font_button");
    d.text(x, y - 26 + drop, "Press to share!");
    d.set_font("font_ingame_small");
    // The promise of a reward disappears with the same flag that share_press checks before paying.
    if (!engine::truthy(gv().saved.facebookshared)) {
        d.text(x - 12, y + 2 + drop, "Share to get +1000");
        d.sprite(gm.image("spr_coin"), 0, x + 80, y + 2 + drop);
        d.text(x - 12, y + 24 + drop, "and 2");
        d.sprite(gm.image("spr_mysterybox_small"), 0, x + 26, y + 24 + drop);
    } else {
        d.text(x, y + 2 + drop, "Share your score");
        d.text(x, y + 24 + drop, "to your friends.");
    }
    d.reset_text_state();
}

}  // namespace borvash
