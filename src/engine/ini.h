#pragma once
// INI text: [Section] lines and key=value lines. Keeps the order in which sections and keys
// first appear, so a save file reads like the table it came from.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ini_file {
  public:
    // Lenient: unknown lines are skipped, a key before any section goes to section "".
    static ini_file parse(std::string_view text);
    std::string text() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // A value that is not a number reads as absent.
    std::optional<double> get_real(std::string_view section, std::string_view key) const;
    double read_real(std::string_view section, std::string_view key, double fallback) const;

    void set(std::string_view section, std::string_view key, std::string value);
    void set_real(std::string_view section, std::string_view key, double value);
    bool empty() const { return sections_.empty(); }

  private:
    struct section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    section* find(std::string_view name);
    const section* find(std::string_view name) const;
    std::vector<section> sections_;
};

// Shortest text that reads back as exactly the same double.
std::string real_text(double v);

}  // namespace engine
