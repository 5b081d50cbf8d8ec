#pragma once
// The runtime of one game process: rooms, entities and the frame loop, input, drawing and
// sound. Everything hangs off one object so a test can build a fresh one, step it and drop it.
//
// One frame, in this order: begin-step, timers, key presses, pointer events, step, motion,
// collisions, end-step; then views follow, the world layer is drawn by depth and the screen
// layer on top. Removed entities are dropped and a requested room change happens at the end.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/entity.h"
#include "engine/images.h"
#include "engine/input.h"
#include "engine/painter.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sounds.h"
#include "platform/api/audio.h"
#include "platform/api/render.h"
#include "platform/api/services.h"
#include "platform/api/storage.h"
#include "platform/api/window.h"

namespace engine {

struct view_state {
    bool enabled = true;
    double x = 0, y = 0, w = 720, h = 480;
    double hborder = 360, vborder = 240;
    bool (*follow)(const entity&) = nullptr;  // the first active entity of that kind
};

struct background_layer {
    int image = -1;
    double x = 0, y = 0;
    bool visible = false;
    bool tile_h = false;
};
inline constexpr int background_count = 8;

struct room_def {
    std::string name;
    double width = 720, height = 480;
    platform::rgb background{0, 0, 0};
    view_state view;
    bool shows_pointer = true;                   // false: only while an entity takes the mouse
    std::function<void(class runtime&)> layout;  // creates the entities the room starts with
};

template <class T>
bool is_kind(const entity& e) {
    return dynamic_cast<const T*>(&e) != nullptr;
}

struct platform_parts {
    platform::renderer* gfx = nullptr;
    platform::audio_device* audio = nullptr;
    platform::window* window = nullptr;
    platform::storage* storage = nullptr;
    platform::services services;
};

class runtime {
  public:
    explicit runtime(platform_parts parts, std::uint64_t seed = 1);
    virtual ~runtime();
    runtime(const runtime&) = delete;
    runtime& operator=(const runtime&) = delete;

    // --- rooms and the life of the game
    int add_room(room_def def);
    int find_room(std::string_view name) const;
    int room() const { return room_; }
    const room_def& room_info() const { return rooms_[static_cast<std::size_t>(room_)]; }
    room_def& room_def_of(int room) { return rooms_[static_cast<std::size_t>(room)]; }
    double room_width() const { return room_info().width; }
    double room_height() const { return room_info().height; }
    void start(int first_room);  // runs the first room's layout, game start, room start
    void goto_room(int room);    // happens at the end of the frame
    void restart_game();         // every entity ends; start-up runs again
    void end_game() { ended_ = true; }
    bool ended() const { return ended_; }
    long frame_number() const { return frame_; }

    // --- entities
    template <class T>
    T& create(double x, double y) {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        adopt(std::move(owned), slot_for<T>(), x, y);
        ref.create();
        return ref;
    }
    entity* find(handle h) const;
    // Also a frozen entity (null once it is gone): for owners that end what they made.
    entity* find_any(handle h) const;
    template <class T>
    T* find_as(handle h) const {
        return dynamic_cast<T*>(find(h));
    }
    template <class T, class F>
    void each(F&& f) {
        for (int s : slots_matching<T>()) {
            auto& members = kinds_[static_cast<std::size_t>(s)].members;
            const std::size_t n = members.size();
            for (std::size_t i = 0; i < n; ++i) {
                entity* e = kinds_[static_cast<std::size_t>(s)].members[i];
                if (e->active()) f(static_cast<T&>(*e));
            }
        }
    }
    template <class T>
    int count() {
        int n = 0;
        each<T>([&n](T&) { ++n; });
        return n;
    }
    template <class T>
    bool exists() {
        for (int s : slots_matching<T>())
            for (entity* e : kinds_[static_cast<std::size_t>(s)].members)
                if (e->active()) return true;
        return false;
    }
    template <class T>
    T* first() {
        T* best = nullptr;
        for (int s : slots_matching<T>())
            for (entity* e : kinds_[static_cast<std::size_t>(s)].members)
                if (e->active() && (!best || e->id() < best->id())) {
                    best = static_cast<T*>(e);
                    break;
                }
        return best;
    }
    template <class T>
    T* nearest(double px, double py) {
        T* best = nullptr;
        double bd = 0;
        each<T>([&](T& e) {
            const double d = point_distance(px, py, e.x, e.y);
            if (!best || d < bd) best = &e, bd = d;
        });
        return best;
    }
    template <class T>
    void remove_all() {
        each<T>([](T& e) { e.remove(); });
    }
    // Every entity of the room, active or not, in creation order.
    const std::vector<std::unique_ptr<entity>>& all() const { return all_; }

    // --- freezing: an inactive entity neither updates, collides, draws nor is found
    void deactivate_all_except(const entity* keep);
    void activate_all();
    void deactivate_outside(const rect& r, const entity* keep);
    void activate_inside(const rect& r);

    // --- screen and views
    view_state& view() { return view_; }
    const view_state& view() const { return view_; }
    rect view_rect() const { return {view_.x, view_.y, view_.x + view_.w, view_.y + view_.h}; }
    std::array<background_layer, background_count>& backgrounds() { return backgrounds_; }
    // The logical screen (width x 480 on this game); the window letterboxes to its aspect.
    void set_screen_size(double w, double h);
    double screen_width() const { return screen_w_; }
    double screen_height() const { return screen_h_; }
    void set_gui_size(double w, double h);
    double gui_width() const { return gui_w_; }
    double gui_height() const { return gui_h_; }
    platform::view_transform port() const;  // where the logical screen lands in pixels
    // The game's own pointer (-1: none, as on phones): drawn over everything at the pointer,
    // in its second frame while pressed, wherever the room or an active entity takes the
    // mouse (room_def::shows_pointer, entity::takes_pointer).
    void set_pointer_image(int image) { pointer_image_ = image; }
    int cursor_image() const;  // the image drawn this frame, -1 for none
    int cursor_frame() const;
    // Screen-layer units to output pixels (scripts give positions in screen-layer units).
    void gui_to_pixel(double gx, double gy, double& px, double& py) const;

    // The world layer into the current target with the current transform: the room's colour
    // over the view, the background layers, then entities and particle systems back to front
    // by depth. `leave_out` skips entities; `frozen_too` draws inactive ones as they stand (a
    // still picture of the room); `order`, if given, gets the entities as drawn.
    void draw_world(const std::function<bool(const entity&)>& leave_out, bool frozen_too = false,
                    std::vector<entity*>* order = nullptr);

    // --- one frame: input of this frame, logic, then drawing
    void frame(const std::vector<platform::input_event>& events);
    input_state& input() { return input_; }
    random_source& rng() { return rng_; }
    painter& draw() { return painter_; }
    image_bank& images() { return images_; }
    sound_bank& sounds() { return sounds_; }
    particle_world& particles() { return particles_; }
    const platform_parts& parts() const { return parts_; }
    platform::renderer& gfx() { return *parts_.gfx; }
    platform::audio_device& audio() { return *parts_.audio; }
    platform::window& window() { return *parts_.window; }
    platform::storage& storage() { return *parts_.storage; }
    const platform::services& services() const { return parts_.services; }

    void note_removed(entity& e);  // called by entity::remove

    // Runs a game-wide hook before any entity sees the frame's window events.
    std::function<void(app_event)> on_app_event;

  protected:
    // Called by restart_game() after every entity has gone, before the first room starts.
    virtual void before_restart() {}

  private:
    struct kind_slot {
        std::type_index type;
        std::unique_ptr<entity> sample;  // for subclass tests
        std::vector<entity*> members;
    };
    template <class T>
    int slot_for() {
        const std::type_index t(typeid(T));
        auto it = slot_index_.find(t);
        if (it != slot_index_.end()) return it->second;
        return register_slot(t, std::make_unique<T>());
    }
    template <class T>
    const std::vector<int>& slots_matching() {
        const std::type_index t(typeid(T));
        auto it = match_cache_.find(t);
        if (it != match_cache_.end()) return it->second;
        std::vector<int> found;
        for (std::size_t i = 0; i < kinds_.size(); ++i)
            if (is_kind<T>(*kinds_[i].sample)) found.push_back(static_cast<int>(i));
        return match_cache_.emplace(t, std::move(found)).first->second;
    }
    int register_slot(std::type_index t, std::unique_ptr<entity> sample);
    void adopt(std::unique_ptr<entity> e, int slot, double x, double y);
    void enter_room(int room, bool game_start);
    void run_collisions();
    void move_all();
    void update_view();
    void draw_all();
    void sweep();
    void dispatch_app_events(const std::vector<platform::input_event>& events);
    template <class F>
    void for_active(F&& f);

    platform_parts parts_;
    random_source rng_;
    input_state input_;
    image_bank images_;
    sound_bank sounds_;
    particle_world particles_;
    painter painter_;

    std::vector<room_def> rooms_;
    int room_ = -1;
    int first_room_ = -1;
    int pending_room_ = -1;
    bool pending_restart_ = false;
    bool ended_ = false;
    long frame_ = 0;

    std::vector<std::unique_ptr<entity>> all_;
    std::unordered_map<handle, entity*> by_id_;
    std::vector<kind_slot> kinds_;
    std::unordered_map<std::type_index, int> slot_index_;
    std::unordered_map<std::type_index, std::vector<int>> match_cache_;
    handle next_id_ = 100001;
    std::uint32_t stamp_ = 0;
    bool any_removed_ = false;

    view_state view_;
    std::array<background_layer, background_count> backgrounds_{};
    double screen_w_ = 720, screen_h_ = 480;
    double gui_w_ = 720, gui_h_ = 480;
    int pointer_image_ = -1;
};

}  // namespace engine
