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
    bool unterminated = false;     // the last line has no line end (a file cut short)
    std::size_t binary_lines = 0;  // lines holding control bytes (not text)
    std::size_t junk_lines = 0;    // lines that are neither section, key, comment nor blank
    std::size_t keys = 0;          // key lines read
};

class ini_file {
  public:
    // Lenient: unknown lines are kept but not read, a key before any section goes to section
    // "". Lines end in LF, CRLF or CR; a leading byte-order mark is skipped.
    static ini_file parse(std::string_view text);
    // LF line ends. Lines read from a text come back as they were.
    std::string text() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // A value that is not a number reads as absent.
    std::optional<double> get_real(std::string_view section, std::string_view key) const;
    double read_real(std::string_view section, std::string_view key, double fallback) const;

    // Replaces the value in place, or adds the key at the end of its section (made when new).
    void set(std::string_view section, std::string_view key, std::string value);
    void set_real(std::string_view section, std::string_view key, double value);
    bool empty() const { return sections_.empty(); }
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
