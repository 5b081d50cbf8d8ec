#pragma once
// A simple player for demos, soak runs and benchmarks. Before each frame it looks at the game
// and adds the key and pointer events a player would send: in the earth it dives deep, turns
// up under the nearest prey and accelerates to break out; in the air it turns toward prey and
// now and then double-taps for a powerdash. Outside a run it presses Enter or taps the screen,
// and on the run's start screens it presses their Start button. In a minigame room it plays
// the minigame and then goes back to the menu.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/api/window.h"

namespace borvash {

class game;
struct minigame_wish;

class autoplay {
  public:
    explicit autoplay(std::uint64_t seed = 1) : state_(seed | 1) {}

    // Adds this frame's events to `events`; call it before the frame runs.
    void feed(game& g, std::vector<platform::input_event>& events);

    // What the bot has seen so far.
    struct tally {
        long frames = 0;
        long runs = 0;         // times it found itself in a fresh run
        long breakouts = 0;    // earth-to-air changes of the head
        long powerdashes = 0;  // jumps in which a powerdash came on
        double peak_welle = 0;
        std::size_t peak_entities = 0;
        double welle = 0;          // the wave now (0 outside a run)
        std::size_t entities = 0;  // entities in the room now
    };
    const tally& seen() const { return seen_; }

  private:
    enum class phase { dive, rise };

    void play(game& g, std::vector<platform::input_event>& out);
    void elsewhere(game& g, std::vector<platform::input_event>& out);
    // In a minigame room: does what the minigame's bot wishes.
    void minigame(game& g, const minigame_wish& w, std::vector<platform::input_event>& out);
    // Taps the Start button of a start screen when one is up; true when it found one.
    bool press_start_screen(game& g, std::vector<platform::input_event>& out);
    void hold(int key, bool down, std::vector<platform::input_event>& out);
    void release_all(std::vector<platform::input_event>& out);
    void tap_at(game& g, double room_x, double room_y, std::vector<platform::input_event>& out);
    double unit();  // the bot's own draws, so the game's random sequence is left alone

    std::array<bool, 256> held_{};
    std::uint64_t state_;
    phase phase_ = phase::dive;
    bool in_earth_ = true;
    bool in_run_ = false;
    bool dashed_ = false;        // a powerdash was tried in this jump
    bool dash_seen_ = false;     // the head's powerdash came on in this jump
    long dash_step_ = -1;        // 0..3 through press, release, press, release
    bool pointer_down_ = false;  // a tap is half done: release it next frame
    double tap_x_ = 0, tap_y_ = 0;
    long idle_ = 0;       // frames since the bot last did something outside a run
    int key_tapped_ = 0;  // a key pressed last frame in a minigame, let go now
    tally seen_;
};

}  // namespace borvash
