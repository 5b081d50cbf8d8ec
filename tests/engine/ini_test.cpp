#include "engine/ini.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"

namespace {

TEST(ini, reads_sections_keys_quotes_and_junk) {
    const auto f = engine::ini_file::parse(
        "; note\r\n[Coins]\r\nallcoins = \"250.000000\"\r\nmysteryboxen=2\n"
        "garbage line\n[Profil]\nlvl=abc\nxp=\n");
    EXPECT_EQ(f.read_real("Coins", "allcoins", -1), 250);
    EXPECT_EQ(f.read_real("Coins", "mysteryboxen", -1), 2);
    EXPECT_EQ(f.read_real("Profil", "lvl", 1), 1);  // not a number reads as absent
    EXPECT_EQ(f.read_real("Profil", "xp", 7), 7);
    EXPECT_EQ(f.read_real("Nope", "allcoins", 9), 9);
}

TEST(ini, writes_in_first_seen_order_and_round_trips_exactly) {
    engine::ini_file f;
    const double values[] = {0.1, 1.0 / 3.0, 853.3333333333334, -1, 1e15 + 0.5, 123456789};
    int i = 0;
    for (double v : values) {
        f.set_real(i % 2 ? "B" : "A", "k" + std::to_string(i), v);
        ++i;
    }
    f.set_real("A", "k0", 5);  // replacing keeps the place
    const std::string text = f.text();
    EXPECT_EQ(text.find("[A]\nk0=5\n"), 0u);
    const auto back = engine::ini_file::parse(text);
    i = 0;
    for (double v : values) {
        const double expect = i == 0 ? 5 : v;
        EXPECT_EQ(back.read_real(i % 2 ? "B" : "A", "k" + std::to_string(i), 0), expect);
        ++i;
    }
}

TEST(script, parses_events_and_reports_the_first_bad_line) {
    const auto ok = engine::parse_script(
        "# warm up\n120 keydown up\n300 press 400 240\n301 release 400 240\n"
        "5 touchdown 2 10 20\n10 keyup x  # shoot off\n");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    ASSERT_EQ(ok.events.size(), 5u);
    EXPECT_EQ(ok.events[0].frame, 5);  // sorted by frame
    EXPECT_EQ(ok.events[0].event.touch, 2);
    EXPECT_EQ(ok.events[1].event.key, 88);
    EXPECT_EQ(ok.events[2].event.key, 38);
    EXPECT_EQ(ok.events[3].event.x, 400);

    struct row {
        const char* text;
        const char* error_start;
    };
    for (const row r : {row{"x keydown up", "line 1: frame"},
                        {"1 jump", "line 1: unknown event"},
                        {"1 keydown\n", "line 1: wrong number"},
                        {"1 keydown up\n2 keydown nokey", "line 2: unknown key"},
                        {"1 press 1 nan", "line 1: bad number"},
                        {"1 touchdown 7 1 1", "line 1: bad number"}}) {
        const auto bad = engine::parse_script(r.text);
        EXPECT_EQ(bad.error.rfind(r.error_start, 0), 0u) << r.text << " -> " << bad.error;
    }
}

TEST(input, key_areas_press_keys_while_touched) {
    engine::input_state in;
    engine::input_state::mapping m;
    m.port_w = 720;
    m.port_h = 480;
    m.gui_w = 720;
    m.gui_h = 480;
    m.view_w = 720;
    m.view_h = 480;
    const auto id = in.add_key_area(0, 343, 137, 137, engine::key::left);
    using platform::event_kind;
    in.begin_frame({{event_kind::touch_down, 0, 1, 50, 400}}, m);
    EXPECT_TRUE(in.pressed(engine::key::left));
    EXPECT_TRUE(in.touch(1).pressed);
    in.begin_frame({}, m);
    EXPECT_TRUE(in.held(engine::key::left));
    EXPECT_FALSE(in.pressed(engine::key::left));
    in.begin_frame({{event_kind::touch_move, 0, 1, 300, 400}}, m);
    EXPECT_TRUE(in.released(engine::key::left));
    in.begin_frame({{event_kind::touch_move, 0, 1, 50, 400}}, m);
    EXPECT_TRUE(in.pressed(engine::key::left));
    in.remove_key_area(id);
    in.begin_frame({}, m);
    EXPECT_FALSE(in.held(engine::key::left));
}

}  // namespace
