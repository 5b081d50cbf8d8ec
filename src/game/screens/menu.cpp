/*
 * Runs the menu as one wide room whose pages are places the view glides between. go_to() or the
 * first touch picks a page and sets `change`; step() then moves the menu object, which the view
 * follows, and clears the flag on arrival. Pictures of a page are made as a glide to it begins and
 * released when the menu rests elsewhere or a pop-up closes. end_step() freezes what lies outside
 * the view. A process's first menu opens with the logo sequence and waits for a touch, while later
 * ones start on the main page.
 */
#include "game/screens/menu.h"

#include <cmath>

#include "art/images/menu_landscape.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/glide.h"
#include "game/core/rooms.h"
#include "game/core/text_outline.h"
#include "game/run/fades.h"
#include "game/screens/menu_deko.h"
#include "game/screens/menu_pages.h"
#include "game/screens/popups.h"
#include "game/shop/dailybonus_popup.h"
#include "game/state/variablen.h"
#include "game/ui/screen.h"

namespace borvash {

namespace {

// The scenery's smaller depth puts it in front of what menu::draw() paints, with the far hills
// behind the near ones.
constexpr double depth_back = 100, depth_front = 80;
constexpr double tile_w = 800;
// Forty steps take a fade from 0 to 1.
constexpr double fade_step = 0.025;
constexpr platform::rgb logo_ink{42, 29, 26};
constexpr platform::rgb logo_gold{255, 201, 60};

// Picture groups a page shows beyond the landscape's, by its place: made as a glide to it
// begins, let go once the menu rests on another page, so the menu holds one page's pictures.
struct page_pictures {
    int column;
    menu_row row;
    const char* group;
};
constexpr std::array<page_pictures, 5> page_groups = {{
    {-1, menu_row::middle, image_groups::shop},
    {1, menu_row::middle, image_groups::level_bar},  // the profile
    {-1, menu_row::bottom, image_groups::tutorial},
    {-1, menu_row::bottom, image_groups::touch_keys},  // the phone's "Shooting" page
    {1, menu_row::bottom, image_groups::tutorial},     // the credits wear the tutorial's panel
}};
// What pop-ups over the pages make (the bonus, the news, a box's show): let go with them (not
// the confetti, a few kilobytes still flying as they close).
constexpr std::array<const char*, 3> popup_groups = {image_groups::menu_popups,
                                                     image_groups::minigame, image_groups::results};

bool shows_group(int column, menu_row row, std::string_view group) {
    // Searches the whole table, because one group can belong to two places: the tutorial's is
    // listed for both bottom corners. The names are compared by their text, not by pointer.
    for (const page_pictures& p : page_groups)
        if (p.column == column && p.row == row && group == p.group) return true;
    return false;
}

}  // namespace

void design_menu(game& g, int theme) {
    using art::menu_role;
    const bool ruined = engine::truthy(g.g.saved.gadgets[gadget::destroyed].active);
    auto pick = [&g, theme, ruined](menu_role r) {
        return g.image(art::menu_image_name(r, theme, ruined));
    };
    // The table is indexed by role, so the drawing code can fetch a picture without knowing the
    // theme or whether the ruined look is on.
    for (std::size_t r = 0; r < art::menu_role_count; ++r)
        g.pictures.menu[r] = pick(static_cast<menu_role>(r));
    // What the theme borrows of Basic's, alone: not Basic's whole landscape beside its own.
    g.images().load_pictures(std::vector<int>(g.pictures.menu.begin(), g.pictures.menu.end()));
}

void layout_menu(engine::runtime& rt) {
    rt.create<menu>(rt.room_width() / 2, menu_title_y);
}

void menu::create() {
    game& gm = G();
    globals& v = gv();
    depth = depth_back;
    const double W = gm.room_width(), H = gm.room_height();
    // Comes before the scenery and the pages are created, so the theme is settled and its pictures
    // are made by then.
    dress();

    if (!v.session.played) {
        page = menu_page::centre;
        x = W / 2;
        y = menu_title_y;
        start = 1;
        gm.create<logo>(x, y);
        // The social network's login starts with the first menu of a phone's process.
        if (gm.mobile()) gm.create<facebook_init>(x, y);
    } else {
        page = menu_page::main;
        x = W / 2;
        y = menu_row_y(H, menu_row::middle);
        start = 0;
        gm.create<fadein>(x, y);
    }
    auto& view = gm.view();
    view.follow = &engine::is_kind<menu>;
    // The view is placed at once instead of being left to follow, so the first frame already shows
    // the right page. The inner maximum keeps the upper bound at 0 when the view is wider than the
    // room.
    view.x = engine::clamp(x - view.w / 2, 0, std::max(0.0, W - view.w));
    view.y = engine::clamp(y - view.h / 2, 0, std::max(0.0, H - view.h));
    gm.create<menu_scenery>(x, y);
    build_menu_pages(gm);
    if (!engine::truthy(start) && (v.session.ownad || gm.desktop()) &&
        gm.cfg.platform != platform::platform_class::ios)
        open_promotion(gm);
    menu_decorations(gm);
}

void menu::dress() {
    game& gm = G();
    const globals& v = gv();
    // The saved value is remembered as it is, not the theme drawn from it. With Random it stays 6,
    // so step() sees no difference and does not dress the menu again on each frame.
    dressed_theme_ = v.saved.theme;
    dressed_ruined_ = engine::truthy(v.saved.gadgets[gadget::destroyed].active);
    // Taken before `theme_` is overwritten, as the old landscape can be released only by its own
    // number.
    const int worn = theme_;
    theme_ = static_cast<int>(engine::clamp(engine::round_even(v.saved.theme), 0, 6));
    // Random settles on one of the themes 0 to 5 here and keeps it until the next dressing, which
    // draws again.
    if (theme_ == 6) theme_ = static_cast<int>(gm.rng().floor_random(6));
    // A theme changed in the shop: the landscape worn so far goes first.
    if (dressed_ && worn != theme_) gm.images().let_go_of_group(menu_images_group(worn));
    dressed_ = true;
    ensure_menu_images(gm, theme_);
    design_menu(gm, theme_);
}

menu_point menu::target_of(int target) const {
    const game& gm = G();
    const menu_point c = menu_page_centre(gm.room_width(), gm.room_height(), gm.view().w, target);
    // Pages along a row keep the menu's present height, so such a glide is purely sideways. The
    // index is not checked here; callers pass a valid target.
    return {c.x, menu_page_table[static_cast<std::size_t>(target)].along_row ? y : c.y};
}

void menu::place_of(double px, double py, int& column, menu_row& row) const {
    const game& gm = G();
    const double w = gm.view().w > 0 ? gm.view().w : 1;
    // Columns count view widths from the room's middle: in a room 2400 wide with a view of 800, x
    // = 400 gives (400 - 1200) / 800 = -1. A view width of zero is replaced by 1 to avoid dividing
    // by it.
    column = static_cast<int>(std::lround((px - gm.room_width() / 2) / w));
    row = menu_row::title;
    // The nearest row wins, and at equal distance the one tested earlier stays.
    for (const menu_row r : {menu_row::middle, menu_row::bottom})
        if (std::abs(py - menu_row_y(gm.room_height(), r)) <
            std::abs(py - menu_row_y(gm.room_height(), row)))
            row = r;
}

void menu::make_page_pictures(int target) {
    int column = 0;
    menu_row row = menu_row::title;
    const menu_point t = target_of(target);
    place_of(t.x, t.y, column, row);
    game& gm = G();
    // Called on each step of a glide; the check for a group already made leaves the work to the
    // first of those calls.
    for (const page_pictures& p : page_groups)
        if (p.column == column && p.row == row && !gm.images().group_made(p.group))
            ensure_images(gm, p.group);
}

bool menu::popup_up() {
    bool popup = false;
    // Looks at modal screens only, so other screens do not hold the pictures back.
    G().each<ui::screen>([&popup](ui::screen& s) { popup = popup || s.modal; });
    return popup;
}

void menu::let_go_of_other_pages() {
    game& gm = G();
    if (popup_up()) return;  // it shows them still; it lets them go as it closes
    int column = 0;
    menu_row row = menu_row::title;
    place_of(x, y, column, row);
    for (const page_pictures& p : page_groups)
        if (!shows_group(column, row, p.group)) gm.images().let_go_of_group(p.group);
    for (const char* group : popup_groups)
        gm.images().let_go_of_group(group);
}

bool menu::go_to(int target) {
    // A glide under way can't be redirected: the request is refused and the caller told so,
    // leaving the page and the flag untouched.
    if (engine::truthy(change) || target < 0 || target >= menu_page::glide_targets) return false;
    page = target;
    change = 1;
    return true;
}

void menu::begin_step() {
    // The persistent controller stays inside the view so the freeze never catches it.
    const auto& v = G().view();
    G().each<variablen>([&v](variablen& p) {
        p.x = v.x + 400;
        p.y = v.y + 240;
    });
}

void menu::step() {
    game& gm = G();
    globals& v = gv();
    const int p =
        static_cast<int>(engine::clamp(engine::round_even(page), 0, menu_page::glide_targets - 1));
    if (engine::truthy(change)) {
        const menu_point t = target_of(p);
        cb_move(*this, t.x, t.y, 4, 1);
        const bool on_x = menu_page_table[static_cast<std::size_t>(p)].along_row;
        make_page_pictures(p);
        // Only the axis of the glide decides the arrival. Both coordinates are then set to the
        // exact target, which later equality tests on the position rely on.
        if (on_x ? engine::eq(x, t.x) : engine::eq(y, t.y)) {
            x = t.x;
            y = t.y;
            set_speed(0);
            change = 0;
            let_go_of_other_pages();
        }
    }
    // A pop-up closed over a page that stands still: what it and the other pages made goes.
    if (!engine::truthy(change)) {
        const bool popup = popup_up();
        // Reacts to the moment of closing, not to each step without a pop-up. The remembered state
        // is left alone during a glide, so a closing that happens meanwhile is noticed at rest.
        if (was_popup_ && !popup) let_go_of_other_pages();
        was_popup_ = popup;
    }
    if (engine::ne(v.saved.theme, dressed_theme_) ||
        engine::truthy(v.saved.gadgets[gadget::destroyed].active) != dressed_ruined_) {
        // The menu is dressed first, so the decorations are redone with the new theme already in
        // place.
        dress();
        redress_decorations(gm);
    }
    start_music();
    // `page` names the target as soon as a glide begins, so the height is tested as well: the
    // bonus waits until the middle row is reached. It is offered only if today's has not been
    // taken and none is open.
    if (p == menu_page::main && engine::eq(y, menu_row_y(gm.room_height(), menu_row::middle)) &&
        !engine::eq(v.saved.dailybonus, gm.today()) && !gm.exists<dailybonus>())
        gm.create<dailybonus>(x, y);
}

void menu::start_music() {
    game& gm = G();
    // Looked up once and then kept; a negative value means no sound is known yet.
    if (music_ < 0) music_ = gm.sound("mus_menu");
    // After start_run() has stopped the music, `leaving_` keeps the remaining steps in this room
    // from starting it again.
    if (music_ < 0 || leaving_) return;
    const bool on = engine::truthy(gv().saved.music);
    // Runs on each step, so a changed setting takes effect at once; asking whether the track is
    // playing keeps it from being restarted every time.
    if (on && !gm.sounds().playing(music_)) gm.sounds().play(music_, true);
    if (!on && gm.sounds().playing(music_)) gm.sounds().stop(music_);
}

void menu::end_step() {
    // Only the page in view lives: everything else stands still until it is shown again.
    game& gm = G();
    // Everything is woken first, since an object frozen earlier may have come into view. The
    // residents are switched back on last, because the freeze would otherwise catch them too.
    gm.activate_all();
    gm.deactivate_outside(gm.view_rect(), this);
    for (const auto& e : gm.all())
        if (dynamic_cast<menu_resident*>(e.get())) e->set_active(true);
    gm.each<menu_scenery>([this](menu_scenery& s) {
        // The scenery travels with the menu so that it stays in view and goes on being drawn.
        s.x = x;
        s.y = y;
    });
}

void menu::room_end() {
    // The rule set in create() looks for a menu, so it is withdrawn before another room uses the
    // view.
    G().view().follow = nullptr;
}

void menu::first_touch() {
    game& gm = G();
    if (!engine::truthy(start) || gm.exists<logo>()) return;
    // The hold covers one frame only, so a touch already used elsewhere is not counted here as
    // well, while the next one works.
    if (gm.exists<dailybonus>() || touch_held_frame == gm.frame_number()) return;
    if (engine::eq(gv().saved.dailybonus, gm.today())) {
        page = menu_page::main;
        start = 0;
        change = 1;
        infoshow(gm);
    } else {
        // `start` stays set, so after the bonus a further touch is needed to move on to the main
        // page.
        gm.create<dailybonus>(x, y);
    }
}

void menu_hold_first_touch(game& g) {
    if (menu* m = g.first<menu>()) m->touch_held_frame = g.frame_number();
}

void menu::released_anywhere() {
    first_touch();
}

void menu::start_run() {
    game& gm = G();
    if (music_ >= 0) gm.sounds().stop(music_);
    // An open info blocks the start of a run, and `leaving_` stays unset so that the menu carries
    // on.
    if (info_shown(gm)) return;
    leaving_ = true;
    gm.goto_room(gm.rooms.play);
}

void menu::draw() {
    game& gm = G();
    const theme_pictures& look = gm.pictures;
    auto& d = gm.draw();
    const double W = gm.room_width();
    for (double tx = 0; tx < W; tx += tile_w)
        d.sprite(look[art::menu_role::back], 0, tx, 0);
    draw_hills(gm, look[art::menu_role::paralback], 7);
}

double hill_x(double room_w, double view_centre, double divisor) {
    // In a room 2400 wide with the view's centre at 400 and a divisor of 7, the layer stands at
    // 400 + 800 / 7, about 514. The view has moved 800 from the middle, yet the layer has shifted
    // only 114 within it; a larger divisor makes it seem farther away.
    return view_centre + engine::round_even(room_w / 2 - view_centre) / divisor;
}

void draw_hills(game& g, int image, double divisor) {
    if (image < 0) return;
    // On screen the layer travels 1 - 1/divisor of the camera's way from the room's centre.
    const double W = g.room_width();
    const auto& view = g.view();
    const double c = view.x + view.w / 2;
    const double hx = hill_x(W, c, divisor);
    const double lw = g.images()[image].width;
    // A copy on each side continues the hills where the middle picture ends.
    for (double k : {-1.0, 0.0, 1.0})
        g.draw().sprite(image, 0, hx + k * lw, menu_ground_y);
}

void menu_scenery::create() {
    depth = depth_front;
}

void menu_scenery::draw() {
    game& gm = G();
    const int ground = gm.pictures[art::menu_role::boden];
    auto& d = gm.draw();
    const double W = gm.room_width();
    draw_hills(gm, gm.pictures[art::menu_role::paralfront], 3.5);
    // A negative index stands for a picture that isn't there and must not reach the image table.
    const double earth_bottom = menu_ground_y + (ground >= 0 ? gm.images()[ground].height : 0);
    const int deep = gm.image(art::menu_deep_name(menu_theme(gm)));
    for (double tx = 0; tx < W; tx += tile_w) {
        d.sprite(ground, 0, tx, earth_bottom);
        d.sprite(deep, 0, tx, earth_bottom);
    }
    const menu* m = gm.first<menu>();
    // During the splash the logo object draws the title itself, and an open bonus takes its place,
    // so it is left out here.
    if (!m || gm.exists<logo>() || gm.exists<dailybonus>()) return;
    draw_game_logo(gm, W / 2, menu_title_y, 1,
                   engine::truthy(m->start) && engine::eq(m->page, menu_page::centre));
}

int menu_theme(game& g) {
    const menu* m = g.first<menu>();
    // Falls back to theme 0 when no menu exists.
    return m ? m->shown_theme() : 0;
}

void draw_game_logo(game& g, double cx, double cy, double alpha, bool prompt) {
    auto& d = g.draw();
    d.sprite_ext(g.image("spr_logo_game"), 0, cx, cy - 80, 1, 1, 0, platform::c_white, alpha);
    // The picture takes its alpha as an argument, but the text uses the drawing state, so it has
    // to be set separately.
    d.set_alpha(alpha);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_big");
    draw_text_outline(d, cx, cy + 40, 3, "Borvash worm", 1, 1, logo_ink, logo_gold);
    if (prompt) {
        d.set_font("font_button");
        draw_text_outline(
            d, cx, cy + 112, 2,
            g.mobile() ? "< Touch anywhere to start >" : "< Press anywhere to start >", 1, 1,
            logo_ink, platform::c_white);
    }
    d.reset_text_state();
}

void logo::create() {
    depth = -50;
    alpha = 0;
    alpha2 = 0;
}

void logo::step() {
    // Stage 0 fades the maker's logo in, stage 1 only waits for the alarm, stage 2 fades it out
    // and stage 3 brings up the game's title. While this object exists, menu::first_touch()
    // ignores touches.
    switch (stage) {
        case 0:
            alpha += fade_step;
            if (engine::ge(alpha, 1)) {
                alpha = 1;
                stage = 1;
                alarm[0] = 2.5 * 60;
            }
            break;
        case 2:
            alpha -= fade_step;
            // Alpha runs slightly below zero before the stage ends, which is why draw() cuts it
            // off at 0.
            if (engine::lt(alpha, -fade_step)) stage = 3;
            break;
        case 3:
            alpha2 += fade_step;
            // By now the title is fully opaque; menu_scenery::draw() takes it over at the same
            // place, so the change of owner doesn't show.
            if (engine::ge(alpha2, 1)) remove();
            break;
        default:
            break;
    }
}

void logo::timer(int n) {
    if (n == 0) stage = 2;
}

void logo::draw() {
    game& gm = G();
    auto& d = gm.draw();
    if (stage < 3) {
        const double a = std::max(0.0, alpha);
        d.sprite_ext(gm.image("spr_logo_maker"), 0, x, y - 40, 1, 1, 0, platform::c_white, a);
        d.set_alpha(a);
        d.set_halign(platform::halign::center);
        d.set_valign(platform::valign::middle);
        d.set_font("font_header");
        draw_text_outline(d, x, y + 90, 2, "a game by the Borvash team", 1, 1, logo_ink,
                          platform::c_white);
        d.reset_text_state();
    } else {
        draw_game_logo(gm, x, y, alpha2, true);
    }
}

}  // namespace borvash
