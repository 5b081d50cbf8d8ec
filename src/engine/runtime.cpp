/*
 * Owns a game's entities and rooms and runs them one frame at a time. Each frame takes input and
 * app events, then runs timers, key and pointer handlers, steps, movement and collisions, and
 * finally moves the view and draws. all_ owns the entities, while by_id_ and the kinds' member
 * lists hold plain pointers into it. Removal therefore has two stages: an entity is marked while
 * handlers may still be running, and sweep frees it later. Room changes and restarts are likewise
 * only noted when asked for and carried out at the end of the frame.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/collision.h"

namespace engine {

runtime::runtime(platform_parts parts, std::uint64_t seed)
    : parts_(parts), rng_(seed), painter_(parts.gfx, &images_) {
    sounds_.bind(parts_.audio);
}

runtime::~runtime() {
    // Destroy quietly: no handlers run while the runtime goes away.
    for (auto& e : all_)
        e->removed_ = true;
    all_.clear();
}

int runtime::add_room(room_def def) {
    rooms_.push_back(std::move(def));
    return static_cast<int>(rooms_.size() - 1);
}

int runtime::find_room(std::string_view name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<int>(i);
    return -1;
}

int runtime::register_slot(std::type_index t, std::unique_ptr<entity> sample) {
    const int slot = static_cast<int>(kinds_.size());
    kinds_.push_back({t, std::move(sample), {}});
    slot_index_.emplace(t, slot);
    match_cache_.clear();  // a new kind may answer queries for its bases
    return slot;
}

// The start and previous positions match the first one, so a new entity does not seem to have
// moved. The plain pointers are taken before the move into all_, which empties e.
void runtime::adopt(std::unique_ptr<entity> e, int slot, double x, double y) {
    e->rt_ = this;
    e->id_ = next_id_++;
    e->kind_slot_ = slot;
    e->x = e->xstart = e->xprevious = x;
    e->y = e->ystart = e->yprevious = y;
    by_id_.emplace(e->id_, e.get());
    kinds_[static_cast<std::size_t>(slot)].members.push_back(e.get());
    all_.push_back(std::move(e));
}

// Frozen entities are not found here, though their handles stay valid; find_any returns those too.
entity* runtime::find(handle h) const {
    auto it = by_id_.find(h);
    if (it == by_id_.end() || !it->second->active()) return nullptr;
    return it->second;
}

entity* runtime::find_any(handle h) const {
    auto it = by_id_.find(h);
    return it == by_id_.end() || !it->second->alive() ? nullptr : it->second;
}

// The handle stops resolving at once, but the object lives until the next sweep, so a handler of
// the entity that is still running keeps a valid object.
void runtime::note_removed(entity& e) {
    by_id_.erase(e.id_);
    any_removed_ = true;
}

template <class F>
void runtime::for_active(F&& f) {
    // Handlers may create entities, which can move the storage of all_, so this goes by index and
    // not by iterator. The count is fixed up front: newcomers wait for the next pass. Being active
    // is checked on each one's turn, so an entity removed or frozen earlier in the pass is
    // skipped.
    const std::size_t n = all_.size();
    for (std::size_t i = 0; i < n; ++i) {
        entity& e = *all_[i];
        if (e.active()) f(e);
    }
}

void runtime::deactivate_all_except(const entity* keep) {
    for (auto& e : all_)
        if (e.get() != keep && !e->never_frozen) e->active_ = false;
}

void runtime::activate_all() {
    for (auto& e : all_)
        e->active_ = true;
}

void runtime::deactivate_outside(const rect& r, const entity* keep) {
    // The entity's position alone decides, not its picture: one whose x, y lies outside freezes
    // even if part of it reaches into the rectangle.
    for (auto& e : all_)
        if (e.get() != keep && !e->never_frozen && !r.contains(e->x, e->y)) e->active_ = false;
}

void runtime::activate_inside(const rect& r) {
    for (auto& e : all_)
        if (r.contains(e->x, e->y)) e->active_ = true;
}

void runtime::set_screen_size(double w, double h) {
    // At least 1, because port() divides by these.
    screen_w_ = std::max(1.0, w);
    screen_h_ = std::max(1.0, h);
}

void runtime::set_gui_size(double w, double h) {
    gui_w_ = std::max(1.0, w);
    gui_h_ = std::max(1.0, h);
}

platform::view_transform runtime::port() const {
    const double ow = parts_.gfx ? parts_.gfx->output_width() : screen_w_;
    const double oh = parts_.gfx ? parts_.gfx->output_height() : screen_h_;
    // The smaller ratio fits the whole screen in and leaves bars on the other axis. A screen of
    // 800x600 on an output of 1920x1080 has ratios 2.4 and 1.8, so it becomes 1440x1080 with
    // port_x 240 and port_y 0.
    const double scale = std::max(1e-6, std::min(ow / screen_w_, oh / screen_h_));
    platform::view_transform t;
    t.port_w = static_cast<int>(std::lround(screen_w_ * scale));
    t.port_h = static_cast<int>(std::lround(screen_h_ * scale));
    t.port_x = static_cast<int>((ow - t.port_w) / 2);
    t.port_y = static_cast<int>((oh - t.port_h) / 2);
    t.scale_x = t.scale_y = scale;
    return t;
}

void runtime::gui_to_pixel(double gx, double gy, double& px, double& py) const {
    const auto t = port();
    px = t.port_x + gx / gui_w_ * t.port_w;
    py = t.port_y + gy / gui_h_ * t.port_h;
}

int runtime::cursor_image() const {
    if (pointer_image_ < 0 || room_ < 0) return -1;
    if (room_info().shows_pointer) return pointer_image_;
    for (const auto& e : all_)
        if (e->takes_pointer && e->active()) return pointer_image_;
    return -1;
}

int runtime::cursor_frame() const {
    const touch_state& p = input_.pointer();
    // pressed is checked as well because a tap shorter than a frame is never held, yet should
    // still show the second picture.
    return p.held || p.pressed ? 1 : 0;
}

void runtime::start(int first_room) {
    first_room_ = first_room;
    enter_room(first_room, true);
}

void runtime::goto_room(int r) {
    // Only a note for the end of frame(); a later valid call in the same frame replaces it, and an
    // unknown room number is ignored.
    if (r >= 0 && r < static_cast<int>(rooms_.size())) pending_room_ = r;
}

void runtime::restart_game() {
    pending_restart_ = true;
}

// The order matters: the old room says goodbye, its entities go, shared state is cleared, and only
// then does the layout fill the new room. room_ and view_ are set before the layout runs, so it
// can read and change them.
void runtime::enter_room(int r, bool game_start) {
    if (room_ >= 0 && !game_start) {
        // Frozen ones too: whatever they made (pictures above all) goes with the room.
        for (std::size_t i = 0, n = all_.size(); i < n; ++i)
            if (!all_[i]->removed_) all_[i]->room_end();
        // A second loop, so that each room_end above can still reach entities that are about to
        // go.
        for (auto& e : all_)
            if (!e->persistent && !e->removed_) {
                e->removed_ = true;  // a room's end is not a removal: no destroyed handler
                by_id_.erase(e->id_);
                any_removed_ = true;
            }
        sweep();
    }
    particles_.clear_all();
    input_.clear_key_areas();
    // A room's own pictures go with it (the shared ones stay); whatever the next room draws
    // is made again then, from the atlas cache.
    if (!game_start) images_.let_go_of_groups();
    room_ = r;
    const room_def& d = rooms_[static_cast<std::size_t>(r)];
    view_ = d.view;
    backgrounds_ = {};
    if (d.layout) d.layout(*this);
    // The two passes count entities separately, so one created in a game_start handler still gets
    // its room_start. Active persistent entities from the last room get room_start as well.
    if (game_start) for_active([](entity& e) { e.game_start(); });
    for_active([](entity& e) { e.room_start(); });
}

void runtime::dispatch_app_events(const std::vector<platform::input_event>& events) {
    using platform::event_kind;
    for (const auto& ev : events) {
        app_event a;
        switch (ev.kind) {
            case event_kind::focus_lost:
                a = app_event::focus_lost;
                break;
            case event_kind::focus_gained:
                a = app_event::focus_gained;
                break;
            case event_kind::background:
                a = app_event::background;
                break;
            case event_kind::foreground:
                a = app_event::foreground;
                break;
            case event_kind::device_lost:
                a = app_event::device_lost;
                break;
            case event_kind::resized:
                a = app_event::resized;
                break;
            case event_kind::fullscreen_left:
                a = app_event::fullscreen_left;
                break;
            case event_kind::pad_removed:
                a = app_event::pad_lost;
                break;
            default:
                // Keys, touches and the like are not app events; the input state has already had
                // them.
                continue;
        }
        // The renderer hears of it before the game's own handlers do.
        if (a == app_event::device_lost && parts_.gfx) parts_.gfx->device_lost();
        // Nothing should be heard from a game the player has put away.
        if (a == app_event::background) sounds_.pause_all();
        if (a == app_event::foreground) sounds_.resume_all();
        if (on_app_event) on_app_event(a);
        for_active([a](entity& e) { e.on_app_event(a); });
    }
}

void runtime::frame(const std::vector<platform::input_event>& events) {
    ++frame_;
    // The mapping uses the view as it stands before this frame moves it. Without a room change in
    // between, that is the view last drawn, so a touch lands on what the player saw.
    const auto pt = port();
    input_state::mapping m;
    m.port_x = pt.port_x;
    m.port_y = pt.port_y;
    // A tiny output can round the port to 0, and the mapping needs a real size.
    m.port_w = std::max(1, pt.port_w);
    m.port_h = std::max(1, pt.port_h);
    m.gui_w = gui_w_;
    m.gui_h = gui_h_;
    m.view_x = view_.x;
    m.view_y = view_.y;
    m.view_w = view_.w;
    m.view_h = view_.h;
    input_.begin_frame(events, m);
    dispatch_app_events(events);

    // Done before any handler of the step runs, so the previous position is where the entity stood
    // when the frame's steps began.
    for_active([](entity& e) {
        e.xprevious = e.x;
        e.yprevious = e.y;
    });
    for_active([](entity& e) { e.begin_step(); });
    for_active([](entity& e) {
        for (int i = 0; i < timer_count && e.active(); ++i) {
            double& t = e.alarm[static_cast<std::size_t>(i)];
            if (t > 0) {
                // An alarm set to 3 fires on the third pass.
                t -= 1;
                if (t <= 0) {
                    // Zeroed before the handler, so that timer(i) can set the same alarm again;
                    // that one counts from the next frame. A higher-numbered alarm set there is
                    // still counted down in this pass.
                    t = 0;
                    e.timer(i);
                }
            }
        }
    });
    for (int k : input_.pressed_keys())
        for_active([k](entity& e) { e.key_pressed(k); });
    // Each press and release of the pointer reaches every entity before the next, so a click
    // shorter than a frame is a press and then a release, as if it had taken two.
    for (const touch_edge& p : input_.touch_edges()) {
        // Entities react to the main pointer alone; further touches are read through the input
        // state.
        if (p.touch != 0) continue;
        for_active([&p](entity& e) {
            if (p.down) {
                if (e.point_inside(p.room_x, p.room_y)) e.pressed();
                // Asked again because pressed() may have removed or frozen the entity.
                if (e.active()) e.pressed_anywhere();
            } else {
                if (e.point_inside(p.room_x, p.room_y)) e.released();
                if (e.active()) e.released_anywhere();
            }
        });
    }
    for_active([](entity& e) { e.step(); });
    // Collisions see the moved positions, end_step sees their outcome, and the view follows last,
    // so the picture is not a frame behind its target.
    move_all();
    run_collisions();
    for_active([](entity& e) { e.end_step(); });
    update_view();
    draw_all();
    // A fixed sixtieth of a second per frame, not measured time.
    if (parts_.audio) parts_.audio->advance(1.0 / 60.0);
    sweep();

    // A restart wins over a room change asked for in the same frame. It drops persistent entities
    // too and runs no room_end. Both requests are cleared before start(), so one made while the
    // new game sets up is kept for the next frame.
    if (pending_restart_) {
        pending_restart_ = false;
        pending_room_ = -1;
        for (auto& e : all_)
            e->removed_ = true;
        by_id_.clear();
        any_removed_ = true;
        sweep();
        room_ = -1;
        before_restart();
        start(first_room_);
    } else if (pending_room_ >= 0) {
        const int r = pending_room_;
        // Cleared first, so that a goto_room from the new room's layout or room_start survives.
        pending_room_ = -1;
        enter_room(r, false);
    }
}

void runtime::move_all() {
    for_active([](entity& e) {
        if (e.friction != 0 && e.speed_ != 0) {
            const double s = e.speed_;
            // Friction slows toward zero without crossing it: speed 5 with friction 2 goes 3, 1,
            // 0, and -5 goes -3, -1, 0.
            const double ns = std::fabs(s) <= e.friction ? 0 : s - e.friction * (s > 0 ? 1 : -1);
            e.set_speed(ns);
        }
        if (e.gravity != 0) e.motion_add(e.gravity_direction, e.gravity);
        e.x += e.hspeed_;
        e.y += e.vspeed_;
        if (e.image_speed != 0 && e.sprite_index >= 0) {
            const int n = e.image_number();
            e.image_index += e.image_speed;
            if (n > 0 && (e.image_index >= n || e.image_index < 0))
                e.image_index -= std::floor(e.image_index / n) * n;
        }
    });
    for (std::size_t s = 0; s < particles_.systems().size(); ++s) {
        const auto& sys = particles_.systems()[s];
        if (!sys.alive) continue;
        if (sys.owner && !find(sys.owner)) continue;  // a frozen owner freezes its particles
        particles_.update_system(static_cast<int>(s));
    }
}

void runtime::update_view() {
    if (!view_.enabled) return;
    if (view_.follow) {
        entity* target = nullptr;
        // The first active match in all_ is followed; later ones are ignored.
        for (auto& e : all_)
            if (e->active() && view_.follow(*e)) {
                target = e.get();
                break;
            }
        if (target) {
            if (target->x - view_.x < view_.hborder) view_.x = target->x - view_.hborder;
            // With a view 400 wide at x 0 and a border of 100, a target at 350 has only 50 left,
            // so the view moves to 350 + 100 - 400 = 50.
            if (view_.x + view_.w - target->x < view_.hborder)
                view_.x = target->x + view_.hborder - view_.w;
            if (target->y - view_.y < view_.vborder) view_.y = target->y - view_.vborder;
            if (view_.y + view_.h - target->y < view_.vborder)
                view_.y = target->y + view_.vborder - view_.h;
        }
    }
    // Comes after following, so the room's edge wins over the border. The inner max holds a room
    // smaller than the view at 0 and keeps the upper bound from falling below the lower, which
    // std::clamp requires.
    view_.x = std::clamp(view_.x, 0.0, std::max(0.0, room_width() - view_.w));
    view_.y = std::clamp(view_.y, 0.0, std::max(0.0, room_height() - view_.h));
}

void runtime::sweep() {
    if (!any_removed_) return;
    any_removed_ = false;
    // The member lists go first: their test reads removed_ through plain pointers, which would
    // dangle once all_ had freed the entities. by_id_ is not touched here, so whoever marks an
    // entity must also take its id out.
    for (auto& k : kinds_)
        std::erase_if(k.members, [](entity* e) { return e->removed_; });
    std::erase_if(all_, [](const std::unique_ptr<entity>& e) { return e->removed_; });
}

}  // namespace engine
