/*
 * Adds the page's hooks to an inner window: `poll` takes the inner window's events first and then
 * appends a full-screen exit. An empty hook is skipped, so each one is optional.
 */
#include "platform/web/browser_window.h"

namespace platform::web {

browser_window::browser_window(std::unique_ptr<window> inner, browser_calls calls)
    : inner_(std::move(inner)), calls_(std::move(calls)) {}

void browser_window::poll(std::vector<input_event>& out) {
    inner_->poll(out);
    if (calls_.fullscreen_left && calls_.fullscreen_left())
        out.push_back({event_kind::fullscreen_left});
}

void browser_window::set_fullscreen(bool on) {
    if (calls_.fullscreen) calls_.fullscreen(on);
}

void browser_window::keep_awake() {
    if (calls_.keep_awake) calls_.keep_awake();
}

}  // namespace platform::web
