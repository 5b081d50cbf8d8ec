#pragma once
// The base of every kind of thing in a room. Handlers are virtual with empty defaults; the
// frame loop calls them in a fixed order (see runtime.h).
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "platform/api/render.h"

namespace engine {

class runtime;
class entity;

using handle = std::uint64_t;  // 0 is no entity
inline constexpr int timer_count = 12;

enum class app_event {
    focus_lost,
    focus_gained,
    background,
    foreground,
    device_lost,
    resized,
    fullscreen_left,
    pad_lost,  // a pad went away: a game being played waits for the player
};

class entity {
  public:
    entity() = default;
    entity(const entity&) = delete;
    entity& operator=(const entity&) = delete;
    virtual ~entity() = default;

    // Handlers.
    virtual void create() {}
    virtual void begin_step() {}
    virtual void step() {}
    virtual void end_step() {}
    virtual void draw();  // default: its own image
    virtual void draw_gui() {}
    virtual void timer(int /*n*/) {}
    virtual void pressed() {}   // pointer went down on this entity
    virtual void released() {}  // pointer came up on this entity
    virtual void pressed_anywhere() {}
    virtual void released_anywhere() {}
    virtual void key_pressed(int /*key*/) {}
    virtual void room_start() {}
    virtual void room_end() {}
    virtual void game_start() {}
    virtual void destroyed() {}
    virtual void on_app_event(app_event /*e*/) {}

    // Identity.
    handle id() const { return id_; }
    runtime& rt() const { return *rt_; }
    bool alive() const { return !removed_; }
    bool active() const { return active_ && !removed_; }
    void set_active(bool a) { active_ = a; }
    // Removal is deferred: the entity gets no further events this frame.
    void remove();

    // Position.
    double x = 0, y = 0, xprevious = 0, yprevious = 0, xstart = 0, ystart = 0;

    // Looks.
    int sprite_index = -1;  // image handle, -1 for none
    int mask_index = -1;    // collision shape from this image instead of sprite_index
    double image_index = 0, image_speed = 1;
    double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
    platform::rgb image_blend = platform::c_white;
    double depth = 0;  // drawn back to front: larger depth first
    bool visible = true;
    bool persistent = false;
    // A screen working by mouse: the game's pointer shows while it is active, in any room.
    bool takes_pointer = false;
    // Passed by every freeze (the menu's pages out of view, the overlays' still pictures): what
    // the player must see wherever the game stands.
    bool never_frozen = false;

    // Timers: a value above 0 counts down one per frame and fires on reaching 0.
    std::array<double, timer_count> alarm{};

    // Motion: both velocity forms are kept in step by the setters.
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    void set_hspeed(double v);
    void set_vspeed(double v);
    void set_speed(double v);
    void set_direction(double d);
    void motion_set(double dir, double spd);
    void motion_add(double dir, double spd);
    double gravity = 0, gravity_direction = 270, friction = 0;

    // The image's size after scale; 0 without an image.
    double sprite_width() const;
    double sprite_height() const;
    int image_number() const;
    // World-space box of the collision shape (empty when it has none).
    bool bbox(rect& out) const;
    bool collides_with(const entity& other) const;
    bool point_inside(double px, double py) const;
    // The cosine and sine of image_angle (kept while it holds).
    void image_turn(double& c, double& s) const { image_turn_.get(image_angle, c, s); }

    // Collision handlers: run once a frame for every overlapping entity of kind T (and its
    // subclasses).
    template <class T, class Self>
    void on_collision(void (Self::*handler)(T&)) {
        collisions_.push_back(
            {[](const entity& e) { return dynamic_cast<const T*>(&e) != nullptr; },
             [handler](entity& self, entity& other) {
                 (static_cast<Self&>(self).*handler)(static_cast<T&>(other));
             }});
    }
    // The same for a kind known only at run time: `matches` tells its entities.
    void on_collision(bool (*matches)(const entity&), std::function<void(entity&, entity&)> run) {
        collisions_.push_back({matches, std::move(run)});
    }
    struct collision_handler {
        bool (*matches)(const entity&);
        std::function<void(entity&, entity&)> run;
    };
    const std::vector<collision_handler>& collision_handlers() const { return collisions_; }

  private:
    friend class runtime;
    void sync_from_components();
    void sync_from_polar();
    runtime* rt_ = nullptr;
    handle id_ = 0;
    int kind_slot_ = -1;
    bool active_ = true;
    bool removed_ = false;
    bool created_ = false;
    std::uint32_t stamp_ = 0;  // broadphase de-duplication
    double hspeed_ = 0, vspeed_ = 0, speed_ = 0, direction_ = 0;
    // Cosines and sines last worked out: of the heading, of a push (gravity's, mostly) and of
    // the image's turn (its collision shape).
    turn_memo heading_turn_, push_turn_;
    mutable turn_memo image_turn_;
    std::vector<collision_handler> collisions_;
};

}  // namespace engine
