/*
 * Turns raw key, pointer, touch and tilt events into the state one frame sees, and reads scripts
 * that describe such events by frame number. begin_frame runs first in a frame: it applies the
 * events in order, collects edges, then derives held, pressed and released for the queries below.
 * Key areas let a held touch act as a key, so a key is down while a physical source or a touch on
 * one of its areas holds it. A second press of a key or touch within one frame waits in `later_`
 * for the next, so that each press can be seen. parse_script stands apart and shares only the key
 * names and touch limits.
 */
#include "engine/input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/text_lines.h"

namespace engine {

namespace {
// Code 0 is refused too. The per-key arrays are indexed by key code, so a code from outside has to
// pass here first.
bool valid_key(int k) {
    return k > 0 && k < key_count;
}
}  // namespace

// Turns the raw position into a fraction of the port, then scales it to the GUI and the view. With
// port_x 100 and port_w 800, raw 500 gives u = 0.5; a view at 50 that is 200 wide then gives
// room_x 150. Nothing is clamped, so positions beside the port fall outside both ranges.
touch_edge input_state::edge_at(int i, bool down, const mapping& m) const {
    const double u = (raw_x_[static_cast<std::size_t>(i)] - m.port_x) / m.port_w;
    const double v = (raw_y_[static_cast<std::size_t>(i)] - m.port_y) / m.port_h;
    return {i, down, u * m.gui_w, v * m.gui_h, m.view_x + u * m.view_w, m.view_y + v * m.view_h};
}

bool input_state::on_area(const key_area& a, int i, const mapping& m) const {
    // Beside the screen layer (the bars around it) counts as its nearest edge.
    const auto inside = [](double raw, double from, double size, double units) {
        // The fraction stops just under 1, so a touch at or past the far edge still passes the
        // strict `<` test of an area that ends there.
        return std::clamp((raw - from) / size, 0.0, std::nextafter(1.0, 0.0)) * units;
    };
    const double x = inside(raw_x_[static_cast<std::size_t>(i)], m.port_x, m.port_w, m.gui_w);
    const double y = inside(raw_y_[static_cast<std::size_t>(i)], m.port_y, m.port_h, m.gui_h);
    // Areas include their left and top edges but not their right and bottom ones, so two that
    // adjoin do not both take a touch on the shared line. An area with an invalid key never
    // matches, which lets callers index by a.key after this test.
    return valid_key(a.key) && x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
}

// Reads the state as it is at this point of the event loop, not as the frame will end. `k` must
// already be a valid key, as it is used as an index.
bool input_state::down_now(int k, const mapping& m) const {
    if (physical_[static_cast<std::size_t>(k)] != 0) return true;
    for (const auto& a : areas_)
        if (a.key == k)
            for (int i = 0; i < max_touches; ++i)
                if (touches_[static_cast<std::size_t>(i)].held && on_area(a, i, m)) return true;
    return false;
}

// Called after a change, with the state from before it. The flags add up over the frame, so a tap
// sets both, and a key that something else still holds sets neither.
void input_state::key_edge(int k, bool was_down, const mapping& m) {
    const bool now = down_now(k, m);
    if (!was_down && now) went_down_[static_cast<std::size_t>(k)] = true;
    if (was_down && !now) went_up_[static_cast<std::size_t>(k)] = true;
}

void input_state::touch_down(int i, double x, double y, const mapping& m) {
    auto& t = touches_[static_cast<std::size_t>(i)];
    // The position is stored even when the touch is already held; such a repeated press moves it
    // but makes no edge.
    raw_x_[static_cast<std::size_t>(i)] = x;
    raw_y_[static_cast<std::size_t>(i)] = y;
    if (t.held) return;
    std::vector<std::pair<int, bool>> keys;  // the keys of the areas under it, down before
    // Must run before `held` is set, or down_now would count this very touch and no key would seem
    // to go down.
    for (const auto& a : areas_)
        if (on_area(a, i, m)) keys.emplace_back(a.key, down_now(a.key, m));
    t.pressed = t.held = true;
    edges_.push_back(edge_at(i, true, m));
    for (const auto& [k, was] : keys)
        key_edge(k, was, m);
}

void input_state::touch_up(int i, double x, double y, const mapping& m) {
    auto& t = touches_[static_cast<std::size_t>(i)];
    raw_x_[static_cast<std::size_t>(i)] = x;
    raw_y_[static_cast<std::size_t>(i)] = y;
    if (!t.held) return;
    // Keys are taken from the areas under the release point, since the stored position has just
    // been replaced.
    std::vector<int> keys;
    for (const auto& a : areas_)
        if (on_area(a, i, m)) keys.push_back(a.key);
    t.held = false;
    t.released = true;
    edges_.push_back(edge_at(i, false, m));
    // key_edge asks down_now again with `held` already cleared, so a key that the keyboard or
    // another finger still holds gets no release.
    for (const int k : keys)
        key_edge(k, true, m);
}

namespace {
// The pointer shares slot 0 with the first touch. Touch numbers out of range are clamped into the
// table, and -1 marks an event that belongs to no touch.
int touch_of(const platform::input_event& e) {
    using platform::event_kind;
    switch (e.kind) {
        case event_kind::pointer_down:
        case event_kind::pointer_up:
        case event_kind::pointer_move:
            return 0;
        case event_kind::touch_down:
        case event_kind::touch_up:
        case event_kind::touch_move:
            return std::clamp(e.touch, 0, max_touches - 1);
        default:
            return -1;
    }
}

bool is_down(const platform::input_event& e) {
    return e.kind == platform::event_kind::pointer_down ||
           e.kind == platform::event_kind::touch_down;
}

// More than this waiting means something sends presses faster than frames can show them.
constexpr std::size_t most_waiting = 256;
}  // namespace

// Tells whether an event must be put off to the next frame. Once one press of a key or touch
// waits, its later events wait too, so they stay in order: down, up, down, up in one frame applies
// the first pair now and the second pair in the next.
bool input_state::waits(const platform::input_event& e, const mapping& m) {
    using platform::event_kind;
    // With the queue full, further events take effect in this frame instead of waiting.
    if (later_.size() >= most_waiting) return false;
    if (e.kind == event_kind::key_down || e.kind == event_kind::key_up) {
        if (!valid_key(e.key)) return false;
        const auto k = static_cast<std::size_t>(e.key);
        // A key that went down in this frame and is up again is about to be pressed a second time.
        // A repeated key_down while it is still held does not wait.
        if (!key_waits_[k] && e.kind == event_kind::key_down && went_down_[k] &&
            !down_now(e.key, m))
            key_waits_[k] = true;
        return key_waits_[k];
    }
    const int i = touch_of(e);
    if (i < 0) return false;
    auto& w = touch_waits_[static_cast<std::size_t>(i)];
    if (!w && is_down(e)) {
        const auto& t = touches_[static_cast<std::size_t>(i)];
        w = t.pressed && !t.held;  // its second press in this frame
        // A press of a key its area already had in this frame.
        const double keep_x = raw_x_[static_cast<std::size_t>(i)],
                     keep_y = raw_y_[static_cast<std::size_t>(i)];
        // on_area reads the stored position, so the new one is put there for the test and taken
        // back afterwards; a press that waits must not move the touch yet. Since the touch is not
        // held in the cases that matter, down_now does not see the borrowed position.
        raw_x_[static_cast<std::size_t>(i)] = e.x;
        raw_y_[static_cast<std::size_t>(i)] = e.y;
        for (const auto& a : areas_)
            if (!t.held && on_area(a, i, m) && went_down_[static_cast<std::size_t>(a.key)] &&
                !down_now(a.key, m))
                w = true;
        raw_x_[static_cast<std::size_t>(i)] = keep_x;
        raw_y_[static_cast<std::size_t>(i)] = keep_y;
    }
    return w;
}

void input_state::begin_frame(const std::vector<platform::input_event>& events, const mapping& m) {
    using platform::event_kind;
    // Last frame's results are saved before anything changes; the comparisons at the end need
    // them.
    prev_held_ = held_;
    prev_down_ = down_;
    // These must be empty before the first event, because waits reads `went_down_` and `pressed`
    // as facts about this frame.
    went_down_.fill(false);
    keyed_.fill(false);
    went_up_.fill(false);
    key_waits_.fill(false);
    touch_waits_.fill(false);
    edges_.clear();
    for (auto& t : touches_)
        t.pressed = t.released = false;
    // What waited from the last frame comes first, in its order.
    std::vector<platform::input_event> frame_events;
    // The swap empties `later_`, so an event that waited once can be put off again behind a
    // further press.
    frame_events.swap(later_);
    frame_events.insert(frame_events.end(), events.begin(), events.end());
    for (const auto& e : frame_events) {
        if (waits(e, m)) {
            later_.push_back(e);
            continue;
        }
        const int n = std::clamp(e.touch, 0, max_touches - 1);
        // A release can come from outside (the mouse let go beyond the window's edge).
        if (e.kind == event_kind::pointer_down || e.kind == event_kind::pointer_move)
            pointer_in_window_ = true;
        if (e.kind == event_kind::pointer_leave) pointer_in_window_ = false;
        switch (e.kind) {
            case event_kind::key_down:
            case event_kind::key_up: {
                if (!valid_key(e.key)) break;
                const bool was = down_now(e.key, m);
                // Each source owns one bit, so a key stays down until the last source lets go:
                // sources 0 and 2 make 5, and releasing source 0 leaves 4.
                const auto bit = static_cast<std::uint8_t>(1u << std::clamp(e.source, 0, 7));
                auto& holders = physical_[static_cast<std::size_t>(e.key)];
                holders = static_cast<std::uint8_t>(
                    e.kind == event_kind::key_down ? holders | bit : holders & ~bit);
                key_edge(e.key, was, m);
                // Marks a press that came from a key event; a key its area already held does not
                // count, as it was down before.
                if (!was && down_now(e.key, m)) keyed_[static_cast<std::size_t>(e.key)] = true;
                break;
            }
            case event_kind::pointer_down:
            case event_kind::touch_down:
                touch_down(e.kind == event_kind::pointer_down ? 0 : n, e.x, e.y, m);
                break;
            case event_kind::pointer_up:
            case event_kind::touch_up:
                touch_up(e.kind == event_kind::pointer_up ? 0 : n, e.x, e.y, m);
                break;
            case event_kind::pointer_move:
            // A move makes no edge here. A held touch that slides onto or off a key area shows up
            // in the comparison with the last frame further down.
            case event_kind::touch_move: {
                const int i = e.kind == event_kind::pointer_move ? 0 : n;
                raw_x_[static_cast<std::size_t>(i)] = e.x;
                raw_y_[static_cast<std::size_t>(i)] = e.y;
                break;
            }
            case event_kind::focus_lost:
            case event_kind::background: {
                // Keys released while we are away would stick otherwise; what waited came
                // before, and is let go with the rest.
                later_.clear();
                key_waits_.fill(false);
                touch_waits_.fill(false);
                // Physical keys go first, then the touches. A key held both ways gets its release
                // edge from touch_up, when the last holder is gone.
                for (int k = 1; k < key_count; ++k)
                    if (physical_[static_cast<std::size_t>(k)] != 0) {
                        physical_[static_cast<std::size_t>(k)] = 0;
                        key_edge(k, true, m);
                    }
                // Each touch is released where it last was; touch_up returns early for those not
                // held.
                for (int i = 0; i < max_touches; ++i)
                    touch_up(i, raw_x_[static_cast<std::size_t>(i)],
                             raw_y_[static_cast<std::size_t>(i)], m);
                break;
            }
            case event_kind::tilt:
                tilt_x_ = e.x;
                tilt_y_ = e.y;
                break;
            default:
                break;
        }
    }
    // Done for every touch on every frame, because the mapping can change while a finger rests: a
    // scrolling view moves room_x with no event at all. Only the coordinates of the edge are used.
    for (int i = 0; i < max_touches; ++i) {
        const touch_edge at = edge_at(i, false, m);
        auto& t = touches_[static_cast<std::size_t>(i)];
        t.gui_x = at.gui_x;
        t.gui_y = at.gui_y;
        t.room_x = at.room_x;
        t.room_y = at.room_y;
    }
    // Rebuilt from the final state of the frame, so it may be false for a key that was tapped and
    // let go; `went_down_` keeps that tap.
    for (std::size_t k = 0; k < key_count; ++k)
        down_[k] = physical_[k] != 0;
    for (const auto& a : areas_)
        for (int i = 0; i < max_touches; ++i)
            if (touches_[static_cast<std::size_t>(i)].held && on_area(a, i, m))
                down_[static_cast<std::size_t>(a.key)] = true;
    pressed_list_.clear();
    for (std::size_t k = 1; k < key_count; ++k) {
        // A tap inside the frame holds the key for this frame; its release shows in the next.
        held_[k] = down_[k] || went_down_[k];
        // The second half catches keys that came down without an edge, such as a finger sliding
        // onto an area.
        pressed_[k] = went_down_[k] || (down_[k] && !prev_held_[k]);
        // A tap in frame 1 leaves held true but down false, so frame 2 reports the release. If
        // frame 2 presses the key again, `went_up_` is false and the key is down, and it is
        // `!prev_down_` that still shows the release, together with the new press.
        released_[k] = prev_held_[k] && (went_up_[k] || !down_[k] || !prev_down_[k]);
        if (pressed_[k]) pressed_list_.push_back(static_cast<int>(k));
    }
}

bool input_state::held(int k) const {
    // The search starts at slot 2 and so passes over the first two slots.
    if (k == key::any) return std::find(held_.begin() + 2, held_.end(), true) != held_.end();
    return valid_key(k) && held_[static_cast<std::size_t>(k)];
}
bool input_state::pressed(int k) const {
    if (k == key::any) return !pressed_list_.empty();
    return valid_key(k) && pressed_[static_cast<std::size_t>(k)];
}
// False for a press that came only through a key area. The range check guards the index, as
// pressed can be true for key::any without it.
bool input_state::pressed_by_key(int k) const {
    return pressed(k) && valid_key(k) && keyed_[static_cast<std::size_t>(k)];
}
// key::any has no special meaning here, unlike in held and pressed.
bool input_state::released(int k) const {
    return valid_key(k) && released_[static_cast<std::size_t>(k)];
}

// Takes effect at the next begin_frame; a finger already resting on the new area then presses its
// key. Ids count up and are not handed out again after a removal.
std::uint64_t input_state::add_key_area(double x, double y, double w, double h, int key) {
    areas_.push_back({next_area_, x, y, w, h, key});
    return next_area_++;
}

// A key held only through this area reads as released after the next begin_frame. An unknown id
// changes nothing.
void input_state::remove_key_area(std::uint64_t id) {
    std::erase_if(areas_, [id](const key_area& a) { return a.id == id; });
}

// Names are matched in lower case only. A single letter or digit comes next and stands for its
// upper-case character, so "a" gives 65 and "5" gives 53, not code 5. Other text must be a valid
// key code in full, otherwise the result is -1.
int key_from_name(std::string_view name) {
    struct named {
        std::string_view name;
        int code;
    };
    static constexpr named names[] = {
        {"left", key::left},   {"right", key::right},        {"up", key::up},
        {"down", key::down},   {"space", key::space},        {"shift", key::shift},
        {"enter", key::enter}, {"escape", key::escape},      {"control", key::control},
        {"tab", key::tab},     {"backspace", key::backspace}};
    for (const auto& n : names)
        if (n.name == name) return n.code;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    int code = 0;
    auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    if (ec == std::errc() && p == name.data() + name.size() && valid_key(code)) return code;
    return -1;
}

namespace {
// The words after "pad"; empty when understood, else why not.
std::string read_pad_step(const std::vector<std::string>& words, pad_step& step) {
    struct named {
        std::string_view name;
        pad_control control;
    };
    static constexpr named controls[] = {{"a", pad_control::a},
                                         {"b", pad_control::b},
                                         {"x", pad_control::x},
                                         {"y", pad_control::y},
                                         {"back", pad_control::back},
                                         {"start", pad_control::start},
                                         {"up", pad_control::up},
                                         {"down", pad_control::down},
                                         {"left", pad_control::left},
                                         {"right", pad_control::right},
                                         {"stickx", pad_control::stick_x},
                                         {"sticky", pad_control::stick_y}};
    // The counts include the frame number and the word "pad": "10 pad plug" has three words, "10
    // pad a down" four.
    if (words.size() == 3 && (words[2] == "plug" || words[2] == "unplug")) {
        step.what = words[2] == "plug" ? pad_step::kind::plug : pad_step::kind::unplug;
        return {};
    }
    if (words.size() != 4) return "pad expects plug, unplug, BUTTON down|up or stickx|sticky VALUE";
    const named* c = nullptr;
    for (const auto& candidate : controls)
        if (candidate.name == words[2]) c = &candidate;
    if (!c) return "unknown pad control '" + printable(words[2]) + "'";
    step.control = c->control;
    if (c->control == pad_control::stick_x || c->control == pad_control::stick_y) {
        step.what = pad_step::kind::stick;
        char* end = nullptr;
        step.value = std::strtod(words[3].c_str(), &end);
        // Written as a negated range so that NaN, which fails both comparisons, is refused as
        // well.
        if (end == words[3].c_str() || *end != '\0' || !(step.value >= -1 && step.value <= 1))
            return "a stick goes from -1 to 1";
        return {};
    }
    step.what = pad_step::kind::button;
    if (words[3] != "down" && words[3] != "up") return "a pad button goes down or up";
    step.value = words[3] == "down" ? 1 : 0;
    return {};
}
}  // namespace

// Stops at the first bad line with `error` set. The events read before it stay in the result,
// unsorted, so a caller has to look at `error` first.
script_result parse_script(std::string_view text) {
    using platform::event_kind;
    struct verb {
        std::string_view name;
        event_kind kind;
        int args;  // 0 none, 1 key, 2 x y, 3 touch x y
    };
    static constexpr verb verbs[] = {{"keydown", event_kind::key_down, 1},
                                     {"keyup", event_kind::key_up, 1},
                                     {"press", event_kind::pointer_down, 2},
                                     {"release", event_kind::pointer_up, 2},
                                     {"move", event_kind::pointer_move, 2},
                                     {"touchdown", event_kind::touch_down, 3},
                                     {"touchup", event_kind::touch_up, 3},
                                     {"touchmove", event_kind::touch_move, 3},
                                     {"tilt", event_kind::tilt, 2},
                                     {"focuslost", event_kind::focus_lost, 0},
                                     {"focusgained", event_kind::focus_gained, 0},
                                     {"background", event_kind::background, 0},
                                     {"foreground", event_kind::foreground, 0},
                                     {"devicelost", event_kind::device_lost, 0},
                                     {"quit", event_kind::quit, 0}};
    script_result out;
    int line_no = 0;
    // Read as the save file is: any line end, byte-order marks in front.
    std::vector<std::string_view> lines;
    // Collected first, because a return inside the callback would leave only the callback and not
    // end the parse at a bad line.
    for_each_line(text, [&lines](std::string_view l, bool) { lines.push_back(l); });
    for (const std::string_view text_line : lines) {
        std::string line(text_line);
        ++line_no;
        // A '#' cuts the line wherever it stands, so it cannot be part of an argument.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::vector<std::string> words;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
                ++i;
            std::size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
                ++j;
            // With trailing blanks the scan ends with nothing between i and j, and no empty word
            // is added.
            if (j > i) words.push_back(line.substr(i, j - i));
            i = j;
        }
        if (words.empty()) continue;
        auto fail = [&](const std::string& why) {
            out.error = "line " + std::to_string(line_no) + ": " + why;
        };
        long frame = -1;
        const std::string& fw = words[0];
        const auto fr = std::from_chars(fw.data(), fw.data() + fw.size(), frame);
        // The whole word has to be a number: "10a" stops early and is refused, and "-1" parses but
        // fails the sign test.
        if (fr.ec != std::errc() || fr.ptr != fw.data() + fw.size() || frame < 0) {
            fail("frame number expected");
            return out;
        }
        if (words.size() < 2) {
            fail("event expected");
            return out;
        }
        if (words[1] == "pad") {
            scripted_event se;
            se.frame = frame;
            pad_step step;
            if (const std::string why = read_pad_step(words, step); !why.empty()) {
                fail(why);
                return out;
            }
            se.pad = step;
            out.events.push_back(se);
            continue;
        }
        const verb* v = nullptr;
        for (const auto& candidate : verbs)
            if (candidate.name == words[1]) v = &candidate;
        if (!v) {
            fail("unknown event '" + printable(words[1]) + "'");
            return out;
        }
        const std::size_t need = v->args == 0 ? 0 : (v->args == 1 ? 1 : v->args);
        // Two words are the frame and the event name, so "5 press 10 20" must have exactly four.
        if (words.size() != 2 + need) {
            fail("wrong number of arguments for " + words[1]);
            return out;
        }
        scripted_event se;
        se.frame = frame;
        se.event.kind = v->kind;
        // Shared by the two readers below, which clear it and return 0 on bad input; it is checked
        // once after all arguments are read.
        bool ok = true;
        // Checked before any use: a position far off any screen (or not finite) is refused.
        auto number = [&](const std::string& w) {
            constexpr double far = 1e6;
            char* e2 = nullptr;
            const double d = std::strtod(w.c_str(), &e2);
            if (e2 == w.c_str() || *e2 != '\0' || !(d >= -far && d <= far)) {
                ok = false;
                return 0.0;
            }
            return d;
        };
        auto touch_number = [&](const std::string& w) {
            int t = -1;
            const auto r = std::from_chars(w.data(), w.data() + w.size(), t);
            // A touch number out of range is an error here, whereas begin_frame would clamp it
            // onto another finger's slot.
            if (r.ec != std::errc() || r.ptr != w.data() + w.size() || t < 0 || t >= max_touches)
                ok = false;
            return ok ? t : 0;
        };
        if (v->args == 1) {
            se.event.key = key_from_name(words[2]);
            if (se.event.key < 0) {
                fail("unknown key '" + printable(words[2]) + "'");
                return out;
            }
        } else if (v->args == 2) {
            se.event.x = number(words[2]);
            se.event.y = number(words[3]);
        } else if (v->args == 3) {
            se.event.touch = touch_number(words[2]);
            se.event.x = number(words[3]);
            se.event.y = number(words[4]);
        }
        if (!ok) {
            fail("bad number");
            return out;
        }
        out.events.push_back(se);
    }
    // Lines may come in any frame order. The sort is stable so that events of one frame keep the
    // order of the text, which a press and its release depend on.
    std::stable_sort(
        out.events.begin(), out.events.end(),
        [](const scripted_event& a, const scripted_event& b) { return a.frame < b.frame; });
    return out;
}

}  // namespace engine
