#pragma once
// Text files as editors and other systems leave them: lines ending in LF, CRLF or CR, the last
// one perhaps without an end, and byte-order marks in front (an editor that adds one to a file
// that has one already). The save file and scripts are read the same way.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

inline std::string_view skip_byte_order_marks(std::string_view text) {
    while (text.substr(0, byte_order_mark.size()) == byte_order_mark)
        text.remove_prefix(byte_order_mark.size());
    return text;
}

// Calls f(line, ended) for each line, without its line end; `ended` is false only for a last
// line that has none.
template <class F>
void for_each_line(std::string_view text, F&& f) {
    text = skip_byte_order_marks(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        f(line, end < text.size());
    }
}

// For messages that quote what was read: bytes that are not text shown as \xNN, so a message
// is never cut at a NUL and never moves the terminal's cursor.
inline std::string printable(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u != 127) {
            out += c;
            continue;
        }
        constexpr char hex[] = "0123456789abcdef";
        out += "\\x";
        out += hex[u >> 4];
        out += hex[u & 15];
    }
    return out;
}

}  // namespace engine
