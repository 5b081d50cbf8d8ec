// The corpus's own INI reader and what it asks of the save table.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "game/state/save_file.h"
#include "save_corpus/corpus.h"

namespace corpus {

namespace {

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

plain_ini read_ini(std::string text) {
    plain_ini out;
    while (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        const bool ended = end != std::string::npos;
        if (!ended) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // CRLF counts as one line end, and so does a lone CR or LF.
        if (ended && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        bool control = false;
        for (unsigned char c : line)
            control |= (c < 32 && c != '\t') || c == 127;
        // A line with control bytes is dropped whole, so none of it reaches the values; only the
        // flag tells of it.
        if (control) {
            out.binary = true;
            continue;
        }
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            const auto close = t.find(']');
            // A heading without ] leaves the previous section in force.
            if (close != std::string::npos) section = trimmed(t.substr(1, close - 1));
            continue;
        }
        const auto eq = t.find('=');
        if (eq == std::string::npos || trimmed(t.substr(0, eq)).empty()) continue;
        std::string value = trimmed(t.substr(eq + 1));
        // One pair of quotes comes off and spaces inside it stay. A lone quote is kept, as the
        // size must be at least 2.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        const key_id k{section, trimmed(t.substr(0, eq))};
        // A key given twice in a section keeps its last value.
        out.values[k] = value;
        // This line had no end, so its value may be cut short: 1000 cut to 10 still reads as a
        // number.
        if (!ended) out.cut_tail = k;
    }
    return out;
}

// A value the game can use: a number, all of it, and finite.
std::optional<double> number(const std::string& v) {
    // For empty text strtod gives 0 and the end test below would pass.
    if (v.empty()) return std::nullopt;
    char* end = nullptr;
    // 12ab leaves the end pointer at a and is refused, 1e309 and nan are refused as not finite,
    // and 0x10 passes as 16.
    const double d = std::strtod(v.c_str(), &end);
    if (*end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A file that cannot be opened gives an empty string.
std::string file_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so a
// reader may open the file right after the call.
void put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

const std::vector<key_id>& table_keys() {
    // Built on the first call and kept, so the returned reference stays valid. Fields that are
    // only written are left out.
    static const std::vector<key_id> keys = [] {
        std::vector<key_id> k;
        for (const auto& f : borvash::save_table())
            if (f.read_on_load) k.push_back({f.section, f.key});
        return k;
    }();
    return keys;
}

bool in_table(const key_id& k) {
    for (const auto& f : borvash::save_table())
        if (f.section == k.first && f.key == k.second) return true;
    return false;
}

// Written but never read back (whatinfo): what the file holds there has no effect.
bool written_only(const key_id& k) {
    for (const auto& f : borvash::save_table())
        if (f.section == k.first && f.key == k.second) return !f.read_on_load;
    return false;
}

// A value the load brings back into range on purpose (a skin index of 99): not counted.
bool repaired_on_load(const key_id& k, double v) {
    borvash::profile g;
    for (const auto& f : borvash::save_table())
        if (f.section == k.first && f.key == k.second) {
            // Tried on a fresh default profile, so v is judged without the save's other values.
            f.field(g) = v;
            borvash::repair(g);
            return f.field(g) != v;
        }
    return false;
}

}  // namespace corpus
