/*
 * Builds one complete set of services, simulated phone or desktop, and fills `api` with raw
 * pointers to it. The bundle owns what those pointers lead to, so it must outlive every user of
 * `api`.
 */
#include "platform/services/service_bundle.h"

namespace platform::services_impl {

std::unique_ptr<service_bundle> make_services(platform_class platform, bool simulated_phone,
                                              std::vector<std::string> web_addresses,
                                              desktop_links::opener open) {
    auto b = std::make_unique<service_bundle>();
    // The phone services below receive only `&b->phone`, so the log travels inside it. The bundle
    // is on the heap and cannot be copied, which keeps both addresses fixed.
    b->phone.log = &b->log;
    if (simulated_phone) {
        b->games = std::make_unique<phone_game_service>(&b->phone);
        b->videos = std::make_unique<phone_reward_video>(&b->phone);
        b->stats = std::make_unique<phone_analytics>(&b->phone);
        b->social = std::make_unique<phone_social>(&b->phone);
        b->links = std::make_unique<phone_links>(&b->phone);
    } else {
        b->games = std::make_unique<desktop_game_service>(&b->log);
        b->videos = std::make_unique<desktop_reward_video>();
        b->stats = std::make_unique<quiet_analytics>();
        b->social = std::make_unique<quiet_social>();
        b->links = std::make_unique<desktop_links>(std::move(web_addresses), &b->log,
                                                  std::move(open));
    }
    // Comes last: before the branch above has run, each `get()` would give null.
    b->api = {platform,        b->games.get(), b->videos.get(), b->stats.get(),
              b->social.get(), b->links.get(), &b->log};
    return b;
}

}  // namespace platform::services_impl
