// The browser's loop: the page calls once per picture of the display, and as many logic
// frames run as are due (60 a second whatever the display's rate).
#include <memory>
#include <string>

#include "app/app.h"
#include "app/page_request.h"
#include "app/session.h"
#include "platform/web/page.h"

namespace borvash {

namespace {

namespace page = platform::web::page;

// More would freeze the page for a long picture; the rest is caught up over the next ones.
constexpr int most_frames_per_picture = 4;

std::unique_ptr<session> running;
options wanted;        // what the game starts with, once it can
bool waiting = false;  // a phone held upright: the game starts once it is turned
bool shown = false;

// The game's shape is taken from the screen at start-up, and it is a landscape game: a phone
// held upright is asked to turn first.
bool must_turn() {
    return platform::is_mobile(wanted.platform) && page::portrait();
}

bool start() {
    running = std::make_unique<session>(wanted, page::make_backend);
    std::string why;
    running->tell_player = [&why](const std::string& w) { why = w; };
    if (auto code = running->start()) {
        if (*code == exit_save_folder_in_use)
            why =
                "Borvash worm is already open in another tab or window of this browser. "
                "Play on there, or close it and reload this page: only one of them can keep "
                "your progress.";
        page::tell(why.empty() ? "The game could not start in this browser." : why);
        running.reset();
        return false;
    }
    running->tell_player = page::tell;
    return true;
}

void picture() {
    if (waiting) {
        if (must_turn()) return;
        waiting = false;
        page::hint("");
        if (!start()) {
            page::stop_pictures();
            return;
        }
    }
    session& s = *running;
    s.poll();
    if (s.idle()) {
        s.pacer().restart(s.window().seconds());
        return;
    }
    const int due = s.pacer().due(s.window().seconds(), most_frames_per_picture);
    for (int i = 0; i < due; ++i)
        if (!s.run_frame()) {
            s.finish();
            page::stop_pictures();
            page::tell("Thanks for playing! Reload the page to play again.");
            return;
        }
    page::count_frames(due, due > 0 ? s.where() : std::string());
    if (due > 0 && !shown) {
        shown = true;
        page::started();
    }
}

void keep_progress() {
    if (running) running->save_now();
}

}  // namespace

int run_app(const options& cmd) {
    wanted = cmd;
    const page_request asked =
        read_page_request(page::query(), page::coarse_pointer(), page::apple_device());
    wanted.platform = asked.platform;
    if (asked.seed) wanted.seed = asked.seed;
    wanted.dev = wanted.dev || asked.dev;
    wanted.autoplay = wanted.autoplay || asked.autoplay;
    if (!asked.room.empty()) wanted.room = asked.room;
    wanted.save_dir = page::save_folder;

    if (must_turn()) {
        waiting = true;
        page::hint("Turn your phone sideways to play.");
    } else if (!start()) {
        return 1;
    }
    page::on_hidden_or_leaving(keep_progress);
    page::run_pictures(picture);
    return 0;
}

}  // namespace borvash
