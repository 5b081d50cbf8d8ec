/*
 * Drives a runtime through whole frames, with a recording renderer in place of a screen, and
 * checks what entities experience: phase order, timers, motion, collisions, queries, room changes,
 * pointer, view and app events. The fixture builds two rooms and starts the first; a test then
 * creates entities, runs frames with input for the first of them, and compares a log or the
 * entities' state. Handlers write to that log through a global pointer that is set only while a
 * fixture test runs. The motion tests need no runtime and work on bare entities.
 */
#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include <string>
#include <vector>

#include "recording_renderer.h"

namespace {

using engine::entity;
using engine::runtime;
using platform::event_kind;
using platform::input_event;

// Lets entity handlers, which hold no reference to the test, reach the running fixture's log.
// While it is null, note drops its text.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Sprite 0 is the 32 by 32 image that SetUp adds, with its origin in the middle. Boxes whose
// centres are 10 apart therefore overlap, and those 400 apart do not; the collision tests place
// their entities by this.
struct box : entity {
    void create() override { sprite_index = 0; }
    void draw() override {}
};
struct target : box {};
struct special_target : target {};

// Notes each phase it takes part in, so the order of the log is the order of the phases. The alarm
// of 1 is due in the very first frame, and y is written in both step and end_step to show that the
// move happens between them.
struct tracer : box {
    void create() override {
        box::create();
        alarm[0] = 1;
        on_collision(&tracer::hit);
    }
    void begin_step() override { note("begin_step"); }
    void timer(int n) override { note("timer" + std::to_string(n)); }
    void key_pressed(int k) override { note("key" + std::to_string(k)); }
    void pressed() override { note("pressed"); }
    void pressed_anywhere() override { note("pressed_anywhere"); }
    void step() override { note("step y=" + std::to_string(static_cast<int>(y))); }
    void hit(target&) { note("collision"); }
    void end_step() override { note("end_step y=" + std::to_string(static_cast<int>(y))); }
    void draw() override { note("draw"); }
    void draw_gui() override { note("draw_gui"); }
};

// gfx and log are declared before rt, so they are destroyed after it; the runtime is handed a
// pointer to gfx and must not outlive it.
struct runtime_fixture : ::testing::Test {
    recording_renderer gfx;
    std::vector<std::string> log;
    std::unique_ptr<runtime> rt;
    int room_a = -1, room_b = -1;

    void SetUp() override {
        g_log = &log;
        engine::platform_parts parts;
        parts.gfx = &gfx;
        rt = std::make_unique<runtime>(parts, 7);
        engine::image img;
        img.name = "box";
        img.width = img.height = 32;
        img.origin_x = img.origin_y = 16;
        rt->images().add(img);
        engine::room_def a;
        a.name = "a";
        a.width = a.height = 1000;
        room_a = rt->add_room(a);
        engine::room_def b = a;
        b.name = "b";
        room_b = rt->add_room(b);
        rt->start(room_a);
    }
    // Runs before the members are destroyed, so a handler called while the runtime is torn down
    // finds a null pointer instead of a dying log.
    void TearDown() override { g_log = nullptr; }
    // Gives the events to the first frame only; the later frames run without input. With n = 3,
    // frame 0 gets them and frames 1 and 2 get an empty list.
    void frames(int n, const std::vector<input_event>& first = {}) {
        for (int i = 0; i < n; ++i)
            rt->frame(i == 0 ? first : std::vector<input_event>{});
    }
};

TEST_F(runtime_fixture, one_frame_runs_every_phase_in_order) {
    auto& t = rt->create<tracer>(100, 100);
    t.gravity = 2;
    rt->create<target>(110, 100);
    // The pointer goes down on the tracer itself, so it gets both pressed and pressed_anywhere.
    // Its gravity of 2 takes y from 100 in step to 102 in end_step.
    frames(1, {{event_kind::key_down, 38, 0, 0, 0}, {event_kind::pointer_down, 0, 0, 100, 100}});
    const std::vector<std::string> expected = {
        "begin_step", "timer0",    "key38",          "pressed", "pressed_anywhere",
        "step y=100", "collision", "end_step y=102", "draw",    "draw_gui"};
    EXPECT_EQ(log, expected);
}

TEST_F(runtime_fixture, timers_count_down_fire_once_and_zero_is_off) {
    struct timed : box {
        std::vector<long>* fired;
        void timer(int) override { fired->push_back(rt().frame_number()); }
    };
    struct row {
        double start;
        std::vector<long> fires;
    };
    // A start of 1 fires in the first frame after creation and 3 in the third; zero and negative
    // values do not fire. Six frames leave room to notice a second firing.
    const row rows[] = {{0, {}}, {1, {1}}, {3, {3}}, {-5, {}}};
    for (const auto& r : rows) {
        std::vector<long> fired;
        auto& e = rt->create<timed>(0, 0);
        e.fired = &fired;
        e.alarm[5] = r.start;
        const long base = rt->frame_number();
        frames(6);
        // The frame number keeps growing from row to row, so it is turned into frames since this
        // entity was created.
        for (auto& f : fired)
            f -= base;
        EXPECT_EQ(fired, r.fires) << "timer started at " << r.start;
        // The entity holds a pointer to fired, which dies at the end of this pass, so it is
        // removed and a frame is run before that.
        e.remove();
        frames(1);
    }
}

TEST_F(runtime_fixture, inactive_timer_stands_still) {
    struct timed : box {
        int fired = 0;
        void timer(int) override { ++fired; }
    };
    auto& e = rt->create<timed>(0, 0);
    e.alarm[0] = 3;
    frames(1);  // 2 left
    // With nullptr nothing is spared, so the timer's owner is frozen too. Ten frames would be more
    // than enough to use up the 2 left; after waking, two frames fire it.
    rt->deactivate_all_except(nullptr);
    frames(10);
    EXPECT_EQ(e.alarm[0], 2);
    EXPECT_EQ(e.fired, 0);
    rt->activate_all();
    frames(2);
    EXPECT_EQ(e.fired, 1);
}

TEST_F(runtime_fixture, what_is_never_frozen_passes_every_freeze) {
    auto& plain = rt->create<box>(5000, 5000);
    auto& notice = rt->create<box>(5000, 5000);
    // plain stands at the same spot without the flag, which proves that the calls below do freeze
    // an ordinary entity there.
    notice.never_frozen = true;
    rt->deactivate_outside({0, 0, 100, 100}, nullptr);  // both lie outside
    EXPECT_FALSE(plain.active());
    EXPECT_TRUE(notice.active());
    rt->activate_all();
    rt->deactivate_all_except(&plain);
    EXPECT_TRUE(plain.active());
    EXPECT_TRUE(notice.active());
}

TEST_F(runtime_fixture, gravity_is_added_before_the_move) {
    auto& e = rt->create<box>(50, 50);
    e.gravity = 0.5;
    // 270 points down the screen, where y grows. The first frame makes the speed 0.5 and y 50.5,
    // the second makes the speed 1 and y 51.5; moving before adding gravity would leave y at 50
    // after the first frame.
    e.gravity_direction = 270;
    frames(1);
    EXPECT_DOUBLE_EQ(e.vspeed(), 0.5);
    EXPECT_DOUBLE_EQ(e.y, 50.5);
    frames(1);
    EXPECT_DOUBLE_EQ(e.y, 51.5);
}

TEST_F(runtime_fixture, friction_brakes_to_zero_without_turning_back) {
    auto& e = rt->create<box>(50, 50);
    e.set_hspeed(1);
    e.friction = 0.4;
    // The speed goes 1, 0.6, 0.2 and then 0, not -0.2. Friction bites before the move, so x gains
    // only 0.6 and 0.2.
    frames(3);
    EXPECT_DOUBLE_EQ(e.speed(), 0);
    EXPECT_NEAR(e.x, 50 + 0.6 + 0.2, 1e-9);
}

TEST(motion, setters_keep_both_velocity_forms_in_step) {
    struct row {
        const char* what;
        void (*apply)(entity&);
        double hs, vs, spd, dir;
    };
    // Angles run counter-clockwise from the right while y grows downward, so direction 90 means a
    // negative vspeed. In the third row hspeed 3 and vspeed -4 give speed 5 and an angle of 53.13
    // degrees.
    const row rows[] = {
        {"speed 2 dir 90", [](entity& e) { e.motion_set(90, 2); }, 0, -2, 2, 90},
        {"speed 4 dir 180", [](entity& e) { e.motion_set(180, 4); }, -4, 0, 4, 180},
        {"hspeed 3 vspeed 4",
         [](entity& e) {
             e.set_hspeed(3);
             e.set_vspeed(-4);
         },
         3, -4, 5, 53.13010235},
        {"direction keeps speed",
         [](entity& e) {
             e.motion_set(0, 2);
             e.set_direction(270);
         },
         0, 2, 2, 270},
        {"motion_add", [](entity& e) { e.motion_add(0, 1), e.motion_add(90, 1); }, 1, -1,
         1.41421356, 45},
    };
    for (const auto& r : rows) {
        struct plain : entity {
        } e;
        r.apply(e);
        EXPECT_NEAR(e.hspeed(), r.hs, 1e-6) << r.what;
        EXPECT_NEAR(e.vspeed(), r.vs, 1e-6) << r.what;
        EXPECT_NEAR(e.speed(), r.spd, 1e-6) << r.what;
        EXPECT_NEAR(e.direction(), r.dir, 1e-6) << r.what;
    }
}

// The motion code keeps the cosine and sine of the last angle; whatever the order of angles, the
// numbers must be the very ones the trigonometry gives (the replay and the saves hang on them).
TEST(motion, kept_turns_give_the_trigonometrys_own_bits) {
    // The repeats ask for an angle already kept and the changes force a new one. 0 and -0.0 sit
    // side by side because they compare equal although their sines can differ in sign.
    const double angles[] = {270, 270, 0, -0.0, 0, 33.3, 270, 359.999, 33.3, -90, 1e-300, 720};
    engine::turn_memo memo;
    for (const double a : angles) {
        double c = 0, s = 0;
        memo.get(a, c, s);
        SCOPED_TRACE(a);
        // Compared as bits, since == would accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(c), std::bit_cast<std::uint64_t>(engine::dcos(a)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s), std::bit_cast<std::uint64_t>(engine::dsin(a)));
    }
    // Through the entity: a heading set again and again (a hair off an axis is the axis), and
    // gravity's push frame after frame.
    struct plain : entity {
    } e, f;
    // In doubles the cosine of 270 degrees is a tiny nonzero number. motion_set is expected to
    // turn such a remainder into an exact 0, so the expected value gets the same treatment.
    const auto axis = [](double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; };
    for (const double dir : {270.0, 45.0, 270.0, 270.0}) {
        e.motion_set(dir, 3);
        f.motion_add(dir, 0.3);
        EXPECT_EQ(e.hspeed(), axis(engine::lengthdir_x(3, dir))) << dir;
        EXPECT_EQ(e.vspeed(), axis(engine::lengthdir_y(3, dir))) << dir;
    }
    // The sum is bracketed in the order of the four motion_add calls, because floating-point
    // addition can give other last bits in another order. The terms are the raw lengthdir_x
    // values, without the rounding to an axis.
    EXPECT_EQ(f.hspeed(), ((engine::lengthdir_x(0.3, 270) + engine::lengthdir_x(0.3, 45)) +
                           engine::lengthdir_x(0.3, 270)) +
                              engine::lengthdir_x(0.3, 270));
}

struct counter : box {
    int hits = 0;
    void create() override {
        // The override replaces box's create, so it has to be called here or the sprite would not
        // be set.
        box::create();
        on_collision(&counter::hit);
    }
    void hit(target&) { ++hits; }
};

TEST_F(runtime_fixture, collision_runs_once_per_frame_per_overlapping_pair) {
    auto& c = rt->create<counter>(100, 100);
    rt->create<target>(110, 100);
    rt->create<special_target>(90, 100);  // subclasses count as the kind
    auto& far = rt->create<target>(500, 500);
    // Two targets overlap the counter, so three frames give 2 * 3 = 6 hits. Once far has moved in,
    // a single frame adds 3 more and makes 9.
    frames(3);
    EXPECT_EQ(c.hits, 6);
    far.x = 100;  // moves into overlap
    far.y = 100;
    frames(1);
    EXPECT_EQ(c.hits, 9);
}

TEST_F(runtime_fixture, a_handler_takes_its_kind_and_subkinds_only_whatever_meets_it_first) {
    struct bystander : box {};
    struct two_handlers : box {
        int targets = 0, boxes = 0;
        void create() override {
            box::create();
            on_collision(&two_handlers::hit_target);
            on_collision(&two_handlers::hit_box);
        }
        void hit_target(target&) { ++targets; }
        void hit_box(box&) { ++boxes; }
    };
    // The same kinds met in both orders, by two handlers that take different kinds: a kind
    // one handler turns away must still reach the other.
    auto& a = rt->create<two_handlers>(100, 100);
    rt->create<bystander>(105, 100);
    rt->create<special_target>(95, 100);
    rt->create<bystander>(100, 105);
    // This counter is a box as well, so it is one of the four boxes that a meets in each frame:
    // two bystanders, the special target and this one. The special target thus reaches both of a's
    // handlers.
    auto& c = rt->create<counter>(100, 100);
    frames(2);
    EXPECT_EQ(a.targets, 2);    // the special target only
    EXPECT_EQ(a.boxes, 2 * 4);  // everything else that overlaps is a box
    EXPECT_EQ(c.hits, 2);       // the special target, not the bystanders nor a
}

TEST_F(runtime_fixture, inactive_entities_do_not_collide) {
    auto& c = rt->create<counter>(100, 100);
    auto& t = rt->create<target>(110, 100);
    // Each side of the pair is frozen in turn: first the target, then the entity that owns the
    // handler. Either one is enough to stop the collision.
    t.set_active(false);
    frames(2);
    EXPECT_EQ(c.hits, 0);
    c.set_active(false);
    t.set_active(true);
    frames(2);
    EXPECT_EQ(c.hits, 0);
}

TEST_F(runtime_fixture, removal_inside_a_handler_is_safe_and_final) {
    struct eater : box {
        int eaten = 0;
        void create() override {
            box::create();
            on_collision(&eater::eat);
        }
        void eat(target& t) {
            ++eaten;
            // Removes the other entity while the collision phase is still running. The second
            // victim must still be met in the same frame, and neither may be met again in the
            // next.
            t.remove();
        }
    };
    struct victim : target {
        int steps_after = 0;
        void end_step() override { ++steps_after; }
    };
    auto& e = rt->create<eater>(100, 100);
    auto& v1 = rt->create<victim>(105, 100);
    // The handle is taken before the frame because v1 must not be touched after its removal;
    // looking the handle up then gives null.
    const engine::handle h = v1.id();
    rt->create<victim>(95, 100);
    frames(1);
    EXPECT_EQ(e.eaten, 2);
    EXPECT_EQ(rt->find(h), nullptr);
    EXPECT_EQ(rt->count<victim>(), 0);
    frames(1);
    EXPECT_EQ(e.eaten, 2);
}

TEST_F(runtime_fixture, queries_see_subclasses_and_skip_inactive) {
    rt->create<target>(0, 0);
    auto& s = rt->create<special_target>(0, 0);
    rt->create<box>(0, 0);
    EXPECT_EQ(rt->count<target>(), 2);
    EXPECT_EQ(rt->count<special_target>(), 1);
    EXPECT_EQ(rt->count<box>(), 3);
    s.set_active(false);
    EXPECT_EQ(rt->count<target>(), 1);
    // An inactive entity is hidden from lookup by handle too, although it has not been removed.
    EXPECT_EQ(rt->find(s.id()), nullptr);
    EXPECT_FALSE(rt->exists<special_target>());
    // The entities share one position, so distance cannot rule s out; being inactive has to.
    auto* n = rt->nearest<box>(0, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n, &s);
}

TEST_F(runtime_fixture, room_change_waits_for_the_end_of_the_frame) {
    struct mover : box {
        void step() override {
            note("step");
            // Room ids follow the order of add_room, so 1 is the fixture's room_b, which a local
            // struct cannot name.
            rt().goto_room(1);
        }
        void end_step() override { note("end_step"); }
        void room_end() override { note("room_end"); }
        void destroyed() override { note("destroyed"); }
    };
    struct keeper : box {
        void create() override {
            box::create();
            persistent = true;
        }
        void room_start() override { note("keeper room_start"); }
    };
    rt->create<mover>(0, 0);
    auto& k = rt->create<keeper>(0, 0);
    const engine::handle kh = k.id();
    frames(1);
    // end_step still runs after goto_room was called in step, so the change waits for the frame to
    // finish. No "destroyed" appears: an entity left behind by a room change gets room_end but not
    // destroyed. The persistent keeper goes along and gets room_start in the new room.
    const std::vector<std::string> expected = {"step", "end_step", "room_end", "keeper room_start"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(rt->room(), room_b);
    EXPECT_EQ(rt->count<mover>(), 0);
    EXPECT_NE(rt->find(kh), nullptr);
}

TEST_F(runtime_fixture, a_room_ends_for_frozen_entities_too_and_their_pictures_go) {
    // Like a track picture frozen behind an overlay when the player leaves the room.
    struct picture_owner : box {
        int surf = -1;
        void create() override {
            box::create();
            surf = rt().draw().surface_create(64, 64);
        }
        void room_end() override {
            note("room_end");
            rt().draw().surface_free(surf);
        }
    };
    struct overlay : box {};
    auto& frozen = rt->create<picture_owner>(0, 0);
    auto& awake = rt->create<picture_owner>(0, 0);
    auto& top = rt->create<overlay>(0, 0);
    rt->deactivate_all_except(&top);
    // Leaves one owner frozen and one awake, so the end of the room is tested on both at once.
    awake.set_active(true);
    // The surface ids are copied because the owners are gone after the room change and can no
    // longer be asked.
    const int a = frozen.surf, b = awake.surf;
    ASSERT_TRUE(rt->draw().surface_exists(a));
    rt->goto_room(room_b);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"room_end", "room_end"}));
    EXPECT_FALSE(rt->draw().surface_exists(a));
    EXPECT_FALSE(rt->draw().surface_exists(b));
    EXPECT_TRUE(rt->all().empty());
}

TEST_F(runtime_fixture, a_click_inside_one_frame_is_a_press_then_a_release) {
    struct clicker : box {
        std::string name;
        void pressed() override { note(name + " pressed"); }
        void released() override { note(name + " released"); }
        void pressed_anywhere() override { note(name + " pressed_anywhere"); }
        void released_anywhere() override { note(name + " released_anywhere"); }
    };
    auto& under = rt->create<clicker>(100, 100);
    under.name = "under";
    auto& away = rt->create<clicker>(500, 500);
    away.name = "away";
    const input_event down{event_kind::pointer_down, 0, 0, 100, 100};
    const input_event up{event_kind::pointer_up, 0, 0, 100, 100};
    // pressed goes to the entity under the pointer, pressed_anywhere to both. The whole press is
    // handed round before the release starts, and each entity hears its own pressed before its
    // pressed_anywhere.
    frames(1, {down, up});
    const std::vector<std::string> click = {"under pressed",           "under pressed_anywhere",
                                            "away pressed_anywhere",   "under released",
                                            "under released_anywhere", "away released_anywhere"};
    EXPECT_EQ(log, click);
    // Held, then let go and pressed again within a frame: the release comes first.
    frames(1, {down});
    // Drops the lines of the press that only set up the held button.
    log.clear();
    frames(1, {up, down});
    const std::vector<std::string> again = {"under released",         "under released_anywhere",
                                            "away released_anywhere", "under pressed",
                                            "under pressed_anywhere", "away pressed_anywhere"};
    EXPECT_EQ(log, again);
}

TEST_F(runtime_fixture, the_pointer_is_drawn_last_where_a_screen_takes_the_mouse) {
    engine::image arrow;
    arrow.name = "arrow";
    arrow.frames = 2;
    arrow.width = arrow.height = 16;
    arrow.svg = [](int) { return std::string("<svg/>"); };
    const int id = rt->images().add(arrow);
    rt->images().load_into(gfx);
    // Image frame 0 is the pointer at rest and frame 1 the pointer with the button down.
    const int normal = rt->images()[id].textures[0], pressed = rt->images()[id].textures[1];
    const auto tex = [](int t, int x, int y) {
        return "tex " + std::to_string(t) + " " + std::to_string(x) + "," + std::to_string(y);
    };
    // The last thing drawn in a frame, before the present.
    const auto last = [&] { return gfx.log.size() >= 2 ? gfx.log[gfx.log.size() - 2] : ""; };
    rt->set_pointer_image(id);
    frames(1);
    EXPECT_EQ(last(), "rect") << "no pointer before the mouse said where it is";
    frames(1, {{event_kind::pointer_move, 0, 0, 100, 50}});
    EXPECT_EQ(last(), tex(normal, 100, 50));
    frames(1, {{event_kind::pointer_down, 0, 0, 100, 50}});
    EXPECT_EQ(last(), tex(pressed, 100, 50));
    frames(1, {{event_kind::pointer_up, 0, 0, 120, 60}});
    EXPECT_EQ(last(), tex(normal, 120, 60));
    // Out of the window it goes away, and comes back where the mouse comes in; a release
    // outside (the button let go beyond the edge) does not bring it back.
    frames(1, {{event_kind::pointer_move, 0, 0, 719, 60}, {event_kind::pointer_leave}});
    EXPECT_EQ(last(), "rect") << "no pointer stuck at the edge";
    // The button goes down inside and the pointer leaves within the same frame, so the release
    // that follows comes from outside, at x = 760.
    frames(1, {{event_kind::pointer_down, 0, 0, 700, 60}, {event_kind::pointer_leave}});
    frames(1, {{event_kind::pointer_up, 0, 0, 760, 60}});
    EXPECT_EQ(last(), "rect");
    frames(1, {{event_kind::pointer_move, 0, 0, 0, 200}});
    EXPECT_EQ(last(), tex(normal, 0, 200));
    // Puts the pointer back at a known place; the menu check further down expects it there without
    // a new mouse event.
    frames(1, {{event_kind::pointer_move, 0, 0, 120, 60}});

    // A room of play proper hides it, but a screen taking the mouse brings it back.
    engine::room_def quiet;
    quiet.name = "quiet";
    quiet.shows_pointer = false;
    rt->goto_room(rt->add_room(quiet));
    // The first frame still draws the old room and changes at its end; the second is the first one
    // drawn in the quiet room.
    frames(2);
    EXPECT_EQ(rt->cursor_image(), -1);
    EXPECT_EQ(last(), "rect");
    struct menu_screen : entity {
        void create() override { takes_pointer = true; }
    };
    auto& screen = rt->create<menu_screen>(0, 0);
    frames(1);
    EXPECT_EQ(last(), tex(normal, 120, 60));
    // A frozen screen no longer counts as taking the mouse, so the room's own setting hides the
    // pointer again.
    screen.set_active(false);
    frames(1);
    EXPECT_EQ(rt->cursor_image(), -1);
}

TEST_F(runtime_fixture, world_draws_back_to_front_then_screen_layer) {
    struct painted : box {
        std::string name;
        void draw() override { note("draw " + name); }
        void draw_gui() override { note("gui " + name); }
    };
    auto& front = rt->create<painted>(0, 0);
    front.name = "front";
    front.depth = -5;
    auto& back = rt->create<painted>(0, 0);
    back.name = "back";
    back.depth = 10;
    auto& hidden = rt->create<painted>(0, 0);
    hidden.name = "hidden";
    hidden.visible = false;
    frames(1);
    // The larger depth is drawn first, in the screen layer as in the world, and all world drawing
    // comes before the screen layer. An invisible entity gets neither call.
    const std::vector<std::string> expected = {"draw back", "draw front", "gui back", "gui front"};
    EXPECT_EQ(log, expected);
}

TEST_F(runtime_fixture, restart_ends_everything_and_starts_again) {
    int starts = 0;
    engine::room_def& a = rt->room_def_of(room_a);
    struct starter : box {
        int* starts;
        void game_start() override { ++*starts; }
    };
    // SetUp has already started this room, so the new layout first runs at the restart. That is
    // why starts must be exactly 1 at the end.
    a.layout = [&starts](runtime& r) { r.create<starter>(0, 0).starts = &starts; };
    // Persistence carries this box through the change to room_b, but must not carry it through a
    // restart.
    rt->create<box>(0, 0).persistent = true;
    rt->goto_room(room_b);
    frames(1);
    rt->restart_game();
    frames(1);
    EXPECT_EQ(rt->room(), room_a);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(rt->count<box>(), 1);  // only the layout's starter
}

TEST_F(runtime_fixture, view_follows_with_borders_and_stays_in_the_room) {
    struct cam : box {};
    rt->view().follow = &engine::is_kind<cam>;
    rt->view().w = 400;
    rt->view().h = 300;
    // Borders of half the view's size keep the followed entity in the centre: 600 - 200 = 400 and
    // 500 - 150 = 350. Later 990 - 200 = 790 is held at 1000 - 400 = 600, and 10 - 150 = -140 is
    // held at 0.
    rt->view().hborder = 200;
    rt->view().vborder = 150;
    auto& c = rt->create<cam>(600, 500);
    frames(1);
    EXPECT_DOUBLE_EQ(rt->view().x, 400);
    EXPECT_DOUBLE_EQ(rt->view().y, 350);
    c.x = 990;
    c.y = 10;
    frames(1);
    EXPECT_DOUBLE_EQ(rt->view().x, 600);  // room is 1000 wide
    EXPECT_DOUBLE_EQ(rt->view().y, 0);
}

TEST_F(runtime_fixture, window_of_another_shape_letterboxes) {
    rt->set_screen_size(720, 480);
    gfx.w = 1920;
    gfx.h = 1080;
    // A 720 by 480 picture is 3:2. At the full height of 1080 it is 1620 wide, and the 300 left of
    // 1920 are split into 150 on each side.
    const auto p = rt->port();
    EXPECT_EQ(p.port_h, 1080);
    EXPECT_EQ(p.port_w, 1620);
    EXPECT_EQ(p.port_x, 150);
    EXPECT_EQ(p.port_y, 0);
}

TEST_F(runtime_fixture, app_events_reach_entities_and_release_keys) {
    struct listener : box {
        std::vector<engine::app_event> seen;
        void on_app_event(engine::app_event e) override { seen.push_back(e); }
    };
    auto& l = rt->create<listener>(0, 0);
    frames(1, {{event_kind::key_down, 38, 0, 0, 0}});
    EXPECT_TRUE(rt->input().held(38));
    // No key_up is sent: losing the focus must by itself let go of the key held since the previous
    // frame.
    frames(1, {{event_kind::focus_lost, 0, 0, 0, 0}});
    EXPECT_FALSE(rt->input().held(38));
    rt->frame({{event_kind::focus_gained, 0, 0, 0, 0}, {event_kind::device_lost, 0, 0, 0, 0}});
    const std::vector<engine::app_event> expected = {engine::app_event::focus_lost,
                                                     engine::app_event::focus_gained,
                                                     engine::app_event::device_lost};
    EXPECT_EQ(l.seen, expected);
}

}  // namespace
