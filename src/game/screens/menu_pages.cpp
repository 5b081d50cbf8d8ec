/*
 * Builds the menu's page screens with their buttons and ties each button to what it does.
 * build_menu_pages creates one screen per page centre, gives the side and bottom pages their Back
 * buttons, then has each page filled, some by builders of other files. A click that changes the
 * page runs through menu_go to the controller, which refuses while a glide runs. Buttons that
 * depend on one another look each other up every frame by handle or kind, because one of them may
 * have been removed meanwhile.
 */
#include "game/screens/menu_pages.h"

#include "engine/numbers.h"
#include "game/screens/menu.h"
#include "game/screens/popups.h"
#include "game/screens/tutorial.h"

namespace borvash {

namespace {

constexpr double depth_pages = -1000;
// Heights of the main page's rows: in the earth below the surface line at 580, out of the
// title's sight (its view ends at 600).
constexpr double row_signs = 636, row_start = 772, row_bottom = 910;
constexpr double bottom_margin = 46;  // from a page's lower edge to its Back button

// Null when no controller exists, so callers test the result before using it.
menu* ctl(game& g) {
    return g.first<menu>();
}

bool ios(const game& g) {
    return g.cfg.platform == platform::platform_class::ios;
}

double view_w(const game& g) {
    return g.view().w;
}

// The button stores `kind` as a view, not a copy, so it must point to text that outlives the
// button; the callers here pass literals.
menu_button& add_button(ui::screen& s, std::string_view kind, double x, double y,
                        std::string_view image, double w = 0, double h = 0) {
    auto& b = s.add<menu_button>(x, y);
    b.kind = kind;
    b.look(image, w, h);
    b.label_colour = platform::c_white;
    return b;
}

// "Like us!" above "+750" and a coin.
class like_button : public menu_button {
  protected:
    void draw_face() override {
        // Set before the base class draws, so the label moves up and leaves the lower half to the
        // reward line.
        label_dy = -12;
        menu_button::draw_face();
        game& gm = G();
        auto& d = gm.draw();
        // The reward line and the coin sink by 2 with the pressed button.
        const double drop = looks_pressed() ? 2 : 0;
        d.set_font("font_ingame_small");
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        d.set_colour(platform::c_white);
        d.text(x - 10, y + 14 + drop, "+750");
        d.reset_text_state();
        d.sprite_ext(gm.image("spr_coin"), 0, x + 28, y + 14 + drop, 0.8, 0.8, 0, platform::c_white,
                     1);
    }
};

void like(game& g, menu_button& self) {
    // During a glide or under the info pop-up the press pays nothing, and the button stays for a
    // later one.
    if (info_shown(g) || menu_gliding(g)) return;
    globals& v = g.g;
    v.saved.allcoins += 750;
    v.saved.facebookliked = 1;
    // Coins and flag are saved before the address opens, because the player may leave the game
    // there and not return. The flag also keeps the button from being built on the next visit.
    g.save_variablen();
    open_address(g, ios(g) ? g.cfg.links.social_app_link : g.cfg.links.social_page);
    // The focus moves on to Exit, now alone at the centre.
    if (auto* s = self.owner_screen())
        if (auto* exit = find_menu_button(g, "menu_button_close")) s->focus(*exit);
    // Removal comes last, since the button is still needed above to find its screen.
    self.remove();
}

void build_title(game& g, menu_page_screen& s) {
    // No buttons: Enter, Space and A are the first touch.
    s.on_confirm = [&g] {
        if (menu* m = ctl(g)) m->first_touch();
    };
}

// The order matters in two places: the leaderboard button comes before Shop and Profile, which
// need its handle, and Exit comes before "Like us!", which shifts it aside. The positions given at
// creation hold until the each_frame functions take over.
void build_main_page(game& g, menu_page_screen& s) {
    const page_centre c = centre_of(g, menu_page::main);
    const double w = view_w(g);
    auto& start = add_button(s, "menu_button_start", c.x, row_start, "spr_button_wide", 250, 72);
    start.label = "Start";
    start.font = "font_header";
    start.on_click = [&g] {
        if (menu* m = ctl(g)) m->start_run();
    };
    start.each_frame = [&g, c](menu_button& b) {
        // Start moves 200 to the right while session.ownad is set, except on iOS; promotion_y puts
        // the panel on this same row. Computed from c.x each frame, the shift does not add up.
        b.x = c.x + (g.g.session.ownad && !ios(g) ? 200 : 0);
    };

    auto& score = add_button(s, "menu_button_score", c.x, row_signs, "spr_button_square");
    score.icon = g.image("spr_icon_leaderboard");
    score.on_click = [&g] {
        if (!info_shown(g)) open_service_screen(g, &platform::game_service::show_leaderboards);
    };

    auto& shop =
        add_button(s, "menu_button_upgrade", c.x - w / 4, row_signs, "spr_button_wide", 170, 60);
    shop.label = "Shop";
    shop.on_click = [&g] {
        if (!info_shown(g)) menu_go(g, menu_page::left);
    };
    // The handle is kept instead of a reference, so a missing leaderboard button is noticed and
    // the page's centre stands in for it.
    const engine::handle score_id = score.id();
    shop.each_frame = [&g, c, score_id](menu_button& b) {
        const auto* lb = g.find_any(score_id);
        const double lx = lb ? lb->x : c.x;
        // Halfway between the view's left edge and the leaderboard button. With a view 800 wide
        // centred on 1200, that is (800 + 1200) / 2 = 1000, the same place it was created at.
        b.x = ((c.x - view_w(g) / 2) + lx) / 2;
    };
    auto& profil =
        add_button(s, "menu_button_profil", c.x + w / 4, row_signs, "spr_button_wide", 170, 60);
    profil.label = "Profile";
    profil.on_click = [&g] {
        if (!info_shown(g)) menu_go(g, menu_page::profile);
    };
    profil.each_frame = [&g, c, score_id](menu_button& b) {
        const auto* lb = g.find_any(score_id);
        const double lx = lb ? lb->x : c.x;
        // The mirror image of Shop: (1200 + 1600) / 2 = 1400 with the same numbers.
        b.x = (lx + (c.x + view_w(g) / 2)) / 2;
    };

    auto& option =
        add_button(s, "menu_button_option", c.x - w / 2 + 50, row_bottom, "spr_button_square");
    option.icon = g.image("spr_icon_options");
    option.on_click = [&g] {
        if (!info_shown(g)) menu_go(g, menu_page::options);
    };
    if (!ios(g)) {
        auto& more =
            add_button(s, "menu_button_more", c.x + w / 2 - 50, row_bottom, "spr_button_square");
        more.icon = g.image("spr_icon_more");
        more.on_click = [&g] {
            if (!info_shown(g)) open_address(g, g.cfg.links.maker_android);
        };
    }

    // Exit and "Like us!" share the bottom centre until the like is taken.
    const double gap = g.g.ui.smallration ? 36 : 20, bw = 150;
    menu_button* exit = nullptr;
    if (!ios(g)) {
        exit = &add_button(s, "menu_button_close", c.x, row_bottom, "spr_button_wide", bw, 60);
        exit->label = "Exit";
        exit->on_click = [&g] {
            if (info_shown(g) || menu_gliding(g)) return;
            // Progress is written before the game ends, as nothing after end_game here would do
            // it.
            g.save_variablen();
            g.end_game();
        };
    }
    if (!engine::truthy(g.g.saved.facebookliked)) {
        // The pair is centred as a whole. With a width of 150 and a gap of 20 the centres lie 85
        // either side of c.x, leaving exactly 20 between the edges. Where Exit is absent, the like
        // button takes the centre.
        auto& l = s.add<like_button>(ios(g) ? c.x : c.x - (bw + gap) / 2, row_bottom);
        l.kind = "menu_button_like";
        l.look("spr_button_wide", bw, 60);
        l.label = "Like us!";
        l.on_press = true;
        l.on_click = [&g, &l] { like(g, l); };
        // Also covers the flag being set by something other than this button's own click.
        l.each_frame = [&g](menu_button& b) {
            if (engine::truthy(g.g.saved.facebookliked)) b.remove();
        };
        if (exit) exit->x = c.x + (bw + gap) / 2;
    }
    if (exit) {
        // Exit slides to the centre as soon as no living like button is found, so the like action
        // need not move it.
        exit->each_frame = [&g, c, bw, gap](menu_button& b) {
            const bool paired = find_menu_button(g, "menu_button_like") != nullptr;
            b.x = paired ? c.x + (bw + gap) / 2 : c.x;
        };
    }
    s.set_main(start);
}

struct back_row {
    std::string_view kind;
    int page;          // the page it stands on
    int target;        // where it glides
    bool left_corner;  // bottom left (an image) instead of bottom centre ("Back")
    bool save_first;
};
// Targets are glide numbers, not just pages. Tutorial and credits use 6, which runs along the
// bottom row, while the options use 3, which changes rows. Only the way out of the shop saves
// first.
constexpr back_row back_buttons[] = {
    {"menu_button_back_right", menu_page::left, menu_page::centre, false, true},
    {"menu_button_back_left", menu_page::profile, menu_page::centre, false, false},
    {"menu_button_back_right2", menu_page::options, menu_page::main, true, false},
    {"menu_button_back_right3", menu_page::tutorial, menu_page::back_to_options, false, false},
    {"menu_button_back_left2", menu_page::credits, menu_page::back_to_options, false, false},
};

void add_back(game& g, ui::screen& s, const back_row& row) {
    const page_centre c = centre_of(g, row.page);
    // 194 below the page's centre; the corner button sits 4 higher, at 190, level with the lowest
    // row of the options page.
    const double bottom = c.y + 240 - bottom_margin;
    menu_button* b;
    if (row.left_corner) {
        b = &add_button(s, row.kind, c.x - view_w(g) / 2 + 50, bottom - 4, "spr_button_square");
        b->icon = g.image("spr_icon_back");
    } else {
        b = &add_button(s, row.kind, c.x, bottom, "spr_button_wide", 150, 52);
        b->label = "Back";
    }
    // Copied out of the row, so that the click handler holds its own values.
    const int target = row.target;
    const bool save = row.save_first;
    b->on_click = [&g, target, save] {
        // The save happens even when the glide is then refused because another one is running.
        if (save) g.save_variablen();
        menu_go(g, target);
    };
    s.set_back(*b);
}

void build_tutorial_page(game& g, ui::screen& s) {
    const page_centre c = centre_of(g, menu_page::tutorial);
    open_tutorial(s, c.x, c.y - 24);
    // Left and Right leaf through the pages (open_tutorial); the focus rests on Back.
    if (ui::button* back = s.back_button()) s.set_main(*back);
}

}  // namespace

// Logged in and available, the service shows the screen that `show` names. Logged out, the press
// only starts the login, and the player presses again afterwards. Without a service, or logged in
// while it is unavailable, nothing happens.
void open_service_screen(game& g, void (platform::game_service::*show)()) {
    if (g.desktop()) {
        show_mobile_note(g);
        return;
    }
    auto* svc = g.services().games;
    if (!svc) return;
    if (svc->logged_in() && svc->available())
        (svc->*show)();
    else if (!svc->logged_in())
        svc->login();
}

void menu_button::step() {
    ui::button::step();
    // Runs after the base step, so the position or icon set here is the one that stands for this
    // frame.
    if (each_frame) each_frame(*this);
}

// `page` must be a row of menu_page_table, 0 to 7. The cast serves only to read the room's size;
// nothing is changed.
page_centre centre_of(const game& g, int page) {
    auto& gm = const_cast<game&>(g);
    const menu_point c = menu_page_centre(gm.room_width(), gm.room_height(), view_w(g), page);
    return {c.x, c.y};
}

menu_page_screen* page_screen(game& g, int page) {
    for (const auto& e : g.all())
        if (auto* s = dynamic_cast<menu_page_screen*>(e.get());
            s && s->alive() && s->page_id == page)
            return s;
    return nullptr;
}

// Removed buttons still in the list do not count, which is what lets Exit notice at once that its
// neighbour has gone.
menu_button* find_menu_button(game& g, std::string_view kind) {
    for (const auto& e : g.all())
        if (auto* b = dynamic_cast<menu_button*>(e.get()); b && b->alive() && b->kind == kind)
            return b;
    return nullptr;
}

bool menu_gliding(game& g) {
    // Without a controller there is no glide, so the answer is false.
    const menu* m = ctl(g);
    return m && engine::truthy(m->change);
}

bool menu_busy(game& g) {
    return menu_gliding(g) || info_shown(g);
}

void menu_go(game& g, int page) {
    if (menu* m = ctl(g)) m->go_to(page);
}

void build_menu_pages(game& g) {
    // page_id and depth are set only after create() has run, so a page's create() cannot rely on
    // them.
    auto page = [&g](int id) -> menu_page_screen& {
        const page_centre c = centre_of(g, id);
        auto& s = g.create<menu_page_screen>(c.x, c.y);
        s.page_id = id;
        s.depth = depth_pages;
        return s;
    };
    build_title(g, page(menu_page::centre));
    auto& shop = page(menu_page::left);
    auto& profile = page(menu_page::profile);
    auto& tutorial_page = page(menu_page::tutorial);
    auto& options = page(menu_page::options);
    auto& credits = page(menu_page::credits);
    // Back buttons come before the pages' contents, because the tutorial page makes its Back
    // button the main one.
    for (const back_row& row : back_buttons) {
        // The last branch takes every page not named above it, so a table row for a new page needs
        // a branch of its own, or its button lands on the credits.
        ui::screen* s = row.page == menu_page::left       ? &shop
                        : row.page == menu_page::profile  ? &profile
                        : row.page == menu_page::options  ? &options
                        : row.page == menu_page::tutorial ? &tutorial_page
                                                          : &credits;
        add_back(g, *s, row);
    }
    open_shop_page(g, shop);
    build_profile_page(g, profile);
    build_tutorial_page(g, tutorial_page);
    build_options_page(g, options);
    build_credits_page(g, credits);
    // The main page last: its screen is the newest, so it has the keys while the page and
    // the title are both in view during the glide down.
    build_main_page(g, page(menu_page::main));
}

double promotion_y(const game&) {
    return row_start;
}

}  // namespace borvash
