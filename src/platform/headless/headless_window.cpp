/*
 * Delivers queued events once, appended in push order to the caller's vector.
 */
#include "platform/headless/headless_window.h"

namespace platform::headless {

void headless_window::poll(std::vector<input_event>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace platform::headless
