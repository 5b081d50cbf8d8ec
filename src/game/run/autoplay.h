#pragma once
// A simple player for demos, soak runs and benchmarks. Before each frame it looks at the game
// and adds the key and pointer events a player would send: in the earth it dives deep, turns
// up under the nearest prey and accelerates to break out; in the air it turns toward prey and
// now and then double-taps for a powerdash. Outside a run it presses Enter or taps the screen,
// and on the run's start screens it presses their Start button. On every visit to the main
// menu it first goes shopping through the buttons (autoplay_shop.cpp), and a run it survives
// for a few minutes it ends from the pause screen. In a minigame room it plays the minigame and
// then goes back to the menu.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/api/window.h"

namespace borvash {

class game;
struct minigame_wish;
namespace shop {
struct article;
}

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
        long rooms = 0;            // rooms it went through (every room start counts)
        long shop_visits = 0;
        long purchases = 0;  // articles bought, levels included
        long boxes_opened = 0;
        long runs_ended = 0;  // runs it ended from the pause screen
    };
    const tally& seen() const { return seen_; }
    // Game time after which it ends a run it is still alive in (0: never).
    void end_runs_after(long frames) { end_after_ = frames; }

  private:
    enum class phase { dive, rise };
    // What it still means to do in the shop on this visit, in this order.
    enum class errand {
        buy_upgrade,
        buy_skin,
        buy_theme,
        buy_gadget,
        buy_minigame,
        equip_skin,
        equip_theme,
        toggle_gadget,
        open_box,
        play_minigame,  // every other visit, the next unlocked minigame in turn
        leave,
        done
    };

    void play(game& g, std::vector<platform::input_event>& out);
    void elsewhere(game& g, std::vector<platform::input_event>& out);
    // One step of the visit to the shop; false once it is over (or cannot begin).
    bool shop(game& g, std::vector<platform::input_event>& out);
    // Taps its way to the row of `kind` and on it; true when the tap on the row went out.
    bool reach_row(game& g, const char* kind, std::vector<platform::input_event>& out);
    const char* errand_row(game& g) const;
    const shop::article* unlocked_minigame(game& g) const;
    bool end_run(game& g, std::vector<platform::input_event>& out);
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
    long idle_ = 0;  // frames since the bot last did something outside a run
    int room_ = -1;  // the room of the last frame
    errand errand_ = errand::done;
    long shop_wait_ = 0;  // frames until its next tap in the shop
    long in_shop_ = 0;    // frames of this visit, so a stuck visit ends
    int taps_on_errand_ = 0;
    bool visit_counted_ = false;
    double last_coins_ = 0, last_boxes_ = 0;
    long run_frames_ = 0;
    long end_after_ = 3 * 60 * 60;
    int key_tapped_ = 0;          // a key pressed last frame in a minigame, let go now
    bool from_minigame_ = false;  // this visit to the menu came back from a minigame
    int minigame_turn_ = 0;       // which unlocked minigame it starts next
    tally seen_;
};

}  // namespace borvash
