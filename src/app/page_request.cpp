/*
 * Turns a page's query string and two facts about the device into a `page_request`. The query is
 * cut at each "&", names and values are decoded apart, and unknown names are passed over. Room and
 * platform are settled after the loop, because they depend on the whole query.
 */
#include "app/page_request.h"

#include <charconv>
#include <string>

namespace borvash {

namespace {

// -1 marks a character that is no hex digit, which `decoded` uses to leave a broken escape alone.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form encoding: "+" is a space, "%41" is "A"; a broken escape stays as it is.
std::string decoded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hex_digit(s[i + 1]) >= 0 &&
                   hex_digit(s[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a real "+", which is not turned into a space.
            out += static_cast<char>(hex_digit(s[i + 1]) * 16 + hex_digit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A switch is on when named without a value or with one that is not "0" or "false".
bool switched_on(std::string_view pair, const std::string& value) {
    return pair.find('=') == std::string_view::npos || (value != "0" && value != "false");
}

// Names match exactly, in lower case. An unknown one gives nothing, so the device decides.
std::optional<platform::platform_class> platform_named(const std::string& v) {
    if (v == "desktop") return platform::platform_class::desktop;
    if (v == "android") return platform::platform_class::android;
    if (v == "ios") return platform::platform_class::ios;
    return std::nullopt;
}

}  // namespace

page_request read_page_request(std::string_view query, bool coarse_pointer, bool apple_device) {
    page_request r;
    std::optional<platform::platform_class> asked;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        // Split before decoding, so an escaped "&" or "=" stays inside its value.
        const std::string name = decoded(pair.substr(0, eq));
        const std::string value =
            eq == std::string_view::npos ? std::string() : decoded(pair.substr(eq + 1));
        if (name == "platform") {
            asked = platform_named(value);  // the last one counts, as in a form
        } else if (name == "seed") {
            unsigned long long n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be a number that fits: "12x" or an overflow clears the seed,
            // even one set earlier.
            r.seed = ec == std::errc() && end == value.data() + value.size() && !value.empty()
                         ? std::optional<unsigned long long>(n)
                         : std::nullopt;
        } else if (name == "dev") {
            r.dev = switched_on(pair, value);
        } else if (name == "autoplay") {
            r.autoplay = switched_on(pair, value);
        } else if (name == "room") {
            r.room = value;
        }
    }
    // Waits for the loop's end, as `dev` may follow `room`.
    if (!r.dev) r.room.clear();  // the way into a locked minigame is for developers
    if (asked)
        r.platform = *asked;
    else if (coarse_pointer)
        r.platform =
            apple_device ? platform::platform_class::ios : platform::platform_class::android;
    return r;
}

}  // namespace borvash
