// The desktop's loop: a frame, then sleep until the next is due.
#include "app/app.h"
#include "app/session.h"

namespace borvash {

int run_app(const options& o) {
    session s(o);
    if (auto code = s.start()) return *code;
    platform::window& win = s.window();
    for (;;) {
        s.poll();
        // Away, the game waits for the window to come back instead of making frames; the
        // clock starts afresh on return.
        if (s.idle()) {
            win.wait_events(0.5);
            s.pacer().restart(win.seconds());
            continue;
        }
        if (!s.run_frame()) break;
        win.sleep_until(s.pacer().after_frame(win.seconds()));
    }
    return s.finish();
}

}  // namespace borvash
