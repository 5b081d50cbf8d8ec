/*
 * Provides the log and text helpers, and opens links only when an address both has web form and
 * exactly equals an allowed entry. The log line is written before the opener runs, so "open_url"
 * records an attempt, not a success.
 */
#include "platform/services/desktop_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::services_impl {

void note(call_log* log, std::string line) {
    if (log) log->push_back(std::move(line));
}

std::string number_text(double v) {
    char buf[32];
    // Whole values below 1e15 fit a long long exactly; larger ones, fractions, infinities and NaN
    // go to %.10g, so 1e15 prints as 1e+15.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    else
        std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

bool is_web_address(const std::string& address) {
    std::size_t host = 0;
    if (address.rfind("https://", 0) == 0)
        host = 8;
    else if (address.rfind("http://", 0) == 0)
        host = 7;
    else
        return false;
    if (address.size() <= host || address[host] == '/') return false;
    return std::none_of(address.begin(), address.end(), [](char ch) {
        // Where char is signed, bytes above 127 are negative and would fail the c <= 32 test; the
        // cast lets them through.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 32 || c == 127 || ch == '"' || ch == '\'' || ch == '<' || ch == '>' ||
               ch == '\\' || ch == '`';
    });
}

desktop_links::desktop_links(std::vector<std::string> allowed, call_log* log, opener open)
    : allowed_(std::move(allowed)), log_(log), open_(std::move(open)) {
    // Calling an empty std::function throws, so a stub that reports failure takes its place.
    if (!open_) open_ = [](const std::string&) { return false; };
}

void desktop_links::open_url(const std::string& address) {
    const bool allowed = is_web_address(address) &&
                         std::find(allowed_.begin(), allowed_.end(), address) != allowed_.end();
    if (!allowed) {
        note(log_, "open_url_refused " + address);
        return;
    }
    note(log_, "open_url " + address);
    if (!open_(address)) std::fprintf(stderr, "borvash: could not open %s\n", address.c_str());
}

}  // namespace platform::services_impl
