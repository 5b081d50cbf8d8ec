#pragma once
// One run of the game from the command line: picks the backend, wires the platform into the
// game and runs logic frames one at a time, so a loop that sleeps between frames (a desktop)
// and a loop the display drives (a browser) share everything but the waiting.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "engine/input.h"
#include "game/core/cli.h"
#include "game/run/autoplay.h"
#include "platform/backend.h"

namespace platform::sdl {
class virtual_pad;
}

namespace borvash {

class game;

class session {
  public:
    using backend_maker = std::unique_ptr<platform::backend> (*)(const platform::backend_options&);
    explicit session(const options& o, backend_maker make = platform::make_backend);
    ~session();
    session(const session&) = delete;
    session& operator=(const session&) = delete;

    // Everything before the first frame; an exit code when the game cannot run (or, for a
    // gallery, has already done what it was asked).
    std::optional<int> start();
    // Takes the window's events and answers what concerns the loop (away, resized).
    void poll();
    // Away (minimised, hidden) and nothing to do: the game stands still, the run paused.
    bool idle() const;
    // One logic frame with the events taken so far; false once the game is over.
    bool run_frame();
    // Saves and reports; the process exit code.
    int finish();

    // Saves now, outside the frames (a page about to be hidden or closed).
    void save_now();
    // Where the game stands, for tools that watch it: the room's name, and in the menu
    // "menu/title" while the title waits for the first touch, else "menu/page N"; in a run
    // "play/pause" while it is paused.
    std::string where();

    // How the player is told what stops the game; by default a message box in a window.
    std::function<void(const std::string&)> tell_player;

    platform::window& window() { return *backend_->win; }
    frame_pacer& pacer() { return pacer_; }
    bool headless() const { return bo_.headless; }

  private:
    int stop(const std::string& why, int code);

    options o_;
    backend_maker make_backend_;
    platform::backend_options bo_;
    std::unique_ptr<platform::backend> backend_;
    std::unique_ptr<game> g_;
    engine::script_result script_;
    std::size_t next_script_ = 0;
    // The script's pad, made only when a script drives one; its steps go ahead of the poll.
    std::unique_ptr<platform::sdl::virtual_pad> pad_;
    std::size_t next_pad_ = 0;
    void drive_pad();
    std::vector<platform::input_event> events_;
    frame_pacer pacer_{0};
    autoplay bot_;
    bool rasterise_ = false;
    bool booted_ = false;
    bool away_ = false;       // minimised or hidden: nobody sees a frame
    double resized_at_ = -1;  // the last size change not yet answered
    int failed_shots_ = 0;
    std::optional<int> exit_code_;  // set when a frame ended the game with a code of its own
};

}  // namespace borvash
