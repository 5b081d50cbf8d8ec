#pragma once
// Owns one form of the services and hands them out as a filled platform::services.
#include <memory>
#include <string>
#include <vector>

#include "platform/api/services.h"
#include "platform/services/phone_simulator.h"

namespace platform::services_impl {

struct service_bundle {
    services api;  // points into the members below
    call_log log;
    phone_state phone;  // used by the simulated phone only
    std::unique_ptr<game_service> games;
    std::unique_ptr<reward_video> videos;
    std::unique_ptr<analytics> stats;
    std::unique_ptr<social_network> social;
    std::unique_ptr<system_links> links;

    // The simulated phone only; the desktop is always online.
    void set_network_available(bool on) { phone.network = on; }

    service_bundle() = default;
    service_bundle(const service_bundle&) = delete;
    service_bundle& operator=(const service_bundle&) = delete;
};

// The desktop form opens only `web_addresses` (the game's own pages, from the build), with
// `open`. A phone class without `simulated_phone` gets the desktop form: this build has no
// phone SDKs.
std::unique_ptr<service_bundle> make_services(platform_class platform, bool simulated_phone,
                                              std::vector<std::string> web_addresses = {},
                                              desktop_links::opener open = {});

}  // namespace platform::services_impl
