#include "engine/ini.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
std::string_view trim(std::string_view s) {
    const auto ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}
}  // namespace

std::string real_text(double v) {
    char buf[64];
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

ini_file ini_file::parse(std::string_view text) {
    ini_file f;
    std::string current;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos) continue;
            current = std::string(trim(line.substr(1, close - 1)));
            if (!f.find(current)) f.sections_.push_back({current, {}});
            continue;
        }
        const auto eqpos = line.find('=');
        if (eqpos == std::string_view::npos) continue;
        std::string_view key = trim(line.substr(0, eqpos));
        std::string_view value = trim(line.substr(eqpos + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (key.empty()) continue;
        f.set(current, key, std::string(value));
    }
    return f;
}

std::string ini_file::text() const {
    std::string out;
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.keys)
            out += k + "=" + v + "\n";
    }
    return out;
}

ini_file::section* ini_file::find(std::string_view name) {
    for (auto& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

const ini_file::section* ini_file::find(std::string_view name) const {
    for (const auto& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

std::optional<std::string> ini_file::get(std::string_view section, std::string_view key) const {
    if (const auto* s = find(section))
        for (const auto& [k, v] : s->keys)
            if (k == key) return v;
    return std::nullopt;
}

std::optional<double> ini_file::get_real(std::string_view section, std::string_view key) const {
    const auto v = get(section, key);
    if (!v) return std::nullopt;
    const char* begin = v->c_str();
    char* end = nullptr;
    const double d = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    return d;
}

double ini_file::read_real(std::string_view section, std::string_view key, double fallback) const {
    return get_real(section, key).value_or(fallback);
}

void ini_file::set(std::string_view section, std::string_view key, std::string value) {
    auto* s = find(section);
    if (!s) {
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    for (auto& [k, v] : s->keys)
        if (k == key) {
            v = std::move(value);
            return;
        }
    s->keys.emplace_back(std::string(key), std::move(value));
}

void ini_file::set_real(std::string_view section, std::string_view key, double value) {
    set(section, key, real_text(value));
}

}  // namespace engine
