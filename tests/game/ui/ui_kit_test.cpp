// The screen kit: when a button acts, what a screen owns, focus by keys, stacked screens.
#include <functional>
#include <set>
#include <vector>

#include "engine/ui_actions.h"
#include "game/ui/panel.h"
#include "game/ui/ui_fixture.h"

namespace {

using borvash::ui::button;
using borvash::ui::direction;
using borvash::ui::screen;
using platform::event_kind;

constexpr double bx = 360, by = 240;         // the button under test (120 x 44)
constexpr double away_x = 600, away_y = 60;  // a place with no button

enum class where { on, away, before };  // `before`: held down when the button came

struct press_case {
    const char* name;
    where press;
    bool release_on;
    bool same_frame;  // down and up in one frame
    bool enabled;
    bool on_press;
    int fires;
};

constexpr press_case press_cases[] = {
    {"press and release on it", where::on, true, false, true, false, 1},
    {"press elsewhere, release on it", where::away, true, false, true, false, 1},
    {"press on it, release elsewhere", where::on, false, false, true, false, 0},
    {"press from before it existed", where::before, true, false, true, false, 0},
    {"disabled", where::on, true, false, false, false, 0},
    {"acts on the press", where::on, false, false, true, true, 1},
    {"acts on the press, not again on the release", where::on, true, false, true, true, 1},
    {"press and release in one frame", where::on, true, true, true, false, 1},
};

struct button_presses : ui_room, ::testing::WithParamInterface<press_case> {};

TEST_P(button_presses, fire_as_the_rule_says) {
    const press_case& c = GetParam();
    int fired = 0;
    auto make = [&] {
        auto& b = g.create<button>(bx, by);
        b.look("spr_button_small");
        b.enabled = c.enabled;
        b.on_press = c.on_press;
        b.on_click = [&fired] { ++fired; };
        return &b;
    };
    button* b = nullptr;
    if (c.press == where::before) {
        press_at(bx, by);  // the press that opened the screen
        b = make();
        h.frames(1);
    } else {
        b = make();
        h.frames(1);
        if (c.same_frame) {
            h.frames(1, {pointer(event_kind::pointer_down, bx, by),
                         pointer(event_kind::pointer_up, bx, by)});
        } else {
            press_at(c.press == where::on ? bx : away_x, c.press == where::on ? by : away_y);
            if (c.press == where::on) {
                EXPECT_EQ(b->looks_pressed(), c.enabled);
            }
        }
    }
    if (!c.same_frame) {
        if (c.release_on)
            release_at(bx, by);
        else
            release_at(away_x, away_y);
    }
    EXPECT_EQ(fired, c.fires);
    EXPECT_EQ(clicks(), c.fires);  // the click comes with the action, never without
    h.frames(10);
    EXPECT_FALSE(b->looks_pressed());  // any release shows the normal frame again
}

INSTANTIATE_TEST_SUITE_P(kit, button_presses, ::testing::ValuesIn(press_cases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(ui_room, a_stale_press_ends_and_the_next_one_counts) {
    int fired = 0;
    press_at(bx, by);
    auto& b = g.create<button>(bx, by);
    b.look("spr_button_small");
    b.on_click = [&fired] { ++fired; };
    release_at(bx, by);
    EXPECT_EQ(fired, 0);
    press_at(bx, by);
    release_at(bx, by);
    EXPECT_EQ(fired, 1);
}

// Opens a button under the pointer when pressed, as a menu button opens a pop-up.
struct opener : borvash::actor {
    std::function<void()> on_open;
    void create() override { sprite_index = G().image("spr_button_wide"); }
    void pressed() override {
        if (on_open) on_open();
    }
};

TEST_F(ui_room, the_press_that_opens_a_button_does_not_fire_it) {
    int fired = 0;
    auto& o = g.create<opener>(bx, by);
    o.depth = 10;
    auto open_one = [&] {
        auto& b = g.create<button>(bx, by);
        b.look("spr_button_small");
        b.on_click = [&fired] { ++fired; };
        o.on_open = nullptr;
    };
    o.on_open = open_one;
    h.frames(1);
    // Down and up in one frame.
    h.frames(1,
             {pointer(event_kind::pointer_down, bx, by), pointer(event_kind::pointer_up, bx, by)});
    EXPECT_EQ(fired, 0);
    // Over two frames: the first button hears this press, the second one it opens does not.
    o.on_open = open_one;
    press_at(bx, by);
    release_at(bx, by);
    EXPECT_EQ(fired, 1);
    press_at(bx, by);  // the next press counts for both
    release_at(bx, by);
    EXPECT_EQ(fired, 3);
}

TEST_F(ui_room, closing_removes_exactly_what_the_screen_made) {
    std::vector<int> presses, other_presses;
    screen& s = screen_with({{100, 100}, {300, 100}}, presses);
    auto& p = s.add<borvash::ui::panel>(200, 200);
    screen& other = screen_with({{100, 400}}, other_presses);
    auto& loose = g.create<button>(600, 400);
    // A child frozen by some overlay still goes with its screen.
    nth(s, 1).set_active(false);
    const std::vector<engine::handle> mine = {s.id(), s.buttons()[0], s.buttons()[1], p.id()};
    const std::vector<engine::handle> kept = {other.id(), other.buttons()[0], loose.id()};
    s.close();
    h.frames(1);
    for (engine::handle id : mine)
        EXPECT_EQ(g.find_any(id), nullptr) << id;
    for (engine::handle id : kept)
        EXPECT_NE(g.find(id), nullptr) << id;
}

TEST_F(ui_room, focus_starts_on_the_main_action_and_enter_presses_it) {
    std::vector<int> presses;
    screen& s = screen_with({{200, 240}, {360, 240}, {520, 240}}, presses);
    s.set_main(nth(s, 2));
    h.frames(1);
    EXPECT_TRUE(nth(s, 2).focused());
    EXPECT_FALSE(nth(s, 0).focused());
    for (int key : {engine::key::enter, engine::key::space}) {
        tap_key(key);
    }
    EXPECT_EQ(presses, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(clicks(), 2);
}

// Every key and pad code lands on the screen as its action.
struct key_case {
    std::vector<int> keys;  // down together in one frame
    int focus_after;        // from the middle button of a plus shape
    int presses_of_middle;
    int backs;
};

TEST_F(ui_room, keys_and_the_pad_move_press_and_go_back) {
    namespace k = engine::key;
    namespace pk = engine::pad_key;
    // 0 middle, 1 up, 2 down, 3 left, 4 right
    const key_case cases[] = {
        {{k::up}, 1, 0, 0},        {{pk::up}, 1, 0, 0},
        {{k::down}, 2, 0, 0},      {{pk::down}, 2, 0, 0},
        {{k::left}, 3, 0, 0},      {{k::right}, 4, 0, 0},
        {{k::enter}, 0, 1, 0},     {{k::space}, 0, 1, 0},
        {{k::up, pk::a}, 0, 1, 0},  // the pad's A holds up as well
        {{k::escape}, 0, 0, 1},    {{pk::b}, 0, 0, 1},
    };
    for (const key_case& c : cases) {
        std::vector<int> presses;
        screen& s =
            screen_with({{360, 240}, {360, 120}, {360, 360}, {160, 240}, {560, 240}}, presses);
        int backs = 0;
        s.on_back = [&backs] { ++backs; };
        s.set_main(nth(s, 0));
        h.frames(1);
        std::vector<platform::input_event> down, up;
        for (int key : c.keys) {
            down.push_back({event_kind::key_down, key});
            up.push_back({event_kind::key_up, key});
        }
        h.frames(1, down);
        h.frames(1, up);
        EXPECT_TRUE(nth(s, static_cast<std::size_t>(c.focus_after)).focused()) << c.keys[0];
        EXPECT_EQ(presses[0], c.presses_of_middle) << c.keys[0];
        EXPECT_EQ(backs, c.backs) << c.keys[0];
        s.close();
        h.frames(1);
    }
}

// Layouts of real screens and awkward ones: from any start, the four directions reach all.
struct layout_case {
    const char* name;
    std::vector<std::pair<double, double>> at;
};

TEST_F(ui_room, focus_reaches_every_button_of_a_layout_by_keys_alone) {
    const layout_case layouts[] = {
        {"row", {{120, 240}, {360, 240}, {600, 240}}},
        {"column", {{360, 60}, {360, 160}, {360, 260}, {360, 360}}},
        {"two by two", {{240, 300}, {480, 300}, {240, 380}, {480, 380}}},
        {"offer: toggles, Start and Back",
         {{260, 210}, {260, 300}, {550, 210}, {550, 300}, {530, 364}, {360, 454}}},
        {"arrows and a middle button", {{134, 410}, {586, 410}, {360, 450}}},
        {"staggered", {{100, 100}, {300, 140}, {500, 90}, {200, 330}, {420, 360}, {640, 300}}},
        {"two far apart on a slant", {{60, 60}, {660, 420}}},
    };
    for (const layout_case& l : layouts) {
        std::vector<int> presses;
        auto& s = g.create<screen>(0, 0);
        for (const auto& [px, py] : l.at)
            s.add<button>(px, py).look("spr_button_small");
        h.frames(1);
        for (std::size_t start = 0; start < l.at.size(); ++start) {
            std::set<engine::handle> seen;
            std::vector<engine::handle> todo = {s.buttons()[start]};
            while (!todo.empty()) {
                const engine::handle from = todo.back();
                todo.pop_back();
                if (!seen.insert(from).second) continue;
                for (direction d :
                     {direction::up, direction::down, direction::left, direction::right}) {
                    s.focus(*g.find_as<button>(from));
                    if (s.move_focus(d)) todo.push_back(s.focused()->id());
                }
            }
            EXPECT_EQ(seen.size(), l.at.size()) << l.name << " from " << start;
        }
        s.close();
        h.frames(1);
    }
}

// An arrow key moves only within the quarter turn it points at: what lies more to the side
// than ahead is another key's, so Right never drops to a button below.
TEST_F(ui_room, an_arrow_key_goes_only_the_way_it_points) {
    struct step_case {
        const char* name;
        std::vector<std::pair<double, double>> at;
        std::size_t from;
        direction d;
        std::size_t to;  // == from: it stays
    };
    const step_case cases[] = {
        // The main page after a run: Start moved right, Profile above it, the promotion's
        // button far to the left on Start's own height.
        {"left from Start to the promotion",
         {{560, 292}, {540, 155}, {238, 300}},
         0,
         direction::left,
         2},
        {"right from the promotion to Start",
         {{560, 292}, {540, 155}, {238, 300}},
         2,
         direction::right,
         0},
        {"up from Start to Profile", {{560, 292}, {540, 155}, {238, 300}}, 0, direction::up, 1},
        // Nothing to Start's right: it stays, rather than dropping to the bottom-right corner.
        {"right from Start with the bottom row below",
         {{560, 292}, {540, 155}, {238, 300}, {670, 430}, {445, 430}},
         0,
         direction::right,
         0},
        {"right from Profile with Start below it",
         {{560, 292}, {540, 155}, {180, 155}},
         1,
         direction::right,
         1},
        {"left with only a button above", {{560, 292}, {500, 155}}, 0, direction::left, 0},
        {"down to the nearer of two in a column",
         {{360, 60}, {360, 160}, {360, 260}},
         0,
         direction::down,
         1},
    };
    for (const step_case& c : cases) {
        auto& s = g.create<screen>(0, 0);
        for (const auto& [px, py] : c.at)
            s.add<button>(px, py).look("spr_button_small");
        h.frames(1);
        s.focus(nth(s, c.from));
        EXPECT_EQ(s.move_focus(c.d), c.to != c.from) << c.name;
        EXPECT_TRUE(nth(s, c.to).focused()) << c.name;
        s.close();
        h.frames(1);
    }
}

TEST_F(ui_room, disabled_and_hidden_buttons_are_passed_over) {
    std::vector<int> presses;
    screen& s = screen_with({{120, 240}, {360, 240}, {600, 240}}, presses);
    nth(s, 1).enabled = false;
    h.frames(1);
    tap_key(engine::key::right);
    EXPECT_TRUE(nth(s, 2).focused());
    nth(s, 0).visible = false;
    tap_key(engine::key::left);
    EXPECT_TRUE(nth(s, 2).focused());  // nowhere to go: it stays
    nth(s, 1).enabled = true;
    s.focus(nth(s, 1));
    nth(s, 1).enabled = false;
    tap_key(engine::key::enter);  // focused but disabled: nothing happens
    EXPECT_EQ(presses, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ui_room, only_the_top_screen_takes_the_keys_and_a_modal_one_the_pointer) {
    std::vector<int> page_presses, popup_presses;
    screen& page = screen_with({{200, 240}, {520, 240}}, page_presses);
    h.frames(1);
    screen& popup = screen_with({{360, 400}}, popup_presses);
    popup.modal = true;
    h.frames(1);
    EXPECT_FALSE(nth(page, 0).focused());  // the mark shows on the top screen only
    EXPECT_TRUE(nth(popup, 0).focused());
    tap_key(engine::key::right);
    tap_key(engine::key::enter);
    EXPECT_EQ(page_presses, (std::vector<int>{0, 0}));
    EXPECT_EQ(popup_presses, (std::vector<int>{1}));
    press_at(200, 240);
    release_at(200, 240);
    EXPECT_EQ(page_presses, (std::vector<int>{0, 0}));

    // The pop-up closes on its own button: the same Enter does not also reach the page.
    nth(popup, 0).on_click = [&popup] { popup.close(); };
    const engine::handle closed = popup.id();
    tap_key(engine::key::enter);
    EXPECT_EQ(g.find_any(closed), nullptr);
    EXPECT_EQ(page_presses, (std::vector<int>{0, 0}));
    tap_key(engine::key::enter);
    EXPECT_EQ(page_presses, (std::vector<int>{1, 0}));
    press_at(520, 240);
    release_at(520, 240);
    EXPECT_EQ(page_presses, (std::vector<int>{1, 1}));
}

TEST_F(ui_room, a_page_that_stands_by_leaves_the_keys_to_the_one_shown) {
    std::vector<int> shown_presses, standing_presses;
    screen& shown = screen_with({{200, 240}}, shown_presses);
    screen& standing = screen_with({{520, 240}}, standing_presses);
    standing.accepts_keys = false;
    h.frames(1);
    EXPECT_TRUE(shown.takes_keys());
    EXPECT_FALSE(nth(standing, 0).focused());
    tap_key(engine::key::enter);
    EXPECT_EQ(shown_presses, (std::vector<int>{1}));
    EXPECT_EQ(standing_presses, (std::vector<int>{0}));
    // The glide is over: the other page has the keys now.
    shown.accepts_keys = false;
    standing.accepts_keys = true;
    tap_key(engine::key::enter);
    EXPECT_EQ(shown_presses, (std::vector<int>{1}));
    EXPECT_EQ(standing_presses, (std::vector<int>{1}));
}

TEST_F(ui_room, a_tap_anywhere_screen_goes_on_at_enter) {
    auto& s = g.create<screen>(0, 0);
    int went_on = 0, went_back = 0;
    s.on_confirm = [&went_on] { ++went_on; };
    s.on_back = [&went_back] { ++went_back; };
    h.frames(1);
    tap_key(engine::pad_key::a);
    tap_key(engine::key::escape);
    EXPECT_EQ(went_on, 1);
    EXPECT_EQ(went_back, 1);
}

// "Touch anywhere to continue": every way of going on reaches the one handler, at the press or
// at the release as the screen asks, once per gesture.
struct anywhere_case {
    const char* what;
    screen::anywhere at;
    bool press, release;  // a pointer press and release far from anything
    int key;              // or a key tapped (0: none)
    int went_on;
};

TEST_F(ui_room, a_continue_anywhere_screen_goes_on_by_every_way_once) {
    const anywhere_case cases[] = {
        {"a release anywhere", screen::anywhere::release, true, true, 0, 1},
        {"a press alone, waiting for its release", screen::anywhere::release, true, false, 0, 0},
        {"a press, for a show that goes on at the press", screen::anywhere::press, true, false, 0,
         1},
        {"press and release, at the press", screen::anywhere::press, true, true, 0, 1},
        {"Enter", screen::anywhere::release, false, false, engine::key::enter, 1},
        {"Space", screen::anywhere::release, false, false, engine::key::space, 1},
        {"the pad's A", screen::anywhere::release, false, false, engine::pad_key::a, 1},
        {"Escape", screen::anywhere::press, false, false, engine::key::escape, 1},
        {"the pad's B", screen::anywhere::release, false, false, engine::pad_key::b, 1},
        {"an arrow goes nowhere", screen::anywhere::release, false, false, engine::key::down, 0},
    };
    for (const auto& c : cases) {
        auto& s = g.create<screen>(0, 0);
        int went_on = 0;
        s.continue_anywhere([&went_on] { ++went_on; }, c.at);
        h.frames(1);
        if (c.press) press_at(600, 400);
        if (c.release) release_at(600, 400);
        if (c.key) tap_key(c.key);
        EXPECT_EQ(went_on, c.went_on) << c.what;
        s.close();
        if (c.press && !c.release) release_at(600, 400);  // the pointer up for the next case
        h.frames(1);
    }
}

}  // namespace
