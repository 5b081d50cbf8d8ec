/*
 * Feeds short texts to the ini store and the input script parser, checks what comes out, and ends
 * with one on-screen key area. The ini tests parse a text, read or change keys and compare the
 * written text, often parsing it a second time to show that values and places survive. The script
 * tests check the event list, or the error message that names the bad line. Each test builds its
 * own objects, so no state passes between them.
 */
#include "engine/ini.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"

namespace {

TEST(ini, reads_sections_keys_quotes_and_junk) {
    const auto f = engine::ini_file::parse(
        "; note\r\n[Coins]\r\nallcoins = \"250.000000\"\r\nmysteryboxen=2\n"
        "garbage line\n[Profil]\nlvl=abc\nxp=\n");
    // The quotes come off before the number is read. A default of -1 makes a failed lookup
    // visible, as neither stored value is negative.
    EXPECT_EQ(f.read_real("Coins", "allcoins", -1), 250);
    EXPECT_EQ(f.read_real("Coins", "mysteryboxen", -1), 2);
    EXPECT_EQ(f.read_real("Profil", "lvl", 1), 1);  // not a number reads as absent
    EXPECT_EQ(f.read_real("Profil", "xp", 7), 7);
    EXPECT_EQ(f.read_real("Nope", "allcoins", 9), 9);
}

TEST(ini, writes_in_first_seen_order_and_round_trips_exactly) {
    engine::ini_file f;
    // These need many digits: 1.0 / 3.0 takes 16 significant digits and 1e15 + 0.5 takes 17. A
    // writer that prints fewer fails the exact comparison below.
    const double values[] = {0.1, 1.0 / 3.0, 853.3333333333334, -1, 1e15 + 0.5, 123456789};
    int i = 0;
    for (double v : values) {
        f.set_real(i % 2 ? "B" : "A", "k" + std::to_string(i), v);
        ++i;
    }
    f.set_real("A", "k0", 5);  // replacing keeps the place
    const std::string text = f.text();
    // Position 0 means the text begins with these lines: A was seen before B, k0 before k2 and k4,
    // and 5 is written without a decimal part.
    EXPECT_EQ(text.find("[A]\nk0=5\n"), 0u);
    const auto back = engine::ini_file::parse(text);
    i = 0;
    for (double v : values) {
        const double expect = i == 0 ? 5 : v;
        EXPECT_EQ(back.read_real(i % 2 ? "B" : "A", "k" + std::to_string(i), 0), expect);
        ++i;
    }
}

TEST(ini, reads_every_line_end_and_skips_a_byte_order_mark) {
    struct row {
        const char* what;
        std::string text;
        bool unterminated;
    };
    const row rows[] = {
        {"LF", "[Coins]\nallcoins=12345\n[Profil]\nhighscore=98765\n", false},
        {"CRLF", "[Coins]\r\nallcoins=12345\r\n[Profil]\r\nhighscore=98765\r\n", false},
        {"CR only", "[Coins]\rallcoins=12345\r[Profil]\rhighscore=98765\r", false},
        {"mixed", "[Coins]\r\nallcoins=12345\r[Profil]\nhighscore=98765\r\n", false},
        {"BOM", "\xEF\xBB\xBF[Coins]\nallcoins=12345\n[Profil]\nhighscore=98765\n", false},
        {"BOM and CRLF", "\xEF\xBB\xBF[Coins]\r\nallcoins=12345\r\n[Profil]\r\nhighscore=98765\r\n",
         false},
        {"cut short", "[Coins]\nallcoins=12345\n[Profil]\nhighscore=98765", true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto f = engine::ini_file::parse(r.text);
        EXPECT_EQ(f.read_real("Coins", "allcoins", 0), 12345);
        EXPECT_EQ(f.read_real("Profil", "highscore", 0), 98765);
        EXPECT_EQ(f.notes().unterminated, r.unterminated);
        EXPECT_EQ(f.notes().keys, 2u);
        EXPECT_EQ(f.notes().binary_lines, 0u);
        // Whatever came in, the text goes out with LF ends, without the byte order mark, and with
        // the last line closed, even in the row that was cut short.
        EXPECT_EQ(f.text(), "[Coins]\nallcoins=12345\n[Profil]\nhighscore=98765\n");
    }
    const auto bin =
        engine::ini_file::parse(std::string("[Coins]\nallcoins=5\n\x01\x02\0zz\n", 20));
    // A line with a control byte is counted as binary, and the key read before it keeps its value.
    EXPECT_EQ(bin.notes().binary_lines, 1u);
    EXPECT_EQ(bin.read_real("Coins", "allcoins", 0), 5);
}

TEST(ini, writing_a_key_keeps_every_other_line_in_its_place) {
    const std::string text =
        "; written by hand\n"
        "[Coins]\n"
        "allcoins = \"250\"\n"
        "future_coins=7\n"
        "\n"
        "[FromANewerVersion]\n"
        "colour=blue  ; a note\n"
        "not a key line\n"
        "[Profil]\n"
        "lvl=3\n"
        "# the end\n";
    auto f = engine::ini_file::parse(text);
    EXPECT_EQ(f.text(), text) << "untouched, the text comes back byte for byte";
    f.set_real("Coins", "allcoins", 250);  // the same value keeps the hand-written line
    f.set_real("Profil", "lvl", 4);
    f.set_real("Coins", "mysteryboxen", 2);  // a new key goes after the section's last key
    // The text has no such section, so it is added at the very end, after the closing comment. The
    // new key of Coins, by contrast, lands above the blank line that follows that section.
    f.set_real("Minigames", "minigame1", 1);
    EXPECT_EQ(f.text(),
              "; written by hand\n"
              "[Coins]\n"
              "allcoins = \"250\"\n"
              "future_coins=7\n"
              "mysteryboxen=2\n"
              "\n"
              "[FromANewerVersion]\n"
              "colour=blue  ; a note\n"
              "not a key line\n"
              "[Profil]\n"
              "lvl=4\n"
              "# the end\n"
              "[Minigames]\n"
              "minigame1=1\n");
    // The unreadable line was kept through all the changes and leaves only now. The unknown
    // section stays, and its value still includes the semicolon and what follows, as part of the
    // string.
    f.drop_unread_lines();
    EXPECT_EQ(f.text().find("not a key line"), std::string::npos);
    EXPECT_EQ(f.get("FromANewerVersion", "colour"), "blue  ; a note");
}

TEST(ini, a_repeated_key_or_section_reads_as_its_last_value_in_the_first_place) {
    // The second [A] folds into the first: k becomes 3 where k=1 stood, and z, new to the section,
    // goes after j. B keeps its place behind A.
    auto f = engine::ini_file::parse("[A]\nk=1\nj=2\n[B]\nx=1\n[A]\nk=3\nz=4\n");
    EXPECT_EQ(f.read_real("A", "k", 0), 3);
    EXPECT_EQ(f.read_real("A", "z", 0), 4);
    EXPECT_EQ(f.text(), "[A]\nk=3\nj=2\nz=4\n[B]\nx=1\n");
}

TEST(ini, keys_before_any_section_stay_first) {
    auto f = engine::ini_file::parse("top=1\n[S]\nk=2\n");
    EXPECT_EQ(f.read_real("", "top", 0), 1);
    // An empty section name means the keys above the first header. The new line has to be written
    // there too: at the end of the text it would be read back as a key of S.
    f.set_real("", "second", 5);
    const auto back = engine::ini_file::parse(f.text());
    EXPECT_EQ(back.read_real("", "second", 0), 5);
    EXPECT_EQ(back.read_real("S", "k", 0), 2);
    EXPECT_FALSE(back.get("S", "second").has_value());
}

TEST(ini, a_hundred_thousand_keys_are_all_found) {
    std::string text = "[Big]\n";
    for (int i = 0; i < 100000; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    auto f = engine::ini_file::parse(text);
    EXPECT_EQ(f.notes().keys, 100000u);
    for (int i : {0, 1, 4242, 99999})
        EXPECT_EQ(f.read_real("Big", "key" + std::to_string(i), -1), i);
    // Rewrites 14,286 of the keys, so lookups must stay right through many changes. 77 is 7 times
    // 11 and turns negative; 78 is no multiple of 7 and keeps its value.
    for (int i = 0; i < 100000; i += 7)
        f.set_real("Big", "key" + std::to_string(i), -i);
    f.set_real("Big", "new", 1);
    EXPECT_EQ(f.read_real("Big", "key77", 0), -77);
    EXPECT_EQ(f.read_real("Big", "key78", 0), 78);
    EXPECT_EQ(engine::ini_file::parse(f.text()).read_real("Big", "new", 0), 1);
}

TEST(script, parses_events_and_reports_the_first_bad_line) {
    // The last two lines carry the lowest frames, so they become events 0 and 1, and the keydown
    // of frame 120 moves to third place. A # starts a comment both at the head of a line and after
    // a command.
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
    // The numbers fail in different ways: 1e300 fits a double but not an integer touch number, 1.5
    // is not whole, 1e309 overflows a double, and 0x has no digits after its prefix. A range check
    // has to come before any cast to int, because casting a double that does not fit is undefined
    // in C++.
    for (const row r : {row{"x keydown up", "line 1: frame"},
                        {"1 jump", "line 1: unknown event"},
                        {"1 keydown\n", "line 1: wrong number"},
                        {"1 keydown up\n2 keydown nokey", "line 2: unknown key"},
                        {"1 press 1 nan", "line 1: bad number"},
                        {"1 touchdown 7 1 1", "line 1: bad number"},
                        {"10 touchdown 1e300 1 1", "line 1: bad number"},
                        {"10 touchdown -1e300 1 1", "line 1: bad number"},
                        {"10 touchdown 1.5 1 1", "line 1: bad number"},
                        {"10 touchdown 1 1e300 1", "line 1: bad number"},
                        {"10 press inf 1", "line 1: bad number"},
                        {"10 tilt 1 -1e309", "line 1: bad number"},
                        {"10 press 0x 1", "line 1: bad number"},
                        {"99999999999999999999 quit", "line 1: frame"},
                        {"-1 quit", "line 1: frame"}}) {
        const auto bad = engine::parse_script(r.text);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with the expected words.
        EXPECT_EQ(bad.error.rfind(r.error_start, 0), 0u) << r.text << " -> " << bad.error;
    }
}

TEST(script, drives_a_pad_by_plugs_buttons_and_the_stick) {
    using engine::pad_control;
    using kind = engine::pad_step::kind;
    struct row {
        const char* line;
        kind what;
        pad_control control;
        double value;
    };
    const row good[] = {
        {"5 pad plug", kind::plug, pad_control::a, 0},
        {"6 pad a down", kind::button, pad_control::a, 1},
        {"7 pad start up", kind::button, pad_control::start, 0},
        {"8 pad left down", kind::button, pad_control::left, 1},
        {"9 pad stickx -0.75", kind::stick, pad_control::stick_x, -0.75},
        {"9 pad sticky 1", kind::stick, pad_control::stick_y, 1},
        {"10 pad unplug", kind::unplug, pad_control::a, 0},
    };
    for (const row& r : good) {
        const auto got = engine::parse_script(r.line);
        ASSERT_EQ(got.error, "") << r.line;
        ASSERT_EQ(got.events.size(), 1u);
        ASSERT_TRUE(got.events[0].pad.has_value()) << r.line;
        EXPECT_EQ(got.events[0].pad->what, r.what) << r.line;
        // Plugging in and out involves no control or value. Those rows hold a and 0 just to fill
        // the fields, so they are not compared.
        if (r.what == kind::button || r.what == kind::stick) {
            EXPECT_EQ(got.events[0].pad->control, r.control) << r.line;
            EXPECT_EQ(got.events[0].pad->value, r.value) << r.line;
        }
    }
    EXPECT_FALSE(engine::parse_script("5 keydown up").events[0].pad) << "a key is no pad step";
    // In order: no command, a button without an action, an unknown button, an action other than up
    // or down, a stick value of 2, one that is not a number, and a word too many.
    for (const char* bad : {"5 pad", "5 pad a", "5 pad z down", "5 pad a pressed", "5 pad stickx 2",
                            "5 pad stickx nan", "5 pad plug now"})
        EXPECT_EQ(engine::parse_script(bad).error.rfind("line 1: ", 0), 0u) << bad;
}

TEST(script, reads_every_line_end_and_byte_order_mark_the_save_file_reads) {
    const std::string lf = "120 keydown up\n300 press 400 240\n301 release 400 240\n";
    const auto want = engine::parse_script(lf);
    ASSERT_EQ(want.events.size(), 3u);
    // Rebuilds the script with each line feed swapped for the given end, so the rows differ from
    // the reference in nothing else.
    auto with_ends = [&lf](const std::string& end) {
        std::string s;
        for (char c : lf)
            s += c == '\n' ? end : std::string(1, c);
        return s;
    };
    struct row {
        const char* what;
        std::string text;
    };
    const row rows[] = {
        {"CRLF", with_ends("\r\n")},
        {"CR only", with_ends("\r")},
        {"a byte-order mark", "\xEF\xBB\xBF" + lf},
        {"two byte-order marks and CR only", "\xEF\xBB\xBF\xEF\xBB\xBF" + with_ends("\r")},
        {"no last line end", lf.substr(0, lf.size() - 1)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto got = engine::parse_script(r.text);
        ASSERT_EQ(got.error, "");
        ASSERT_EQ(got.events.size(), want.events.size());
        for (std::size_t i = 0; i < got.events.size(); ++i) {
            EXPECT_EQ(got.events[i].frame, want.events[i].frame);
            EXPECT_EQ(got.events[i].event.kind, want.events[i].event.kind);
            EXPECT_EQ(got.events[i].event.key, want.events[i].event.key);
            EXPECT_EQ(got.events[i].event.x, want.events[i].event.x);
        }
    }
    // Numbered as a reader counts them, whatever ends the lines.
    EXPECT_EQ(engine::parse_script("1 quit\r2 jump\r").error.rfind("line 2:", 0), 0u);
}

TEST(script, a_bad_line_is_reported_whole_even_with_bytes_that_are_not_text) {
    struct row {
        std::string text;
        const char* said;  // all of it must be in the message
    };
    // A std::string made from a plain literal stops at its first zero byte, so those rows give
    // their length. The first is 19 bytes: 13 before the zero, the zero itself, four for tail and
    // one for the line end.
    const row rows[] = {
        {std::string("10 keydown up\0tail\n", 19), "line 1: unknown key 'up\\x00tail'"},
        {std::string("10 jump\0tail\n", 13), "line 1: unknown event 'jump\\x00tail'"},
        {"10 keydown \x01\x7f\n", "line 1: unknown key '\\x01\\x7f'"},
    };
    for (const row& r : rows) {
        const auto got = engine::parse_script(r.text);
        EXPECT_EQ(got.error, r.said);
        EXPECT_EQ(got.error.find('\0'), std::string::npos) << "printed whole";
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
    // The area covers 0 to 137 across and 343 to 480 down, so a touch at 50,400 is inside it and
    // one at 300,400 is outside.
    const auto id = in.add_key_area(0, 343, 137, 137, engine::key::left);
    using platform::event_kind;
    in.begin_frame({{event_kind::touch_down, 0, 1, 50, 400}}, m);
    EXPECT_TRUE(in.pressed(engine::key::left));
    EXPECT_TRUE(in.touch(1).pressed);
    in.begin_frame({}, m);
    EXPECT_TRUE(in.held(engine::key::left));
    EXPECT_FALSE(in.pressed(engine::key::left));
    // Sliding out of the area lets go of the key although the finger never lifted, and sliding
    // back in counts as a new press.
    in.begin_frame({{event_kind::touch_move, 0, 1, 300, 400}}, m);
    EXPECT_TRUE(in.released(engine::key::left));
    in.begin_frame({{event_kind::touch_move, 0, 1, 50, 400}}, m);
    EXPECT_TRUE(in.pressed(engine::key::left));
    // The finger is still down at 50,400, so the key can only go up because its area is gone,
    // which the next begin_frame must notice.
    in.remove_key_area(id);
    in.begin_frame({}, m);
    EXPECT_FALSE(in.held(engine::key::left));
}

}  // namespace
