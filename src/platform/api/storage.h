#pragma once
#include <optional>
#include <string>

namespace platform {

// The application's own folder of files. Writes are atomic: a file is either the old one or
// the complete new one.
class storage {
  public:
    virtual ~storage() = default;
    virtual std::string folder() const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    virtual bool write(const std::string& name, const std::string& content) = 0;
    virtual bool remove(const std::string& name) = 0;
    virtual std::string path_of(const std::string& name) const = 0;
};

}  // namespace platform
