#pragma once
// Files kept in memory: headless runs and tests that must not touch the user's saves. Refuses
// the same names as the disk does, so a headless run finds the same mistakes.
#include <map>
#include <string>

#include "platform/api/storage.h"

namespace platform::headless {

class memory_storage final : public storage {
  public:
    std::string folder() const override { return "memory:"; }
    std::optional<std::string> read(const std::string& name) const override {
        auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    file_read read_checked(const std::string& name, std::size_t limit) const override {
        auto it = files_.find(name);
        if (it == files_.end()) return {read_status::missing, {}};
        if (it->second.size() > limit) return {read_status::too_large, {}};
        return {read_status::ok, it->second};
    }
    bool write(const std::string& name, const std::string& content) override {
        if (!valid_file_name(name)) return false;
        files_[name] = content;
        return true;
    }
    bool remove(const std::string& name) override {
        if (!valid_file_name(name)) return false;
        files_.erase(name);
        return true;
    }
    std::string path_of(const std::string& name) const override {
        return valid_file_name(name) ? "memory:" + name : std::string();
    }
    std::string move_aside(const std::string& name, const std::string& suffix) override {
        auto it = files_.find(name);
        const std::string to = name + suffix;
        if (it == files_.end() || files_.count(to) || !valid_file_name(to)) return {};
        files_[to] = std::move(it->second);
        files_.erase(name);
        return path_of(to);
    }
    std::vector<leftover_file> leftovers(const std::string&, std::size_t) const override {
        return {};  // nothing here outlives its process
    }
    folder_claim claim() override { return folder_claim::held; }

  private:
    std::map<std::string, std::string> files_;
};

}  // namespace platform::headless
