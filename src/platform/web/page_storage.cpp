/*
 * Passes every change on to the inner storage and calls `keep_` only when it succeeded, so a
 * failed change starts no copy. Both functions are called unchecked and must be set.
 */
#include "platform/web/page_storage.h"

namespace platform::web {

page_storage::page_storage(std::unique_ptr<storage> files, std::function<void()> keep,
                           std::function<folder_claim()> tab_claim)
    : files_(std::move(files)), keep_(std::move(keep)), tab_claim_(std::move(tab_claim)) {}

bool page_storage::write(const std::string& name, const std::string& content) {
    const bool ok = files_->write(name, content);
    if (ok) keep_();  // the whole new file, once it has replaced the old one
    return ok;
}

bool page_storage::remove(const std::string& name) {
    const bool ok = files_->remove(name);
    if (ok) keep_();
    return ok;
}

std::string page_storage::move_aside(const std::string& name, const std::string& suffix) {
    std::string to = files_->move_aside(name, suffix);
    // An empty name means that nothing was moved.
    if (!to.empty()) keep_();
    return to;
}

folder_claim page_storage::claim() {
    // Only `in_use` ends the matter here; `held` and `unavailable` both leave the answer to the
    // folder's lock.
    if (tab_claim_() == folder_claim::in_use) return folder_claim::in_use;
    return files_->claim();
}

}  // namespace platform::web
