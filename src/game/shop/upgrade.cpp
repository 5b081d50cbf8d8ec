/*
 * Runs the shop's panel: open_shop creates the controller at the page's centre, and set_host hangs
 * the arrows on that page's screen. The shown category and page live in the game-wide record; an
 * arrow only changes those two numbers, and the next step makes the rows they call for, while draw
 * takes the heading and the page counter from them. measure_counters lays out the coin and box
 * counts and the notes beside them.
 */
#include "game/shop/upgrade.h"

#include <algorithm>
#include <string>

#include "engine/numbers.h"
#include "engine/ui_actions.h"
#include "game/core/text_outline.h"
#include "game/shop/coin_anim.h"
#include "game/shop/layout.h"
#include "game/shop/mystery.h"
#include "game/shop/rows.h"
#include "game/shop/shop_draw.h"

namespace borvash::shop {

namespace {

constexpr double note_gap = 4;

int whole(double v) {
    return static_cast<int>(engine::round_even(v));
}

}  // namespace

upgrade& open_shop(game& g, ui::screen& page) {
    upgrade& shop = g.create<upgrade>(page.x, page.y);
    shop.set_host(page);
    return shop;
}

upgrade& open_shop(game& g, double x, double y) {
    return open_shop(g, g.create<ui::screen>(x, y));
}

// The category and page outlast the controller in the game-wide record, so they are set back here
// and each new shop opens on page 0.
void upgrade::create() {
    sprite_index = G().image("spr_shop_panel");
    depth = 10;
    globals& v = gv();
    v.ui.main = G().desktop() ? static_cast<int>(category::upgrades)
                              : static_cast<int>(category::dailybonus);
    v.ui.page = 0;
}

ui::screen* upgrade::host() const {
    return G().find_as<ui::screen>(host_);
}

// To be called once, with the controller already in place: each call adds four more arrows, set
// off from its x and y.
void upgrade::set_host(ui::screen& h) {
    host_ = h.id();
    // Escape, B or Back over the open prize list closes the list; it leaves only from the shop
    // itself.
    h.on_keys = [&g = G()] {
        // The prize button is looked up at each call and only the game is captured, so the hook
        // holds no pointer to an actor that may be gone.
        mysteryinfobutton* b = g.first<mysteryinfobutton>();
        if (!b || !engine::truthy(b->open) || !engine::read_ui_actions(g.input()).back)
            return false;
        b->action();
        return true;
    };
    const struct {
        arrow_dir dir;
        double dx, dy;
    } arrows[] = {{arrow_dir::main_left, -arrow_dx, arrow_top_dy},
                  {arrow_dir::main_right, arrow_dx, arrow_top_dy},
                  {arrow_dir::page_left, -arrow_dx, arrow_bottom_dy},
                  {arrow_dir::page_right, arrow_dx, arrow_bottom_dy}};
    for (const auto& a : arrows) {
        auto& arrow = h.add<shop_arrow>(x + a.dx, y + a.dy);
        arrow.dir = a.dir;
        // Under a box's show an arrow still clicks, and changes nothing.
        arrow.reached_under_modal = true;
        arrow.look(a.dir == arrow_dir::main_left || a.dir == arrow_dir::page_left
                       ? "spr_arrow_left"
                       : "spr_arrow_right");
    }
}

int upgrade::pages() const {
    const category_info& c = info(static_cast<category>(whole(gv().ui.main)));
    return G().desktop() ? c.desktop_pages : c.pages;
}

bool upgrade::busy() {
    return box_being_opened(G()) || G().exists<mysteryinfo>();
}

void upgrade::step() {
    // Its pictures are the menu's to make, as a glide to the shop begins (menu::step).
    maxpage = pages() - 1;
    make_rows();
}

void upgrade::make_rows() {
    ui::screen* h = host();
    if (!h) return;
    const globals& v = gv();
    const int main = whole(v.ui.main), page = whole(v.ui.page);
    const category c = static_cast<category>(main);
    if (G().desktop() && info(c).mobile_only && page == 0) {
        bool have = false;
        G().each<onlyavaibleinmobile>([&](onlyavaibleinmobile& r) {
            have = have || (r.currentmain == main && r.currentpage == page);
        });
        if (!have) {
            auto& r = G().create<onlyavaibleinmobile>(x, y + slot_dy(1));
            r.currentmain = main;
            r.currentpage = page;
        }
        return;
    }
    // The focus starts on the top row, and comes back there when its row went with its page.
    for (const article& a : catalogue()) {
        if (a.cat != c || a.page != page) continue;
        bool have = false;
        // Rows are matched by the address of their article, so make_row has to be given the
        // catalogue's own entry and not a copy.
        G().each<shop_row>([&](shop_row& r) { have = have || r.art == &a; });
        if (!have) make_row(*h, a, x, y);
    }
    const ui::button* f = h->focused();
    // Until a row has first taken the focus, it is moved even from a working button; afterwards it
    // moves only when the focused button is missing or inactive.
    if (rows_made_ && f && f->active()) return;
    shop_row* top = nullptr;
    G().each<shop_row>([&](shop_row& r) {
        // Rows of a page just left may still exist, so category and page are checked here too; the
        // lowest slot wins.
        if (r.art->cat == c && r.art->page == page && r.enabled &&
            (!top || r.art->slot < top->art->slot))
            top = &r;
    });
    if (top) {
        h->focus(*top);
        rows_made_ = true;
    }
}

counters_line measure_counters(game& g, engine::painter& d, double cx, double cy) {
    counters_line c;
    c.y = cy + counters_dy;
    // The font is chosen before anything is measured because the widths depend on it, and it stays
    // set on return.
    d.set_font("font_shop_small");
    const double left = cx - arrow_dx + 40;
    c.coins = engine::whole_text(g.g.saved.allcoins);
    c.boxes = engine::whole_text(g.g.saved.mysteryboxen);
    c.coins_end = left + 26 + d.string_width(c.coins);
    std::vector<const coin_anim*> notes;
    g.each<coin_anim>([&notes](const coin_anim& a) { notes.push_back(&a); });
    std::sort(notes.begin(), notes.end(),
              [](const coin_anim* a, const coin_anim* b) { return a->id() < b->id(); });
    // The page counter at the right keeps its place; the notes stop short of it.
    const double end = cx + arrow_dx - 40 - d.string_width("00/00") - note_gap;
    const double box_w = 22 + d.string_width(c.boxes);
    auto line_up = [&](bool after_boxes, double from, double room_end) {
        double at = from + note_gap;
        for (const coin_anim* a : notes) {
            if (a->stands_after_boxes() != after_boxes) continue;
            const double w = d.string_width(a->text());
            // Stopping, not skipping, keeps the order: a shorter, newer note cannot slip in before
            // one that waits.
            if (at + w > room_end) break;  // this one and the newer ones wait
            c.notes.push_back({a->id(), at});
            at += w + 6;
        }
        return at;
    };
    // The coin notes push the box counter to the right, so their room ends early enough for its
    // icon, its number and 24 more.
    const double coin_notes_end = line_up(false, c.coins_end, end - 24 - box_w);
    // With a coin text 40 wide, coins_end is left + 66 and the box counter stands at left + 90.
    // One coin note 30 wide begins at left + 70 and moves the counter to left + 106.
    c.boxes_at = std::max(c.coins_end + 24, coin_notes_end);
    c.boxes_end = c.boxes_at + box_w;
    line_up(true, c.boxes_end, end);
    return c;
}

std::optional<double> counters_line::place_of(engine::handle note) const {
    for (const note_at& n : notes)
        if (n.note == note) return n.x;
    return std::nullopt;
}

void upgrade::draw() {
    auto& d = G().draw();
    const globals& v = gv();
    d.sprite(sprite_index, 0, x, y + panel_dy);
    const category_info& c = info(static_cast<category>(whole(v.ui.main)));

    d.set_valign(platform::valign::middle);
    d.set_colour({74, 48, 24});
    d.set_font("font_shop_small");
    d.set_halign(platform::halign::right);
    d.text(x + arrow_dx - 40, y + counters_dy,
           engine::whole_text(v.ui.page + 1) + "/" + std::to_string(pages()));

    const counters_line line = measure_counters(G(), d, x, y);
    const double left = x - arrow_dx + 40;
    d.set_halign(platform::halign::left);
    d.sprite(G().image("spr_coin"), 0, left + 10, line.y);
    d.text(left + 24, line.y, line.coins);
    d.sprite(G().image("spr_shop_box_small"), 0, line.boxes_at + 12, line.y);
    d.text(line.boxes_at + 26, line.y, line.boxes);

    d.set_halign(platform::halign::center);
    d.set_font("font_shop_header");
    draw_text_outline(d, x, y + heading_dy, 2, c.heading, 1, 1, shop_ink, platform::c_white);
    d.set_font("font_shop_small");
    d.set_colour(shop_ink);
    d.set_alpha(0.5);
    d.text(x - panel_w / 4, y + heading_dy, c.left);
    d.text(x + panel_w / 4, y + heading_dy, c.right);
    d.reset_text_state();
}

void shop_arrow::action() {
    upgrade* shop = G().first<upgrade>();
    if (!shop || shop->busy()) return;
    globals& v = gv();
    const double maxpage = shop->pages() - 1;
    // Both pairs wrap round: with three pages maxpage is 2, so right from 2 gives 0 and left from
    // 0 gives 2.
    switch (dir) {
        case arrow_dir::page_left:
            v.ui.page = engine::le(v.ui.page, 0) ? maxpage : v.ui.page - 1;
            break;
        case arrow_dir::page_right:
            v.ui.page = engine::ge(v.ui.page, maxpage) ? 0 : v.ui.page + 1;
            break;
        case arrow_dir::main_left:
            v.ui.main = engine::le(v.ui.main, 0) ? upgrade::maxmain : v.ui.main - 1;
            // The new category may have fewer pages, so the old page number cannot be kept.
            v.ui.page = 0;
            break;
        case arrow_dir::main_right:
            v.ui.main = engine::ge(v.ui.main, upgrade::maxmain) ? 0 : v.ui.main + 1;
            v.ui.page = 0;
            break;
    }
}

}  // namespace borvash::shop
