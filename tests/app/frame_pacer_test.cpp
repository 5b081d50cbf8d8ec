#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using borvash::frame_pacer;

// A browser calling once per display picture at `hz`, each call `wobble` seconds early or
// late in turn, for `seconds`; the logic frames each call got.
std::vector<int> display(double hz, double seconds, double wobble = 0, int most = 4) {
    frame_pacer p(0);
    std::vector<int> got;
    const int calls = static_cast<int>(std::lround(seconds * hz));
    for (int i = 0; i < calls; ++i) {
        const double at = i / hz + (i % 2 ? wobble : -wobble);
        got.push_back(p.due(at, most));
    }
    return got;
}

int total(const std::vector<int>& v) {
    int n = 0;
    for (int x : v)
        n += x;
    return n;
}

struct display_case {
    std::string name;
    double hz;
    double wobble;
    int fewest, most;  // logic frames any one call may get
};

// Logic stays at 60 a second whatever the display's rate, and as even as the rate allows.
TEST(frame_pacer, sixty_logic_frames_a_second_at_any_display_rate) {
    const std::vector<display_case> cases = {
        {"60 Hz: one each", 60, 0, 1, 1},
        {"60 Hz with calls 3 ms early and late: still one each", 60, 0.003, 1, 1},
        {"120 Hz: every other call", 120, 0, 0, 1},
        {"144 Hz", 144, 0, 0, 1},
        {"75 Hz", 75, 0.001, 0, 1},
        {"50 Hz: now and then two", 50, 0, 1, 2},
        {"30 Hz: two each", 30, 0, 2, 2},
    };
    for (const auto& c : cases) {
        const auto got = display(c.hz, 10, c.wobble);
        EXPECT_NEAR(total(got), 600, 1) << c.name;
        // The first call starts the beat with the frame due then.
        EXPECT_EQ(got.front(), 1) << c.name;
        for (std::size_t i = 1; i < got.size(); ++i) {
            EXPECT_GE(got[i], c.fewest) << c.name << ", call " << i;
            EXPECT_LE(got[i], c.most) << c.name << ", call " << i;
        }
    }
}

TEST(frame_pacer, a_slow_picture_is_caught_up_over_the_next_calls) {
    frame_pacer p(0);
    ASSERT_EQ(p.due(0, 4), 1);
    // 100 ms without a call: six frames are due, at most four now and the rest next time.
    EXPECT_EQ(p.due(0.1, 4), 4);
    EXPECT_EQ(p.due(0.1 + 1 / 60.0, 4), 3);
    EXPECT_EQ(p.due(0.1 + 2 / 60.0, 4), 1);
}

TEST(frame_pacer, a_stall_is_not_raced_through) {
    struct stall_case {
        std::string name;
        double gap;
        int frames_after;
    };
    const std::vector<stall_case> cases = {
        {"0.2 s: caught up", 0.2, 4},
        {"0.3 s: past the limit, the clock starts afresh", 0.3, 1},
        {"a minute in a debugger", 60, 1},
    };
    for (const auto& c : cases) {
        frame_pacer p(0);
        p.due(0, 4);
        EXPECT_EQ(p.due(c.gap, 4), c.frames_after) << c.name;
        // After a fresh start, a call one step later gets one frame, not a burst.
        if (c.frames_after == 1) {
            EXPECT_EQ(p.due(c.gap + 1 / 60.0, 4), 1) << c.name;
        }
    }
}

TEST(frame_pacer, a_loop_that_sleeps_keeps_the_same_rules) {
    frame_pacer p(10);
    EXPECT_DOUBLE_EQ(p.after_frame(10.001), 10 + frame_pacer::step);
    // A frame that took 30 ms: the next is due at once and the one after keeps the beat.
    EXPECT_DOUBLE_EQ(p.after_frame(10.047), 10 + 2 * frame_pacer::step);
    EXPECT_DOUBLE_EQ(p.after_frame(10.048), 10 + 3 * frame_pacer::step);
    // Half a second behind: no race, the beat starts from now.
    EXPECT_DOUBLE_EQ(p.after_frame(11), 11);
}

TEST(frame_pacer, a_pause_of_our_own_and_a_return_from_the_background_start_from_now) {
    frame_pacer p(0);
    p.due(0, 4);
    p.not_before(0.2);  // pictures made again for 200 ms
    EXPECT_EQ(p.due(0.2, 4), 1);
    p.not_before(0.1);  // never moves the beat back
    EXPECT_EQ(p.due(0.2 + 0.3 / 60, 4), 0);
    p.restart(5);
    EXPECT_EQ(p.due(5, 4), 1);
    EXPECT_EQ(p.due(5 + 0.4 / 60, 4), 0);
}

}  // namespace
