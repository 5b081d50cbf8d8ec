#pragma once
// Input is sampled once a frame into one snapshot: keys, the pointer, up to five touches,
// on-screen key areas and tilt. Positions are kept in screen-layer units and room units.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/window.h"

namespace engine {

namespace key {
inline constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18,
                     escape = 27, f11 = 122, space = 32, left = 37, up = 38, right = 39, down = 40,
                     d = 68, x = 88, any = 1, none = 0;
}

inline constexpr int max_touches = 5;
inline constexpr int key_count = 256;

// A tap shorter than a frame is both pressed and released in that frame, and not held.
struct touch_state {
    bool held = false, pressed = false, released = false;
    double gui_x = 0, gui_y = 0;    // screen-layer units
    double room_x = 0, room_y = 0;  // room units through the view
};

// A touch going down or up, where it happened, in the order of the frame's events.
struct touch_edge {
    int touch = 0;
    bool down = false;
    double gui_x = 0, gui_y = 0;
    double room_x = 0, room_y = 0;
};

// A rectangle of the screen layer that holds a key down while a touch is on it.
struct key_area {
    std::uint64_t id = 0;
    double x = 0, y = 0, w = 0, h = 0;
    int key = 0;
};

class input_state {
  public:
    // Raw events of this frame, in output pixels; to_gui/to_room map a pixel position.
    struct mapping {
        double port_x = 0, port_y = 0, port_w = 1, port_h = 1;
        double gui_w = 1, gui_h = 1;
        double view_x = 0, view_y = 0, view_w = 1, view_h = 1;
    };
    void begin_frame(const std::vector<platform::input_event>& events, const mapping& m);

    // Every press counts: a key pressed and let go within one frame is pressed and held for
    // that frame and released in the next; a second press of a key or of a touch inside one
    // frame waits for the next frame (with whatever of that key or touch came after it).
    bool held(int k) const;
    bool pressed(int k) const;
    // Pressed by the keyboard or a pad, not by a touch on the key's on-screen area.
    bool pressed_by_key(int k) const;
    bool released(int k) const;
    const std::vector<int>& pressed_keys() const { return pressed_list_; }

    // Touch 0 is the mouse on a desktop.
    const touch_state& touch(int n) const { return touches_[static_cast<std::size_t>(n)]; }
    const touch_state& pointer() const { return touches_[0]; }
    // Whether the mouse is over the window, as far as it has told (nothing to draw a pointer
    // at before its first word, nor once it has left).
    bool pointer_in_window() const { return pointer_in_window_; }
    // Every press and release of this frame, in order (several for quick taps).
    const std::vector<touch_edge>& touch_edges() const { return edges_; }
    double tilt_x() const { return tilt_x_; }
    double tilt_y() const { return tilt_y_; }

    // An area takes the touches on it, and those beside the screen layer next to it (the bars
    // of a window of another shape), so a key in a corner reaches the window's corner.
    std::uint64_t add_key_area(double x, double y, double w, double h, int key);
    void remove_key_area(std::uint64_t id);
    void clear_key_areas() { areas_.clear(); }
    const std::vector<key_area>& key_areas() const { return areas_; }

  private:
    // Whether the event has to wait for the next frame (a second press in this one).
    bool waits(const platform::input_event& e, const mapping& m);
    void touch_down(int i, double x, double y, const mapping& m);
    void touch_up(int i, double x, double y, const mapping& m);
    touch_edge edge_at(int i, bool down, const mapping& m) const;
    bool on_area(const key_area& a, int i, const mapping& m) const;
    // Whether the key is down at this moment of the frame: held by a source or a touch.
    bool down_now(int k, const mapping& m) const;
    void key_edge(int k, bool was_down, const mapping& m);

    std::array<std::uint8_t, key_count> physical_{};  // a bit per source holding the key
    std::array<bool, key_count> held_{}, prev_held_{};
    std::array<bool, key_count> down_{}, prev_down_{};  // really down at the frame's end
    // Went down or up at some moment of this frame (a key, or a touch on its key area).
    std::array<bool, key_count> went_down_{}, went_up_{};
    std::array<bool, key_count> keyed_{};  // went down by a key event this frame
    std::array<bool, key_count> pressed_{}, released_{};
    std::vector<platform::input_event> later_;  // held back for the next frame
    std::array<bool, key_count> key_waits_{};   // this frame: the key's events wait
    std::array<bool, max_touches> touch_waits_{};
    std::vector<touch_edge> edges_;
    std::array<touch_state, max_touches> touches_{};
    std::array<double, max_touches> raw_x_{}, raw_y_{};
    std::vector<int> pressed_list_;
    std::vector<key_area> areas_;
    std::uint64_t next_area_ = 1;
    double tilt_x_ = 0, tilt_y_ = 0;
    bool pointer_in_window_ = false;
};

// Parses a replay script: lines "FRAME EVENT ARGS", '#' comments. Positions are screen-layer
// units (480 high) so a script works at every window size.
//
// "FRAME pad plug|unplug", "FRAME pad BUTTON down|up" and "FRAME pad stickx|sticky VALUE" drive
// a pad the platform makes itself (buttons a b x y back start up down left right, the left
// stick from -1 to 1), which reaches the game as a plugged-in one would.
enum class pad_control { a, b, x, y, back, start, up, down, left, right, stick_x, stick_y };
struct pad_step {
    enum class kind { plug, unplug, button, stick } what = kind::plug;
    pad_control control = pad_control::a;
    double value = 0;  // a button: 1 down, 0 up; the stick: -1 to 1
};
struct scripted_event {
    long frame = 0;
    platform::input_event event;
    bool logical = true;          // x, y are screen-layer units, not pixels
    std::optional<pad_step> pad;  // a step of the pad instead of an event
};
struct script_result {
    std::vector<scripted_event> events;
    std::string error;  // empty when the whole script was understood
};
script_result parse_script(std::string_view text);
int key_from_name(std::string_view name);  // -1 when unknown

}  // namespace engine
