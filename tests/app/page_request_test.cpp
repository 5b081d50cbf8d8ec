/*
 * Checks how the search part of the page's address, together with two facts about the device,
 * becomes a request: platform, seed, developer switches and room. Each test runs a table of
 * queries through `borvash::read_page_request` and names the failing case. The cases share no
 * state, so rows can be added or reordered freely.
 */
#include "app/page_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::platform_class;

// One query with the device it arrives on. `coarse` and `apple` decide only where the query names
// no known platform.
struct form_case {
    std::string name;
    std::string query;
    bool coarse, apple;
    platform_class want;
};

// `apple` matters only together with `coarse`. In the encoded case %66 is "f" and %69 is "i", so
// the pair reads platform=ios. The broken escape leaves "io%s", which is no known form, and the
// device then gives desktop.
TEST(page_request, the_form_follows_the_address_then_the_device) {
    const std::vector<form_case> cases = {
        {"a mouse, no query: desktop", "", false, false, platform_class::desktop},
        {"a finger: the phone form", "", true, false, platform_class::android},
        {"a finger on an iPhone: the iOS form", "", true, true, platform_class::ios},
        {"an Apple computer with a mouse stays desktop", "", false, true, platform_class::desktop},
        {"asked for by hand", "?platform=android", false, false, platform_class::android},
        {"the desktop asked for on a phone", "?platform=desktop", true, true,
         platform_class::desktop},
        {"no question mark", "platform=ios", false, false, platform_class::ios},
        {"among other parameters", "?a=1&platform=ios&b", false, false, platform_class::ios},
        {"percent-encoded", "?plat%66orm=%69os", false, false, platform_class::ios},
        {"the last one counts", "?platform=ios&platform=android", false, false,
         platform_class::android},
        {"an unknown form falls back to the device", "?platform=windows", true, false,
         platform_class::android},
        {"case matters", "?platform=IOS", false, false, platform_class::desktop},
        {"no value", "?platform", true, true, platform_class::ios},
        {"a prefix of a name is not the name", "?platforms=ios", false, false,
         platform_class::desktop},
        {"a broken escape stays as it is", "?platform=io%s", false, false, platform_class::desktop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(borvash::read_page_request(c.query, c.coarse, c.apple).platform, c.want)
            << c.name;
}

// The largest accepted seed is 2^64 - 1; one more must give nothing rather than wrap to 0. The
// minus sign and the leading space are cases that `strtoull` would let through.
TEST(page_request, a_seed_is_a_whole_number_or_nothing) {
    struct seed_case {
        std::string query;
        std::optional<unsigned long long> want;
    };
    const std::vector<seed_case> cases = {
        {"?seed=42", 42},
        {"?seed=18446744073709551615", 18446744073709551615ull},
        {"?seed=18446744073709551616", std::nullopt},  // too big
        {"?seed=-1", std::nullopt},
        {"?seed=4x", std::nullopt},
        {"?seed=", std::nullopt},
        {"?seed= 4", std::nullopt},
        {"?platform=ios", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(borvash::read_page_request(c.query, false, false).seed, c.want) << c.query;
}

// A bare name or an empty value switches on, "0" and "false" switch off, and a longer name such as
// "developer" does not count.
TEST(page_request, the_developer_switches_are_off_unless_named) {
    struct switch_case {
        std::string query;
        bool dev, autoplay;
    };
    const std::vector<switch_case> cases = {
        {"", false, false},
        {"?dev", true, false},
        {"?dev=1&autoplay", true, true},
        {"?dev=0&autoplay=false", false, false},
        {"?developer&autoplayer", false, false},
        {"?platform=android&dev=", true, false},
    };
    for (const auto& c : cases) {
        const auto r = borvash::read_page_request(c.query, false, false);
        EXPECT_EQ(r.dev, c.dev) << c.query;
        EXPECT_EQ(r.autoplay, c.autoplay) << c.query;
    }
    // The room is honoured only together with `dev`.
    EXPECT_EQ(borvash::read_page_request("?room=snake&dev", false, false).room, "snake");
    EXPECT_EQ(borvash::read_page_request("?room=snake", false, false).room, "")
        << "a locked minigame is not a link away";
}

}  // namespace
