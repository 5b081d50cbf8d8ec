#pragma once
// What a web page's address and device ask of the game: the form (the phone form on a device
// whose main pointer is coarse, or as `?platform=` says), and what the command line gives a
// developer on the desktop: `?seed=N`, `?dev` (the development keys), `?autoplay` and, with
// `dev`, `?room=NAME`.
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/services.h"

namespace borvash {

struct page_request {
    platform::platform_class platform = platform::platform_class::desktop;
    std::optional<unsigned long long> seed;
    bool dev = false;
    bool autoplay = false;
    std::string room;  // only with dev
};

// `query` is the address's search part ("?platform=ios&seed=3", with or without the "?");
// names and values may be percent-encoded. `coarse_pointer`: the main pointer is a finger;
// `apple_device`: an iPhone or iPad, whose phone form is the iOS one.
page_request read_page_request(std::string_view query, bool coarse_pointer, bool apple_device);

}  // namespace borvash
