/*
 * Checks the on-screen stick from its angle arithmetic up to the turning of the worm. The fixture
 * drives a whole game into a run, then feeds touches and keys one step at a time and reads the
 * state of the analog object it found there. A touch has to take the stick before a drag can move
 * the knob, and a short timer after a take blocks the next one. Touches are given in screen
 * coordinates, while the knob and pad centre are read in the moving world, so the centre is read
 * again after a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numbers.h"
#include "game/run/analog.h"
#include "game/run/device_input.h"
#include "game/run/player.h"
#include "game/touch_fixture.h"

using namespace borvash;
using platform::event_kind;

TEST(AngleScript, DirectionIsAboveZeroAndAtMost360) {
    struct row {
        double x1, y1, x2, y2, want;
    };
    // Angles run counterclockwise in degrees although y grows downward, so (5, -5) is right and up
    // and gives 45. A result of 0 is reported as 360, which is also the answer for two equal
    // points.
    const row rows[] = {
        {10, 10, 50, 10, 360},  // straight right is 360, not 0
        {10, 10, 10, 10, 360},  // no direction at all
        {0, 0, 0, -5, 90},      // up, since y grows downward
        {0, 0, -5, 0, 180},    {0, 0, 0, 5, 270}, {0, 0, 5, -5, 45},
    };
    for (const row& r : rows)
        EXPECT_NEAR(Angle_Script(angle_ask::direction, r.x1, r.y1, r.x2, r.y2), r.want, 1e-9)
            << r.x2 << "," << r.y2;
}

TEST(AngleScript, PartsOfALength) {
    // The x part is length times cosine: 10 * cos 60 = 5. The y part has its sign turned for the
    // screen, so 90 degrees (up) gives -10 and 270 degrees (down) gives +4.
    EXPECT_NEAR(Angle_Script(angle_ask::x_part, 60, 10), 5, 1e-9);
    EXPECT_NEAR(Angle_Script(angle_ask::y_part, 90, 10), -10, 1e-9);
    EXPECT_NEAR(Angle_Script(angle_ask::y_part, 270, 4), 4, 1e-9);
}

// The stick scheme in a later run: the stick is laid, the world runs after the power-ups.
struct stick_run : ::testing::Test {
    touch_game t;
    analog* stick = nullptr;
    double px = analog::pad_dx, py = analog::pad_dy;  // the pad's centre on the screen

    // The saved settings go in before the run is entered, and the stick is looked up after play
    // has started. The fatal checks stop a test here, before it can use a null stick.
    void SetUp() override {
        t.v().saved.whichcontrol = 1;
        t.v().saved.gameplay = 1;
        t.enter_run();
        t.to_overlay();
        t.start_playing();
        stick = t.g.first<analog>();
        ASSERT_NE(stick, nullptr);
        ASSERT_EQ(t.g.count<analog>(), 1);
    }
    void down(int n, double gx, double gy) { t.step({t.touch(event_kind::touch_down, n, gx, gy)}); }
    // The release is reported at the pad's centre wherever the finger was, so the tests rely on
    // the touch number and not on the place.
    void up(int n) { t.step({t.touch(event_kind::touch_up, n, px, py)}); }
};

TEST_F(stick_run, TheFirstTouchOnThePadHoldsItAndASecondCannotTakeOver) {
    down(1, px + 20, py - 20);
    EXPECT_EQ(stick->stick_active, 1);
    EXPECT_DOUBLE_EQ(stick->change_timer, 5);
    // Ten frames outlast the timer of 5, so the second touch is refused because touch 1 still
    // holds the stick, not because of the wait.
    t.h.frames(10);
    down(2, px, py);
    EXPECT_EQ(stick->stick_active, 1);
    up(1);
    EXPECT_EQ(stick->stick_active, -1);
}

TEST_F(stick_run, ATouchOutsideThePadIsNotTheStick) {
    // Three beyond the rim is more than the 0.1 of slack the distance test allows.
    down(0, px + analog::pad_radius + 3, py);
    EXPECT_EQ(stick->stick_active, -1);
}

TEST_F(stick_run, AfterAReleaseAnotherTouchTakesTheStickOnlyFiveFramesAfterTheLastTake) {
    // The wait counts from the take, not from the release. With gap 4 the new touch comes four
    // frames after the take and is refused, leaving -1; with gap 5 it becomes the holder, 3.
    for (int gap = 1; gap <= 7; ++gap) {
        SCOPED_TRACE(gap);
        down(0, px, py);  // taken in frame 0
        ASSERT_EQ(stick->stick_active, 0);
        // Released in frame 1; the next touch goes down in frame `gap` (the same frame as
        // the release for gap 1).
        std::vector<platform::input_event> release = {t.touch(event_kind::touch_up, 0, px, py)};
        if (gap == 1) release.push_back(t.touch(event_kind::touch_down, 3, px, py));
        t.step(release);
        // Frames between the release and the new touch are stepped with no events. For gap 1 the
        // loop does not run, since both events were already sent together.
        for (int f = 2; f <= gap; ++f)
            t.step(f == gap ? std::vector{t.touch(event_kind::touch_down, 3, px, py)}
                            : std::vector<platform::input_event>{});
        EXPECT_EQ(stick->stick_active, gap >= 5 ? 3 : -1);
        up(3);
        // Lets the timer run out so that the next gap starts with a stick that can be taken at
        // once.
        t.h.frames(10);
    }
}

TEST_F(stick_run, AFarDragKeepsTheKnobOnItsRingAndTheDragsDirection) {
    down(0, px, py);
    // 300 right and 300 up of the centre: far outside the pad.
    t.step({t.touch(event_kind::touch_move, 0, px + 300, py - 300)});
    double kx = 0, ky = 0;
    stick->knob(kx, ky);
    const double cx = stick->pad_x(), cy = stick->pad_y();
    // The drag is about 424 long, but the knob stops at knob_reach. Equal parts right and up make
    // the angle 45, so shortening the drag must not bend it.
    EXPECT_NEAR(std::hypot(kx - cx, ky - cy), analog::knob_reach, 1e-6);
    EXPECT_NEAR(stick->angle, 45, 1e-6);
    EXPECT_NEAR(stick->lastangle, 45, 1e-6);
}

TEST_F(stick_run, AReleasedStickLeavesTheWormOnItsCourse) {
    down(0, px, py);
    t.step({t.touch(event_kind::touch_move, 0, px - 30, py)});
    EXPECT_NEAR(stick->lastangle, 180, 1e-6);
    up(0);
    t.h.frames(3);
    const player* head = t.g.first<player>();
    ASSERT_NE(head, nullptr);
    // With no touch holding it, lastangle takes the head's own direction in place of the 180 left
    // from the drag, so letting go does not keep pulling the worm to the left.
    EXPECT_NEAR(stick->lastangle, head->direction(), 1e-9);
    double kx = 0, ky = 0;
    stick->knob(kx, ky);
    EXPECT_DOUBLE_EQ(kx, stick->pad_x());
    EXPECT_DOUBLE_EQ(ky, stick->pad_y());
}

TEST_F(stick_run, WithTheStickLetGoTheArrowsAndAPadSteerAndAHeldStickComesFirst) {
    player* head = t.g.first<player>();
    ASSERT_NE(head, nullptr);
    struct row {
        const char* name;
        bool stick_held;  // pointing straight down
        int key;
        double sign;  // which way the worm turns: +1 left (counterclockwise), -1 right
    };
    const row rows[] = {
        {"Left (the keyboard's, or the pad's d-pad or stick)", false, engine::key::left, 1},
        {"Right", false, engine::key::right, -1},
        {"the stick held down and Left: the stick", true, engine::key::left, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        head->set_direction(0);
        t.h.frames(1);
        if (r.stick_held) {
            down(0, px, py);
            // Straight down is 270, which from a heading of 0 is the shorter way round clockwise.
            // The Left key alone would turn the worm the other way, so the sign tells which input
            // won.
            t.step({t.touch(event_kind::touch_move, 0, px, py + 30)});
        }
        const double before = head->direction();
        t.step({{event_kind::key_down, r.key}});
        t.h.frames(3);
        // The signed difference stays right across the 360/0 seam: from 0 to 350 counts as -10,
        // not as 350.
        const double turned = engine::angle_difference(head->direction(), before);
        EXPECT_GT(turned * r.sign, 1) << turned;
        t.step({{event_kind::key_up, r.key}});
        if (r.stick_held) up(0);
        t.h.frames(6);
    }
}

TEST_F(stick_run, DeviceInputAsksAboutThePointWithinRadiusAndTheRelease) {
    down(2, px + analog::pad_radius, py);  // exactly on the rim: below radius + 0.1
    // The view follows the worm every frame, so the pad's centre is read after each step.
    double cx = stick->pad_x(), cy = stick->pad_y();
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::pressed_near, 2, cx, cy, 64), 1);
    // The distance is 64 and the limit 63.85 + 0.1 = 63.95, so the point just misses.
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::pressed_near, 2, cx, cy, 63.85), 0);
    t.step();
    cx = stick->pad_x();
    cy = stick->pad_y();
    // Held, no longer pressed.
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::pressed_near, 2, cx, cy, 64), 0);
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::released, 2), 0);
    // One touch ends and another begins in the same step, which shows that the answers are kept
    // per touch number.
    t.step({t.touch(event_kind::touch_up, 2, px, py),
            t.touch(event_kind::touch_down, 4, px + 10, py)});
    cx = stick->pad_x();
    cy = stick->pad_y();
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::released, 2), 1);
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::released, 4), 0);
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::pressed_near, 4, cx, cy, 10), 1);
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, device_ask::pressed_near, 4, cx, cy, 9.85), 0);
    // Inside the ring a touch is where it is; outside it is pulled onto the ring along its own
    // direction; touch numbers beyond 4 are clamped.
    EXPECT_NEAR(Device_Input_Script(t.g, device_ask::x_on_circle, 4, cx, cy, 32), cx + 10, 1e-6);
    EXPECT_NEAR(Device_Input_Script(t.g, device_ask::y_on_circle, 4, cx, cy, 32), cy, 1e-6);
    // Number 9 is read as touch 4, which lies 10 to the right of the centre and is pulled in to
    // the radius of 5.
    EXPECT_NEAR(Device_Input_Script(t.g, device_ask::x_on_circle, 9, cx, cy, 5), cx + 5, 1e-6);
    // Seen from this centre the touch is 16 right and 8 down, about 17.89 away. Scaled to radius 5
    // that is about 4.47 and 2.24, the same direction at a shorter length.
    EXPECT_NEAR(Device_Input_Script(t.g, device_ask::x_on_circle, 4, cx - 6, cy - 8, 5),
                cx - 6 + 5 * 16 / std::hypot(16.0, 8.0), 1e-6);
    EXPECT_NEAR(Device_Input_Script(t.g, device_ask::y_on_circle, 4, cx - 6, cy - 8, 5),
                cy - 8 + 5 * 8 / std::hypot(16.0, 8.0), 1e-6);
    // An ask that is not known answers 0.
    EXPECT_DOUBLE_EQ(Device_Input_Script(t.g, 99, 0, cx, cy, 5), 0);
}
