/*
 * Handles the windows and notices that come up over the menu, and the outside services behind
 * them. The news window and the promotion panel both send store addresses through open_address(),
 * where an empty one ends in the floating note. They also share v.saved.downloadedkz, which
 * decides whether the panel still offers 3 mystery boxes. The panel's button lives on the main
 * page and knows its panel by id, while the panel keeps the button's handle so that it can take it
 * along when it goes. Login is an actor that polls the service from its own alarm until it is
 * through or gives up.
 */
#include "game/screens/popups.h"

#include <algorithm>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/text_outline.h"
#include "game/screens/menu_pages.h"

namespace borvash {

namespace {

// The news stands over the confetti of the daily bonus it may follow (-3000).
constexpr double depth_info = -3100, depth_note = -4000, depth_ownad = -500;
constexpr platform::rgb text_brown{74, 48, 30};
constexpr platform::rgb outline_ink{42, 29, 26};
// Counted in steps: the note stands whole for 90, then loses 0.05 of its alpha per step and is
// gone after about 20 more.
constexpr double note_hold = 1.5 * 60, note_fade = 0.05;

bool ios(const game& g) {
    return g.cfg.platform == platform::platform_class::ios;
}

}  // namespace

void open_address(game& g, const std::string& address) {
    if (address.empty()) {
        // A build without this page: the press is answered, and truly (it is not a matter of
        // the platform).
        show_mobile_note(g, page_not_set_up);
        return;
    }
    if (auto* links = g.services().links) links->open_url(address);
}

// --- info pop-up

void infoshow(game& g) {
    globals& v = g.g;
    // Equal numbers mean that this save has already had the current news. On iOS the function
    // leaves before currentinfo changes, so nothing is marked as seen there.
    if (ios(g) || engine::eq(v.saved.currentinfo, v.saved.whatinfo)) return;
    // News 3 clears the download mark, so a promotion panel of kind 0 to 2 reads "Download  +3"
    // and pays once more.
    if (engine::eq(v.saved.whatinfo, 3)) v.saved.downloadedkz = 0;
    v.saved.currentinfo = v.saved.whatinfo;
    if (!g.exists<info>()) {
        const menu* m = g.first<menu>();
        g.create<info>(m ? m->x : g.view().x + g.view().w / 2,
                       m ? m->y : g.view().y + g.view().h / 2);
    }
}

void infodestroy(game& g) {
    g.remove_all<info>();
}

bool info_shown(game& g) {
    return g.exists<info>();
}

void info::create() {
    // The image group has to be there before the panel's image is looked up below.
    ensure_images(G(), image_groups::menu_popups);
    depth = depth_info;
    modal = true;
    sprite_index = G().image("spr_panel");
    image_speed = 0;
    auto& download = add<menu_button>(x - 150, y + 140);
    download.kind = "info_download";
    download.look("spr_button_wide", 200, 56);
    download.label = "Download";
    // The callbacks of both buttons hold a bare pointer to this window, so the buttons must not
    // outlive it.
    download.on_click = [this] { this->download(); };
    auto& no = add<menu_button>(x + 120, y + 140);
    no.kind = "info_no";
    no.look("spr_button_wide", 150, 56);
    no.label = "No";
    no.on_click = [this] { this->no(); };
    // No is both the main and the back button: a player who confirms or backs out without choosing
    // declines, and downloading takes a deliberate move to the other button.
    set_main(no);
    set_back(no);
}

void info::step() {
    // It rides with the controller, buttons and all, also through a glide.
    const menu* m = G().first<menu>();
    if (!m) return;
    // The shift is measured before x and y are overwritten; afterwards it would be 0 and the
    // buttons would stay behind. Moving them by the shift keeps their offsets of -150 and +120
    // from the centre.
    const double dx = m->x - x, dy = m->y - y;
    x = m->x;
    y = m->y;
    for (engine::handle h : buttons())
        if (auto* b = G().find_any(h)) {
            b->x += dx;
            b->y += dy;
        }
}

void info::draw() {
    game& gm = G();
    auto& d = gm.draw();
    d.sprite(sprite_index, 0, x, y);
    // One flag picks the picture, the headline and the text: a phone is told of the other game,
    // anything else of this game's mobile version.
    const bool phone = gm.mobile();
    d.sprite(gm.image("spr_info_layers"), phone ? 0 : 1, x, y - 62);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_header");
    draw_text_outline(d, x, y - 152, 2,
                      phone ? "Out now: Plindor!" : "Borvash worm also for mobile devices!", 1, 1,
                      outline_ink, platform::c_white);
    d.set_font("font_ingame_small");
    d.set_colour(text_brown);
    d.set_valign(platform::valign::top);
    d.text(x, y + 22,
           phone ? "We've just released#our new game Plindor#and we would be very#happy if you "
                   "check it out.#Thanks!"
                 : "If you like Borvash worm#you can download it on the#google play store "
                   "and/or the#apple app store.#");
    d.reset_text_state();
}

namespace {

// Over the title, a click that closes the news is also the title's first touch and glides down
// to the main page; its keys and the pad do the same.
void leave_title(game& g) {
    if (menu* m = g.first<menu>(); m && engine::truthy(m->start)) m->first_touch();
}

}  // namespace

// On a phone the press opens the other game's page, pays 3 boxes and sets downloadedkz, so the
// promotion panel stops offering them; elsewhere it opens this game's own page and pays nothing.
// The save follows the payment so that boxes and mark are stored together.
void info::download() {
    game& gm = G();
    globals& v = gv();
    if (gm.mobile()) {
        open_address(gm, gm.cfg.links.plindor_android);
        v.saved.mysteryboxen += 3;
        v.saved.downloadedkz = 1;
    } else {
        open_address(gm, gm.cfg.links.game_android);
    }
    gm.save_variablen();
    infodestroy(gm);
    leave_title(gm);
}

void info::no() {
    infodestroy(G());
    leave_title(G());
}

// --- promotion panel

int draw_promotion_kind(game& g) {
    auto& rng = g.rng();
    const globals& v = g.g;
    // Kind 4 asks for a rating, so this first draw leaves it out until more than 2 games have been
    // played.
    int which = engine::gt(v.saved.gamesplayed, 2) ? static_cast<int>(rng.floor_random(6))
                                                   : rng.choose({0, 1, 2, 3, 5});
    const bool shared = engine::truthy(v.saved.facebookshared);
    const auto* svc = g.services().games;
    const bool logged_in = svc && svc->logged_in();
    // Each line from here on that applies draws again and replaces the earlier result, so their
    // order is their precedence. Having shared rules out 3, being logged in rules out 5, and both
    // together rule out both: such a player draws several times and ends with 0, 1, 2 or 4.
    if (shared) which = rng.choose({0, 1, 2, 4, 5});
    if (logged_in) which = rng.choose({0, 1, 2, 3, 4});
    if (shared && logged_in) which = rng.choose({0, 1, 2, 4});
    // The desktop overrules everything above: 6, the google store, has three chances in four and
    // 7, the apple store, the fourth.
    if (g.desktop()) which = rng.choose({6, 6, 6, 7});
    return which;
}

namespace {

// `ownaddclose`: "Download  +3" carries a mystery box after it.
class ownaddclose : public menu_button {
  protected:
    void draw_face() override {
        // The label's last two characters decide, so the text from button_text() must go on ending
        // in "+3" for the box to appear.
        const bool boxes = label.size() > 2 && label.compare(label.size() - 2, 2, "+3") == 0;
        label_dy = 0;
        const double shift = boxes ? 12 : 0;
        // x is moved only while the face is drawn, so that text and box together look centred. It
        // has to be put back, since x is also the button's real position.
        x -= shift;
        menu_button::draw_face();
        x += shift;
        if (!boxes) return;
        game& gm = G();
        // The width depends on the font that is set, so the button's own comes first.
        gm.draw().set_font(font);
        const double w = gm.draw().string_width(label);
        // The box sits 14 past the right end of the shifted text: a label 100 wide puts it at x -
        // 12 + 50 + 14 = x + 52. It sinks by 2 along with a pressed button.
        gm.draw().sprite_ext(gm.image("spr_mysterybox_small"), 0, x - shift + w / 2 + 14,
                             y + (looks_pressed() ? 2 : 0), 0.75, 0.75, 0, platform::c_white, 1);
    }
};

}  // namespace

void open_promotion(game& g) {
    auto& panel = g.create<ownad>(g.room_width() / 2 - 122, promotion_y(g));
    menu_page_screen* page = page_screen(g, menu_page::main);
    // Without a main page the panel stands alone, and its button handle stays 0.
    if (!page) return;
    auto& b = page->add<ownaddclose>(panel.x, panel.y + 72);
    b.kind = "ownaddclose";
    b.look("spr_button_wide", 160, 40);
    b.font = "font_powerups_button";
    // The callbacks keep the id and look the panel up at each use, so a press or a frame after the
    // panel has gone does nothing.
    const engine::handle pid = panel.id();
    b.on_click = [&g, pid] {
        if (auto* p = g.find_as<ownad>(pid)) p->act();
    };
    // The label is asked for anew each frame because it can change while the panel is up: once
    // act() has paid, "Download  +3" becomes "Download".
    b.each_frame = [&g, pid](menu_button& self) {
        if (auto* p = g.find_as<ownad>(pid)) self.label = p->button_text();
    };
    panel.button = b.id();
}

void ownad::create() {
    ui::button::create();
    ensure_images(G(), image_groups::menu_popups);
    depth = depth_ownad;
    sprite_index = G().image("spr_ownad_back");
    image_speed = 0;
    // The kind is drawn once and then kept, so picture, label and action agree for as long as the
    // panel lives.
    which = draw_promotion_kind(G());
}

void ownad::destroyed() {
    // The button belongs to the main page, not to the panel, and would stay there without this.
    if (auto* b = G().find_any(button)) b->remove();
}

std::string ownad::button_text() const {
    const int k = static_cast<int>(which);
    if (k <= 2) return engine::truthy(gv().saved.downloadedkz) ? "Download" : "Download  +3";
    if (k == 4) return "Rate it";
    return "Open";
}

void ownad::act() {
    game& gm = G();
    globals& v = gv();
    switch (static_cast<int>(which)) {
        case 0:
        case 1:
        case 2:
            // The boxes are paid once and saved before the store opens; later presses only open
            // the page. info::download() sets the same mark, so accepting the news uses up this
            // payment too.
            if (!engine::truthy(v.saved.downloadedkz)) {
                v.saved.mysteryboxen += 3;
                v.saved.downloadedkz = 1;
                gm.save_variablen();
            }
            open_address(gm, gm.cfg.links.plindor_android);
            break;
        case 3:
        case 5:
            // Kinds 3 and 5 only lead to the options page. The reward that kind 3 announces is not
            // paid here.
            if (menu* m = gm.first<menu>()) m->go_to(menu_page::options);
            break;
        case 7:
            open_address(gm, gm.cfg.links.game_ios);
            break;
        default:  // 4 and 6
            open_address(gm, gm.cfg.links.game_android);
            break;
    }
}

void ownad::draw() {
    game& gm = G();
    auto& d = gm.draw();
    d.sprite(sprite_index, 0, x, y);
    const int k = static_cast<int>(which);
    // The kind is also the frame number, so the pictures must stay in the order of the kinds.
    // Kinds 0 to 2 get no text from the branches below.
    d.sprite(gm.image("spr_ownad_pictures"), k, x, y - 48);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_ingame_small");
    d.set_colour(text_brown);
    const double ty = y + 22;
    if (k == 3) {
        d.text(x, ty - 16, "Share to get");
        d.set_font("font_powerups_button");
        d.text(x - 14, ty + 2, "1000");
        d.sprite(gm.image("spr_coin"), 0, x + 28, ty + 2);
        d.text(x - 14, ty + 20, "& 2");
        d.sprite_ext(gm.image("spr_mysterybox_small"), 0, x + 28, ty + 20, 0.7, 0.7, 0,
                     platform::c_white, 1);
    } else if (k == 4) {
        d.text(x, ty, "Help us and#rate it on#the play store.");
    } else if (k == 5) {
        d.text(x, ty, "Share your#score with#the world!");
    } else if (k == 6) {
        d.text(x, ty, "Download it#on the google#play store.");
    } else if (k == 7) {
        d.text(x, ty, "Download it#on the apple#app store.");
    }
    d.reset_text_state();
}

// --- floating note

void show_mobile_note(game& g, const std::string& text) {
    // While one note is up, further calls are dropped, even those with a different text.
    if (g.exists<onlyavaibleonmobile_mouse>()) return;
    const auto& p = g.input().pointer();
    auto& n = g.create<onlyavaibleonmobile_mouse>(p.room_x, p.room_y - 24);
    n.text = text;
    // With the pointer neither pressed nor released in this step, the call came from keys or a
    // pad, so the note goes just above the focused button of a screen that takes keys.
    if (!p.pressed && !p.released) {
        g.each<ui::screen>([&n](ui::screen& s) {
            if (!s.takes_keys()) return;
            if (const ui::button* b = s.focused())
                n.anchor_at(b->x, b->y - b->sprite_height() / 2 - n.sprite_height() / 2);
        });
    }
    // Places the note at once, so that its first drawing already has the anchor and the limits of
    // the view applied.
    n.begin_step();
}

void onlyavaibleonmobile_mouse::anchor_at(double ax, double ay) {
    anchored_ = true;
    anchor_x_ = ax;
    anchor_y_ = ay;
}

void onlyavaibleonmobile_mouse::create() {
    depth = depth_note;
    sprite_index = G().image("spr_bubble");
    image_speed = 0;
    alarm[0] = note_hold;
}

void onlyavaibleonmobile_mouse::begin_step() {
    // At the pointer, but never off the view: keyboard players see it too.
    const auto& v = G().view();
    const auto& p = G().input().pointer();
    const double half_w = sprite_width() / 2 + 4, half_h = sprite_height() / 2 + 4;
    x = engine::clamp(anchored_ ? anchor_x_ : p.room_x, v.x + half_w, v.x + v.w - half_w);
    y = engine::clamp(anchored_ ? anchor_y_ : p.room_y - 24, v.y + half_h, v.y + v.h - half_h);
}

void onlyavaibleonmobile_mouse::timer(int n) {
    if (n == 0) fading_ = true;
}

void onlyavaibleonmobile_mouse::step() {
    if (!fading_) return;
    alpha -= note_fade;
    if (!engine::gt(alpha, 0)) remove();
}

void onlyavaibleonmobile_mouse::draw() {
    game& gm = G();
    auto& d = gm.draw();
    d.set_font("font_ingame_small");
    // A long text (a deep save folder's path) is drawn smaller rather than off the screen.
    const double text_w = d.string_width(text), room = gm.view().w - 16;
    // The bubble is 300 wide at scale 1 and keeps 40 free beside the text. With a room of 624, a
    // text of 200 leaves it at 300, one of 400 widens it to 440, and one of 800 stops it at 624
    // and shrinks the text to 584 / 800 = 0.73.
    const double w = std::min(std::max(300.0, text_w + 40), room);
    const double fit = text_w + 40 > w ? (w - 40) / text_w : 1;
    image_xscale = w / 300;
    d.sprite_ext(sprite_index, 0, x, y, image_xscale, 1, 0, platform::c_white, alpha);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_alpha(alpha);
    d.set_colour(text_brown);
    d.text_transformed(x, y - 4, text, fit, fit, 0);
    d.reset_text_state();
}

// --- sharing

std::string share_image_ext(game& g) {
    ensure_images(g, image_groups::menu_popups);
    auto& d = g.draw();
    globals& v = g.g;
    // The surface is kept in v.ui and used again by the next share; it is made anew only when it
    // no longer exists.
    if (!d.surface_exists(v.ui.tempsurface)) v.ui.tempsurface = d.surface_create(480, 360);
    d.surface_set_target(v.ui.tempsurface);
    // Wipes the picture of an earlier share to full transparency before painting.
    d.clear(platform::c_black, 0);
    d.sprite(g.image("spr_share_back"), 0, 0, 0);
    d.sprite(g.image("spr_share_plateau"), 0, 0, 180);
    d.set_font("font_picture");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    draw_text_outline(d, 240, 180, 2, engine::num_text(engine::round_even(v.saved.highscore)), 1, 1,
                      platform::c_black, platform::c_white);
    d.reset_text_state();
    // Drawing must return to the screen before any way out of this function, or whatever is drawn
    // next would land in the picture.
    d.surface_reset_target();
    const std::string path = g.storage().path_of(share_file_name);
    // A failed write ends here: no share dialog, no note about a saved file, and an empty path for
    // the caller.
    if (!d.surface_save_png(v.ui.tempsurface, path)) return {};
    if (auto* links = g.services().links) links->share_png(path, "My highscore in Borvash worm");
    // No share dialog on the desktop: the file waits in the save folder.
    if (g.desktop()) show_mobile_note(g, "Saved as " + path);
    return path;
}

// --- social network login

void facebook_init::create() {
    game& gm = G();
    if (auto* s = gm.services().social) s->init();
    gv().session.Auth = false;
    gv().session.AskedForLogin = false;
    // The first look at the service comes one step later, in timer().
    alarm[0] = 1;
}

void facebook_init::timer(int n) {
    if (n != 0) return;
    game& gm = G();
    auto* s = gm.services().social;
    // Without a social service there is nothing to wait for, and Auth keeps the false set in
    // create().
    if (!s) {
        remove();
        return;
    }
    using platform::social_state;
    const social_state state = s->state();
    if (gm.services().log)
        gm.services().log->push_back(std::string("facebook status: ") +
                                     platform::social_state_name(state));
    auto ask = [&] {
        s->request_login(permissions);
        gv().session.AskedForLogin = true;
        alarm[0] = 30;
    };
    // Each case must either set the alarm again or remove the actor; otherwise it would linger
    // without ever looking again. Both asking and waiting come back after 30 steps.
    switch (state) {
        case social_state::authorised:
            gv().session.Auth = true;
            remove();
            break;
        case social_state::idle:
        case social_state::failed:
            ask();  // asked again at every poll until it goes through or is refused
            break;
        case social_state::denied:
            // Refused before the game asked: it asks once; refused after that: it gives up.
            if (gv().session.AskedForLogin)
                remove();
            else
                ask();
            break;
        default:
            alarm[0] = 30;  // on its way: look again
            break;
    }
}

}  // namespace borvash
