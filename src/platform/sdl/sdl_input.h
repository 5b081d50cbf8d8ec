#pragma once
// SDL events to the game's input events: key codes, pointers and touches in output pixels,
// pads as keys, and the window's life (focus, background, lost device, size, quit).
#include <array>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/api/window.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

// The game's code for a key, 0 for keys the game has no use for.
int game_key(SDL_Keycode key);

// Pads steer with the left stick past this much of its travel.
inline constexpr double stick_dead_zone = 0.35;
inline constexpr int max_touches = 5;

class input_translator {
  public:
    // drawable: the output in pixels; points: the window in the units of mouse events.
    void translate(const SDL_Event& e, std::vector<input_event>& out, display_size drawable,
                   display_size points);

  private:
    struct pad {
        int source = 1;  // the input_event source of its keys
        bool stick_left = false, stick_right = false;
        bool dpad_left = false, dpad_right = false;
        bool stick_up = false, stick_down = false;  // screens' focus keys only
        std::set<Uint8> buttons_down;
        bool left() const { return stick_left || dpad_left; }
        bool right() const { return stick_right || dpad_right; }
    };
    void update_pad(pad& p, pad next, std::vector<input_event>& out);
    pad& pad_of(SDL_JoystickID id);
    void set_background(bool on, std::vector<input_event>& out);
    int finger_slot(SDL_FingerID id) const;

    std::unordered_map<SDL_JoystickID, pad> pads_;
    std::array<SDL_FingerID, max_touches> fingers_{};
    std::array<bool, max_touches> finger_used_{};
    bool background_ = false;
    bool minimised_ = false;
};

}  // namespace platform::sdl
