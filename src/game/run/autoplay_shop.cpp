// The bot's visits to the shop and its way out of long runs. Everything goes through the
// buttons, as a player's taps would: the menu's Shop button, the arrows, the rows, Back, and
// the pause screen's End.
#include <vector>

#include "engine/numbers.h"
#include "game/core/game.h"
#include "game/run/autoplay.h"
#include "game/run/pause.h"
#include "game/screens/menu_pages.h"
#include "game/shop/mystery.h"
#include "game/shop/upgrade.h"

namespace borvash {

namespace {

constexpr long shop_tap_every = 12;      // frames between its taps in the shop
constexpr long longest_visit = 60 * 60;  // a visit that gets nowhere ends after this
constexpr int buys_per_family = 3;       // a visit's share; the rest waits for the next

bool on(double v) {
    return engine::truthy(v);
}

// The cheapest article of a family it can afford now, or null.
const shop::article* cheapest(game& g, shop::row_kind family) {
    globals& v = g.g;
    const shop::article* best = nullptr;
    double best_price = 0;
    for (const shop::article& a : shop::catalogue()) {
        if (a.row != family) continue;
        double price = a.cost;
        if (family == shop::row_kind::upgrade)
            price = shop::ladder_price(*shop::owned_field(v.saved, a));
        else if (on(*shop::owned_field(v.saved, a)))
            continue;
        if (price <= 0 || !engine::ge(v.saved.allcoins, price)) continue;
        if (!best || price < best_price) best = &a, best_price = price;
    }
    return best;
}

// An owned skin or theme that is not worn, or a bought gadget.
const shop::article* owned_other(game& g, shop::row_kind family) {
    globals& v = g.g;
    for (const shop::article& a : shop::catalogue()) {
        if (a.row != family || !on(*shop::owned_field(v.saved, a))) continue;
        if (family == shop::row_kind::skin && engine::eq(v.saved.design, a.field)) continue;
        if (family == shop::row_kind::theme && engine::eq(v.saved.theme, a.field)) continue;
        return &a;
    }
    return nullptr;
}

// The unlocked minigame whose turn it is (the rows' order, round and round), or null.
const shop::article* unlocked_minigame_in_turn(game& g, int turn) {
    std::vector<const shop::article*> open;
    for (const shop::article& a : shop::catalogue())
        if (a.row == shop::row_kind::minigame && on(*shop::owned_field(g.g.saved, a)))
            open.push_back(&a);
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(turn) % open.size()];
}

const char* kind_of(const shop::article* a) {
    return a ? a->kind : nullptr;
}

}  // namespace

const shop::article* autoplay::unlocked_minigame(game& g) const {
    return unlocked_minigame_in_turn(g, minigame_turn_);
}

namespace {

// A phone saves its coins for the minigames first: a run pays a few hundred, and the upgrades'
// ladders would take every coin long before a minigame could be bought.
bool saving_for_minigame(game& g) {
    if (g.desktop()) return false;
    for (const shop::article& a : shop::catalogue())
        if (a.row == shop::row_kind::minigame && !on(*shop::owned_field(g.g.saved, a))) return true;
    return false;
}

}  // namespace

const char* autoplay::errand_row(game& g) const {
    using rk = shop::row_kind;
    const bool saving = saving_for_minigame(g);
    switch (errand_) {
        case errand::buy_upgrade:
            return saving ? nullptr : kind_of(cheapest(g, rk::upgrade));
        case errand::buy_skin:
            return saving ? nullptr : kind_of(cheapest(g, rk::skin));
        case errand::buy_theme:
            return saving ? nullptr : kind_of(cheapest(g, rk::theme));
        case errand::buy_gadget:
            return saving ? nullptr : kind_of(cheapest(g, rk::gadget));
        case errand::buy_minigame:
            // The desktop's Minigames page is the phone-only notice.
            return g.desktop() ? nullptr : kind_of(cheapest(g, rk::minigame));
        case errand::equip_skin:
            return kind_of(owned_other(g, rk::skin));
        case errand::equip_theme:
            return kind_of(owned_other(g, rk::theme));
        case errand::toggle_gadget:
            return kind_of(owned_other(g, rk::gadget));
        case errand::open_box:
            return engine::gt(g.g.saved.mysteryboxen, 0) ? "upgrade_mystery" : nullptr;
        case errand::play_minigame:
            // A visit back from a minigame goes on to a run; the desktop has none to play.
            return g.desktop() || from_minigame_ ? nullptr : kind_of(unlocked_minigame(g));
        default:
            return nullptr;
    }
}

bool autoplay::reach_row(game& g, const char* kind, std::vector<platform::input_event>& out) {
    const shop::article* a = shop::find_article(kind);
    if (!a) return false;
    const globals& v = g.g;
    auto tap_arrow = [&](shop::arrow_dir d) {
        g.each<shop::shop_arrow>([&](shop::shop_arrow& arrow) {
            if (arrow.dir == d && !pointer_down_) tap_at(g, arrow.x, arrow.y, out);
        });
    };
    if (engine::ne(v.ui.main, static_cast<int>(a->cat))) {
        tap_arrow(shop::arrow_dir::main_right);
        return false;
    }
    if (engine::ne(v.ui.page, a->page)) {
        tap_arrow(shop::arrow_dir::page_right);
        return false;
    }
    shop::shop_row* row = nullptr;
    g.each<shop::shop_row>([&](shop::shop_row& r) {
        if (r.art == a) row = &r;
    });
    if (!row) return false;  // it comes a frame after the page
    tap_at(g, row->x, row->y - (a->row == shop::row_kind::mystery ? 80 : 0), out);
    return true;
}

bool autoplay::shop(game& g, std::vector<platform::input_event>& out) {
    if (errand_ == errand::done) return false;
    shop::upgrade* panel = g.first<shop::upgrade>();  // found only while its page is in view
    if (shop_wait_ > 0) --shop_wait_;
    if (!panel && errand_ == errand::leave) {
        errand_ = errand::done;  // Back took it out of the shop
        return false;
    }
    if (!panel) {
        // Pop-ups and the title get the usual presses; on the main page, its Shop button.
        if (menu_busy(g)) return false;
        menu_button* b = find_menu_button(g, "menu_button_upgrade");
        if (!b || !b->active()) return false;
        if (shop_wait_ == 0 && !pointer_down_) {
            tap_at(g, b->x, b->y, out);
            shop_wait_ = shop_tap_every;
        }
        return true;
    }
    if (menu_busy(g) || shop_wait_ > 0) return true;  // a glide, or its last tap still lands
    if (++in_shop_ > longest_visit / shop_tap_every) {
        errand_ = errand::done;
        return false;
    }
    shop_wait_ = shop_tap_every;
    if (!visit_counted_) {
        visit_counted_ = true;
        seen_.shop_visits += 1;
        last_coins_ = g.g.saved.allcoins;
        last_boxes_ = g.g.saved.mysteryboxen;
    }
    // What the last tap did shows in the counters now.
    if (g.g.saved.allcoins < last_coins_) seen_.purchases += 1;
    if (g.g.saved.mysteryboxen < last_boxes_) seen_.boxes_opened += 1;
    last_coins_ = g.g.saved.allcoins;
    last_boxes_ = g.g.saved.mysteryboxen;
    if (g.exists<shop::mysteryback>()) {
        // The show: a press skips it, a later one closes it; a fading one is waited out.
        if (!shop::box_being_opened(g)) {
            shop_wait_ = 20;
            return true;
        }
        const auto& vw = g.view();
        tap_at(g, vw.x + vw.w / 2, vw.y + vw.h / 2, out);
        shop_wait_ = 20;
        return true;
    }
    auto next = [this] {
        errand_ = static_cast<errand>(static_cast<int>(errand_) + 1);
        taps_on_errand_ = 0;
    };
    while (errand_ != errand::leave && (!errand_row(g) || taps_on_errand_ >= buys_per_family))
        next();
    if (errand_ == errand::leave) {
        ui::screen* page = panel->host();
        if (ui::button* back = page ? page->back_button() : nullptr)
            tap_at(g, back->x, back->y, out);
        return true;
    }
    if (reach_row(g, errand_row(g), out)) {
        // A family's purchases go on, cheapest first, while the coins and its share last;
        // the other errands are one tap each.
        const bool buying = static_cast<int>(errand_) <= static_cast<int>(errand::buy_minigame);
        if (buying) {
            ++taps_on_errand_;
        } else {
            // The minigame row's tap opens its room; the next one has its turn next time.
            if (errand_ == errand::play_minigame) ++minigame_turn_;
            next();
        }
    }
    return true;
}

bool autoplay::end_run(game& g, std::vector<platform::input_event>& out) {
    if (end_after_ <= 0 || run_frames_ < end_after_) return false;
    if (pause_button_exit* end = g.first<pause_button_exit>()) {
        if (!pointer_down_) tap_at(g, end->x, end->y, out);
        seen_.runs_ended += 1;
        run_frames_ = -1000000;  // once per run
        return true;
    }
    if (!engine::gt(g.g.run.health, 0)) return false;  // dying anyway
    // The pause key, held one frame.
    hold(engine::key::space, !held_[engine::key::space], out);
    return true;
}

}  // namespace borvash
