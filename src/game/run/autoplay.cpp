/*
 * Plays the game by itself, turning what it sees in the game state into key and pointer events.
 * feed() is called per frame and takes one path: finish a tap, follow a minigame's wish, steer the
 * worm in the play room, or press through the other screens. Keys pass through hold(), whose table
 * of held keys turns wishes into presses and releases, and a tap is lifted by the following
 * feed(). The counts in seen_ are kept along the way.
 */
#include "game/run/autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/game.h"
#include "game/core/minigame_registry.h"
#include "game/minigames/minigame_autoplay.h"
#include "game/run/firsttut.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/run/whichcontrol.h"
#include "game/screens/menu_pages.h"
#include "game/world/people.h"
#include "game/world/powerups.h"
#include "game/world/vehicles.h"

namespace borvash {

namespace {

constexpr double dive_depth = 300;  // below the surface before turning up
constexpr double aim_slack = 5;     // degrees of error the bot lets stand
constexpr long outside_every = 90;  // frames between presses outside a run

// The start screens' buttons the bot presses, first found first pressed.
template <class T>
engine::entity* active_first(game& g) {
    // One plain function per type gives them all the same signature, so the table below can hold
    // them. The result is null when no such entity is active.
    return g.first<T>();
}
using finder = engine::entity* (*)(game&);
constexpr finder start_buttons[] = {
    &active_first<whichcontrol_button1>,  // phones: arrow keys
    &active_first<firsttut>,
    &active_first<powerups_start>,
};

// Where the nearest prey stands along the surface: people and cars not yet flung.
bool nearest_prey(game& g, double from_x, double& px) {
    // Distance counts along x alone. When nothing is found px is left untouched, so the caller's
    // default stands.
    double best = std::numeric_limits<double>::max();
    auto look = [&](const world_entity& e) {
        if (engine::truthy(e.touched) || engine::truthy(e.destroyed)) return;
        const double d = std::abs(e.x - from_x);
        if (d < best) best = d, px = e.x;
    };
    g.each<person>([&](person& p) { look(p); });
    g.each<car>([&](car& c) { look(c); });
    return best < std::numeric_limits<double>::max();
}

}  // namespace

double autoplay::unit() {
    // xorshift64: the bot's own sequence.
    state_ ^= state_ << 13;
    // The state must not be 0, since shifts and xors would keep it 0 for good.
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The upper 53 bits fit a double exactly, and scaling by 2^-53 gives a value from 0 up to but
    // not including 1.
    return static_cast<double>(state_ >> 11) * 0x1.0p-53;
}

void autoplay::hold(int key, bool down, std::vector<platform::input_event>& out) {
    auto& h = held_[static_cast<std::size_t>(key)];
    // Callers repeat their wish each frame; an event goes out just when the state changes.
    if (h == down) return;
    h = down;
    platform::input_event e{down ? platform::event_kind::key_down : platform::event_kind::key_up};
    e.key = key;
    out.push_back(e);
}

void autoplay::release_all(std::vector<platform::input_event>& out) {
    for (std::size_t k = 0; k < held_.size(); ++k)
        if (held_[k]) hold(static_cast<int>(k), false, out);
}

void autoplay::tap_at(game& g, double room_x, double room_y,
                      std::vector<platform::input_event>& out) {
    const auto t = g.port();
    const auto& v = g.view();
    platform::input_event e{platform::event_kind::pointer_down};
    // Maps the room to the window through the view. With the view at 100 and 800 wide, and a port
    // at 0 and 1600 wide, a room x of 500 becomes (400 / 800) * 1600 = 800.
    e.x = t.port_x + (room_x - v.x) / v.w * t.port_w;
    e.y = t.port_y + (room_y - v.y) / v.h * t.port_h;
    out.push_back(e);
    pointer_down_ = true;
    tap_x_ = e.x;
    tap_y_ = e.y;
}

void autoplay::feed(game& g, std::vector<platform::input_event>& events) {
    seen_.frames += 1;
    seen_.entities = g.all().size();
    seen_.peak_entities = std::max(seen_.peak_entities, seen_.entities);
    // The release goes to the point that was pressed and takes the whole frame: held keys stay as
    // they are, and a change of room is noticed one frame later.
    if (pointer_down_) {
        platform::input_event e{platform::event_kind::pointer_up};
        e.x = tap_x_;
        e.y = tap_y_;
        events.push_back(e);
        pointer_down_ = false;
        return;
    }
    if (g.room() != room_) {
        // Kept because room_ is overwritten before the check for a minigame needs the old value.
        const int before = room_;
        room_ = g.room();
        seen_.rooms += 1;
        run_frames_ = 0;
        // Each visit to the menu begins with the shop.
        if (room_ == g.rooms.menu) {
            from_minigame_ = minigame_in_room(g, before) >= 0;
            errand_ = errand::buy_upgrade;
            in_shop_ = 0;
            taps_on_errand_ = 0;
            visit_counted_ = false;
        }
    }
    if (minigame_wish w; minigame_autoplay(g, w)) {
        minigame(g, w, events);
        return;
    }
    if (g.room() == g.rooms.play)
        play(g, events);
    else
        elsewhere(g, events);
}

void autoplay::minigame(game& g, const minigame_wish& w, std::vector<platform::input_event>& out) {
    // The next frame in the play room then counts as a new run.
    in_run_ = false;
    seen_.welle = 0;
    // A single key is held for one frame. If the same key is wished for again, its release goes
    // out before the new press, so it registers as a fresh press.
    if (key_tapped_) {
        hold(key_tapped_, false, out);
        key_tapped_ = 0;
    }
    hold(engine::key::left, w.left, out);
    hold(engine::key::right, w.right, out);
    hold(engine::key::up, w.up, out);
    hold(engine::key::down, w.down, out);
    if (w.key) {
        hold(w.key, true, out);
        key_tapped_ = w.key;
    }
    if (w.tap) tap_at(g, w.tap_x, w.tap_y, out);
}

void autoplay::elsewhere(game& g, std::vector<platform::input_event>& out) {
    in_run_ = false;
    seen_.welle = 0;
    release_all(out);
    // When the shop has used the frame the idle count does not advance.
    if (g.room() == g.rooms.menu && shop(g, out)) return;
    // Starting from 0, the first 89 calls return here and the 90th presses something.
    if (++idle_ < outside_every) return;
    idle_ = 0;
    // The menu starts a run with its Start button (the focus may stand on Shop after a visit),
    // and goes on from the title and its pop-ups on Enter; the screens after a run at a tap.
    if (g.room() == g.rooms.menu) {
        menu_button* start = find_menu_button(g, "menu_button_start");
        if (start && start->active() && !menu_busy(g))
            tap_at(g, start->x, start->y, out);
        else
            hold(engine::key::enter, true, out);  // released with the next frame
        return;
    }
    const auto& v = g.view();
    tap_at(g, v.x + v.w / 2, v.y + v.h / 2, out);
}

bool autoplay::press_start_screen(game& g, std::vector<platform::input_event>& out) {
    for (finder f : start_buttons)
        if (engine::entity* b = f(g)) {
            // One tap per call, as only one pointer is tracked; the order of the table decides
            // which button goes first.
            tap_at(g, b->x, b->y, out);
            return true;
        }
    return false;
}

void autoplay::play(game& g, std::vector<platform::input_event>& out) {
    if (!in_run_) {
        // A run is taken to begin underground, so the first frame in the air counts as a breakout.
        in_run_ = true;
        seen_.runs += 1;
        phase_ = phase::dive;
        in_earth_ = true;
    }
    if (const generator* s = g.first<generator>()) {
        seen_.welle = s->welle;
        seen_.peak_welle = std::max(seen_.peak_welle, s->welle);
    }
    player* head = g.first<player>();
    if (!head && end_run(g, out)) return;
    // Frames without a worm, such as those under a start screen, are left out of the run's length.
    if (head) ++run_frames_;
    if (!head) {
        // The world is frozen under a start screen (or the run is over).
        release_all(out);
        if (++idle_ >= outside_every / 3) {
            idle_ = 0;
            press_start_screen(g, out);
        }
        return;
    }
    idle_ = 0;
    if (end_run(g, out)) return;
    const double surface = g.g.run.erdheight;
    const bool earth = engine::truthy(head->erdetouched);
    // These tests compare this frame with the last one, so in_earth_ must be updated after them.
    // Leaving the ground counts a breakout and clears the dash flags; coming back starts a new
    // dive.
    if (in_earth_ && !earth) seen_.breakouts += 1;
    if (!in_earth_ && earth) phase_ = phase::dive;
    if (!earth && in_earth_) dashed_ = dash_seen_ = false;
    in_earth_ = earth;
    // dash_seen_ limits this to one count per flight, however many frames the power stays on.
    if (!earth && !dash_seen_ && engine::truthy(head->poweron)) {
        dash_seen_ = true;
        seen_.powerdashes += 1;
    }

    // Without prey the bot heads for the middle of the room.
    double prey_x = g.room_width() / 2;
    const bool prey = nearest_prey(g, head->x, prey_x);
    // Straight down, which is kept in the air when there is no prey.
    double target = 270;
    if (earth) {
        // y grows downward. The next test sees the new phase at once, so the turn upward starts in
        // this same frame.
        if (phase_ == phase::dive && head->y > surface + dive_depth) phase_ = phase::rise;
        if (phase_ == phase::rise) {
            // Come up steeply under the prey: a shallow exit would only skim the surface.
            target = engine::point_direction(head->x, head->y, prey_x, surface);
            // 90 is straight up. Prey far to the right at an angle of 20 is approached at 55
            // instead.
            target = std::clamp(target, 55.0, 125.0);
        } else {
            // Both are 30 degrees off straight down, leaning to the side where the prey is.
            target = prey_x < head->x ? 240 : 300;
        }
        hold(engine::key::up, true, out);
        // Drops a dash that was cut short by landing.
        dash_step_ = -1;
    } else {
        if (prey) target = engine::point_direction(head->x, head->y, prey_x, surface);
        // Now and then, falling over prey, try a powerdash: two quick presses.
        const bool over_prey = prey && std::abs(prey_x - head->x) < 160 && head->vspeed() > 0;
        if (dash_step_ < 0 && !dashed_ && over_prey) {
            // Set before the draw, so a flight gets one chance of 40 percent and not a new one
            // every frame.
            dashed_ = true;
            if (unit() < 0.4) dash_step_ = 0;
        }
        // Steps 0 and 2 press the key, 1 and 3 release it, and after 3 the count returns to -1.
        if (dash_step_ >= 0) {
            hold(engine::key::up, dash_step_ % 2 == 0, out);
            dash_step_ = dash_step_ >= 3 ? -1 : dash_step_ + 1;
        } else {
            hold(engine::key::up, false, out);
        }
    }
    // A target of 300 with a course of 270 gives 30, so left is held. Within 5 degrees either way
    // neither key is held, which keeps the bot from swapping keys around the target.
    const double d = engine::angle_difference(target, head->direction());
    hold(engine::key::left, d > aim_slack, out);
    hold(engine::key::right, d < -aim_slack, out);
}

}  // namespace borvash
