#pragma once
// INI text: [Section] lines and key=value lines. Keeps the order in which sections and keys
// first appear, so a save file reads like the table it came from, and keeps every line it
// does not understand where it stood, so writing a key changes that key and nothing else.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// What a lenient parse passed over: a caller decides whether the text is damaged.
struct ini_notes {
    bool unterminated = false;     // the last line has no line end (cut short, or hand-written)
    std::size_t binary_lines = 0;  // lines holding control bytes (not text)
    std::size_t junk_lines = 0;    // lines that are neither section, key, comment nor blank
    std::size_t keys = 0;          // key lines read
    // The key on a last line without a line end, whose value may have been cut; empty when
    // that line held no key.
    std::string tail_section, tail_key;
};

class ini_file {
  public:
    // Lenient: unknown lines are kept but not read, a key before any section goes to section
    // "". Lines end in LF, CRLF or CR; byte-order marks in front are skipped.
    static ini_file parse(std::string_view text);
    // LF line ends. Lines read from a text come back as they were.
    std::string text() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // A value that is not a number, all of it, reads as absent ("12abc" is not 12).
    std::optional<double> get_real(std::string_view section, std::string_view key) const;
    double read_real(std::string_view section, std::string_view key, double fallback) const;

    // Replaces the value in place, or adds the key at the end of its section (made when new).
    void set(std::string_view section, std::string_view key, std::string value);
    void set_real(std::string_view section, std::string_view key, double value);
    bool empty() const { return sections_.empty(); }
    // Every key in file order, with its section and value.
    template <class F>
    void each_key(F&& f) const {
        for (const auto& s : sections_)
            for (const auto& l : s.lines)
                if (!l.key.empty()) f(s.name, l.key, l.value);
    }
    const ini_notes& notes() const { return notes_; }
    // Only sections and keys: the lines that were not understood go.
    void drop_unread_lines();

  private:
    struct text_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using index = std::unordered_map<std::string, std::size_t, text_hash, std::equal_to<>>;
    struct line {
        std::string key;  // empty: a line kept as it stood (comment, blank, junk)
        std::string value;
        std::string text;  // as read; empty once the value changed
    };
    struct section {
        std::string name;
        std::string header;  // as read; empty: written as [name]
        std::vector<line> lines;
        index keys;
    };
    section& section_named(std::string_view name);
    const section* find(std::string_view name) const;
    std::vector<section> sections_;
    index section_index_;
    ini_notes notes_;
};

// Shortest text that reads back as exactly the same double.
std::string real_text(double v);

}  // namespace engine
