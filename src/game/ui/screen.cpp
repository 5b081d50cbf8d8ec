#include "game/ui/screen.h"

#include <cmath>
#include <limits>
#include <utility>

namespace borvash::ui {

namespace {

struct step_dir {
    double x, y;
};
// In the order of ui::direction: up, down, left, right (y grows downward).
constexpr step_dir steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
const step_dir& step_of(direction d) {
    return steps[static_cast<std::size_t>(d)];
}

constexpr long breath_frames = 90;  // the mark breathes this long after a stir,
constexpr long settle_frames = 30;  // then eases into its steady look over this long
constexpr double breath_rate = 0.08;

bool can_take_focus(const button& b) {
    return b.active() && b.visible && b.enabled;
}

}  // namespace

void screen::set_paging(button& left, button& right) {
    page_left_ = left.id();
    page_right_ = right.id();
}

bool screen::pages_with(const button& b) const {
    return b.id() == page_left_ || b.id() == page_right_;
}

void screen::set_main(button& b) {
    main_ = b.id();
    focus_ = b.id();
    stirred_ = G().frame_number();
}

button* screen::main_button() const {
    return G().find_as<button>(main_);
}

button* screen::back_button() const {
    return G().find_as<button>(back_);
}

button* screen::focused() const {
    return G().find_as<button>(focus_);
}

void screen::focus(button& b) {
    if (focus_ != b.id()) stirred_ = G().frame_number();
    focus_ = b.id();
}

bool screen::move_focus(ui::direction d) {
    button* from = focused();
    if (!from) {
        // Nothing focused (it went): the first button that can take it.
        for (engine::handle h : buttons_)
            if (button* b = G().find_as<button>(h); b && can_take_focus(*b) && !pages_with(*b)) {
                focus_ = h;
                stirred_ = G().frame_number();
                return true;
            }
        return false;
    }
    const step_dir& u = step_of(d);
    const double ux = u.x, uy = u.y;
    // The nearest button within the quarter turn the key points at, a sideways step counting
    // double (a button straight ahead wins over a nearer one off to the side). One lying more
    // to the side than ahead is another key's: Right never drops to a button below, and every
    // button still lies in some key's quarter turn.
    button* best = nullptr;
    double best_score = std::numeric_limits<double>::max();
    for (engine::handle h : buttons_) {
        button* b = G().find_as<button>(h);
        if (!b || b == from || !can_take_focus(*b) || pages_with(*b)) continue;
        const double dx = b->x - from->x, dy = b->y - from->y;
        const double ahead = dx * ux + dy * uy;
        if (ahead < 1) continue;
        const double aside = std::abs(dx * uy - dy * ux);
        if (aside > ahead) continue;
        const double score = ahead + 2 * aside;
        if (score < best_score) best = b, best_score = score;
    }
    if (!best) return false;
    focus_ = best->id();
    stirred_ = G().frame_number();
    return true;
}

void screen::confirm() {
    if (button* b = focused(); b && b->active()) {
        b->activate();
        return;
    }
    if (on_confirm) on_confirm();
}

void screen::back() {
    if (button* b = back_button(); b && b->active()) {
        b->activate();
        return;
    }
    if (on_back) on_back();
}

bool screen::takes_keys() const {
    if (!accepts_keys || !active()) return false;
    bool top = true;
    const engine::handle me = id();
    G().each<screen>([&](screen& s) {
        if (s.id() > me && s.accepts_keys) top = false;
    });
    return top;
}

bool screen::below_modal() const {
    bool below = false;
    const engine::handle me = id();
    G().each<screen>([&](screen& s) {
        if (s.id() > me && s.modal) below = true;
    });
    return below;
}

void screen::begin_step() {
    if (!ready_) stirred_ = G().frame_number();
    ready_ = true;
}

double screen::focus_breath() const {
    const long now = G().frame_number();
    const long since = stirred_ < 0 ? 0 : now - stirred_;
    if (since >= breath_frames + settle_frames) return 0.5;
    const double fade = since <= breath_frames
                            ? 1.0
                            : static_cast<double>(breath_frames + settle_frames - since) /
                                  static_cast<double>(settle_frames);
    return 0.5 + 0.5 * fade * std::sin(static_cast<double>(now) * breath_rate);
}

void screen::key_pressed(int /*key*/) {
    // Every key of the frame comes here; the frame's actions are taken at the first.
    if (!ready_ || keys_frame_ == G().frame_number()) return;
    stirred_ = G().frame_number();
    keys_frame_ = G().frame_number();
    if (!takes_keys() || own_keys()) return;
    const auto& in = G().input();
    engine::ui_actions a = engine::read_ui_actions(in);
    if (!space_confirms && !in.pressed(engine::key::enter) && !in.pressed(engine::pad_key::a))
        a.confirm = false;
    if (!a.any()) return;
    if (a.back) {
        back();
        return;
    }
    if (a.confirm) {
        confirm();
        return;
    }
    // A paged panel turns its page at Left and Right, as its arrows do (not at a touch on the
    // run's left and right key areas, which lie under the first tutorial's arrows).
    auto turn = [this, &in](engine::handle arrow, int key) {
        if (!in.pressed_by_key(key)) return false;
        button* b = G().find_as<button>(arrow);
        if (!b || !can_take_focus(*b)) return false;
        b->activate();
        return true;
    };
    if (a.up) move_focus(ui::direction::up);
    if (a.down) move_focus(ui::direction::down);
    if (a.left && !turn(page_left_, engine::key::left)) move_focus(ui::direction::left);
    if (a.right && !turn(page_right_, engine::key::right)) move_focus(ui::direction::right);
}

void screen::continue_anywhere(std::function<void()> go_on, anywhere at) {
    go_on_ = std::move(go_on);
    go_on_at_ = at;
    on_confirm = on_back = [this] {
        if (go_on_) go_on_();
    };
}

void screen::pressed_anywhere() {
    if (go_on_ && go_on_at_ == anywhere::press) go_on_();
}

void screen::released_anywhere() {
    if (go_on_ && go_on_at_ == anywhere::release) go_on_();
}

void screen::destroyed() {
    closing();
    remove_children();
}

void screen::remove_children() {
    for (engine::handle h : children_)
        if (engine::entity* e = G().find_any(h)) e->remove();
    children_.clear();
    buttons_.clear();
}

}  // namespace borvash::ui
