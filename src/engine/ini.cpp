/*
 * Reads INI text into an ordered table and writes it back, leaving lines that were not edited as
 * they stood. A section holds its lines in a vector, comments and junk included, and `keys` maps a
 * key to its position there; `section_index_` does the same for sections. These are positions and
 * not pointers, so code that inserts or drops lines or sections must keep the maps in step. A line
 * whose `text` is empty but whose key is not is written from its key and value, and so an edit
 * clears `text`.
 */
#include "engine/ini.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/text_lines.h"

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
    const auto ws = " \t\r\n";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Tab is allowed, and so are bytes from 128 up, so UTF-8 text does not count as binary.
bool has_control_bytes(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 32 && c != '\t') || u == 127;
    });
}

}  // namespace

// Tries 15, 16, then 17 significant digits and stops at the first that strtod reads back equal:
// 0.1 stays "0.1", while 0.1 + 0.2 needs all 17. A NaN never compares equal, so it leaves with the
// last attempt.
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
    // An index and not a reference, because adding a section can move the others in memory.
    std::size_t current = 0;
    bool in_section = false;
    for_each_line(text, [&](std::string_view raw, bool ended) {
        // Overwritten on each line, so the last line decides.
        f.notes_.unterminated = !ended;
        auto keep = [&](bool junk) {
            // The first line before any header creates section "", which sits at the front.
            if (!in_section) current = std::size_t(&f.section_named("") - f.sections_.data());
            in_section = true;
            f.sections_[current].lines.push_back({{}, {}, std::string(raw)});
            if (junk) ++f.notes_.junk_lines;
        };
        // Tested on the raw line before anything is read from it, so a binary line never becomes a
        // key or a header.
        if (has_control_bytes(raw)) {
            ++f.notes_.binary_lines;
            return keep(false);
        }
        const std::string_view line = trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#') return keep(false);
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close == std::string_view::npos) return keep(true);
            const std::string_view name = trim(line.substr(1, close - 1));
            // Must be asked before section_named creates the section. A repeated header adds its
            // keys to the first section of that name, and its own header line is not kept.
            const bool fresh = !f.find(name);
            section& s = f.section_named(name);
            if (fresh) s.header = std::string(raw);
            current = std::size_t(&s - f.sections_.data());
            in_section = true;
            return;
        }
        const auto eqpos = line.find('=');
        const std::string_view key =
            eqpos == std::string_view::npos ? "" : trim(line.substr(0, eqpos));
        if (key.empty()) return keep(true);
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
        std::string_view value = trim(line.substr(eqpos + 1));
        // One pair of quotes comes off the value; the size test leaves a lone quote alone. The raw
        // line still has them for writing back.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (!in_section) current = std::size_t(&f.section_named("") - f.sections_.data());
        in_section = true;
        section& s = f.sections_[current];
        ++f.notes_.keys;
        if (!ended) {
            f.notes_.tail_section = s.name;
            f.notes_.tail_key = std::string(key);
        }
        if (const auto it = s.keys.find(key); it != s.keys.end()) {
            // A repeated key: the last one counts, in the first one's place.
            auto& l = s.lines[it->second];
            l.value = std::string(value);
            l.text.clear();
            return;
        }
        s.keys.emplace(std::string(key), s.lines.size());
        s.lines.push_back({std::string(key), std::string(value), std::string(raw)});
    });
    return f;
}

std::string ini_file::text() const {
    std::string out;
    for (const auto& s : sections_) {
        // Section "" made by loose keys has neither name nor header and gets no header line, while
        // one read from "[]" has its header kept.
        if (!s.name.empty() || !s.header.empty())
            out += s.header.empty() ? "[" + s.name + "]" : s.header;
        if (!s.name.empty() || !s.header.empty()) out += '\n';
        for (const auto& l : s.lines) {
            // A kept blank line also has empty text, and its empty key is what stops it from being
            // written as "=".
            out += l.text.empty() && !l.key.empty() ? l.key + "=" + l.value : l.text;
            out += '\n';
        }
    }
    return out;
}

void ini_file::drop_unread_lines() {
    for (auto& s : sections_) {
        std::vector<line> kept;
        s.keys.clear();
        for (auto& l : s.lines) {
            if (l.key.empty()) continue;
            // The position is taken before the push, so it is the one the line is about to get.
            s.keys.emplace(l.key, kept.size());
            kept.push_back(std::move(l));
        }
        s.lines = std::move(kept);
    }
}

// Finds or creates a section. The reference holds only until the next section is added, and
// creating "" moves every other section up by one.
ini_file::section& ini_file::section_named(std::string_view name) {
    if (const auto it = section_index_.find(name); it != section_index_.end())
        return sections_[it->second];
    if (name.empty()) {
        // Keys without a section only read back as such before the first header.
        sections_.insert(sections_.begin(), section{});
        // The insertion at the front shifted all sections, so their stored positions follow before
        // "" takes 0.
        for (auto& [n, i] : section_index_)
            ++i;
        section_index_.emplace(std::string(), 0);
        return sections_.front();
    }
    section_index_.emplace(std::string(name), sections_.size());
    sections_.push_back({std::string(name), {}, {}, {}});
    return sections_.back();
}

const ini_file::section* ini_file::find(std::string_view name) const {
    const auto it = section_index_.find(name);
    return it == section_index_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> ini_file::get(std::string_view section, std::string_view key) const {
    const auto* s = find(section);
    if (!s) return std::nullopt;
    const auto it = s->keys.find(key);
    if (it == s->keys.end()) return std::nullopt;
    return s->lines[it->second].value;
}

std::optional<double> ini_file::get_real(std::string_view section, std::string_view key) const {
    const auto v = get(section, key);
    if (!v) return std::nullopt;
    const char* begin = v->c_str();
    char* end = nullptr;
    const double d = std::strtod(begin, &end);
    // An empty value consumes nothing and a value with trailing characters stops early; both read
    // as absent.
    if (end == begin || *end != '\0') return std::nullopt;
    return d;
}

double ini_file::read_real(std::string_view section, std::string_view key, double fallback) const {
    return get_real(section, key).value_or(fallback);
}

void ini_file::set(std::string_view section, std::string_view key, std::string value) {
    auto& s = section_named(section);
    if (const auto it = s.keys.find(key); it != s.keys.end()) {
        auto& l = s.lines[it->second];
        // Setting the same value keeps the line as read, with its spacing and quotes.
        if (l.value != value) {
            l.value = std::move(value);
            l.text.clear();
        }
        return;
    }
    // After the last key, so blank lines and comments that close the section stay below it.
    std::size_t at = s.lines.size();
    while (at > 0 && s.lines[at - 1].key.empty())
        --at;
    if (at < s.lines.size())
        for (auto& [k, i] : s.keys)
            if (i >= at) ++i;
    s.keys.emplace(std::string(key), at);
    s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at),
                   {std::string(key), std::move(value), {}});
}

void ini_file::set_real(std::string_view section, std::string_view key, double value) {
    set(section, key, real_text(value));
}

}  // namespace engine
