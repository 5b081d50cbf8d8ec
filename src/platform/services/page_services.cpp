/*
 * Connects the browser's calls to the service interfaces: links pass through the desktop
 * allow-list, shares become downloads, and one bundle owns the services and their common log. An
 * absent download call counts as a failed share, while an absent online call counts as being
 * online.
 */
#include "platform/services/page_services.h"

#include <cstdio>

namespace platform::services_impl {

// links_ copies open_tab before calls is moved from; this relies on links_ being declared ahead of
// calls_, since members initialise in declaration order.
page_links::page_links(std::vector<std::string> allowed, call_log* log, page_calls calls)
    : links_(std::move(allowed), log, calls.open_tab), log_(log), calls_(std::move(calls)) {}

void page_links::share_png(const std::string& path, const std::string&) {
    // The download keeps the picture's own name; a path the storage refused is empty.
    const std::size_t slash = path.find_last_of('/');
    // For example "shots/a.png" gives "a.png", while "shots/" gives an empty name and is dropped
    // unlogged.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return;
    note(log_, "share_png " + name);
    if (!calls_.download || !calls_.download(path, name))
        std::fprintf(stderr, "borvash: could not hand %s to the browser\n", name.c_str());
}

bool page_links::network_available() const {
    return !calls_.online || calls_.online();
}

std::unique_ptr<service_bundle> make_page_services(platform_class platform,
                                                   std::vector<std::string> web_addresses,
                                                   page_calls calls) {
    auto b = std::make_unique<service_bundle>();
    b->games = std::make_unique<desktop_game_service>(&b->log);
    b->videos = std::make_unique<desktop_reward_video>();
    b->stats = std::make_unique<quiet_analytics>();
    b->social = std::make_unique<quiet_social>();
    b->links = std::make_unique<page_links>(std::move(web_addresses), &b->log, std::move(calls));
    // The api holds raw pointers into the bundle, so it is filled after the services exist and
    // must not outlive the bundle.
    b->api = {platform,        b->games.get(), b->videos.get(), b->stats.get(),
              b->social.get(), b->links.get(), &b->log};
    return b;
}

}  // namespace platform::services_impl
