#pragma once
// platform::storage on a folder of the disk. Writes go to NAME.tmp, reach the disk, then
// replace NAME in one rename, so a crash leaves the old file or the new one, never half.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/api/storage.h"

namespace platform::sdl {

class file_storage final : public storage {
  public:
    // Creates the folder when it is missing; a folder that cannot be made fails every call.
    explicit file_storage(std::filesystem::path folder);

    // The user's own data folder for the game (SDL_GetPrefPath); empty if there is none.
    static std::filesystem::path default_folder();
    // Plain file names only: no separators, no "..", nothing hidden.
    static bool valid_name(const std::string& name);

    // Tests: stop every write after the new file is on disk but before it replaces the old
    // one, as a crash there would.
    void fail_before_rename(bool on) { fail_before_rename_ = on; }

    std::string folder() const override { return folder_.string(); }
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& content) override;
    // True when no file of that name is left.
    bool remove(const std::string& name) override;
    // Empty for a refused name.
    std::string path_of(const std::string& name) const override;

  private:
    std::filesystem::path folder_;
    bool fail_before_rename_ = false;
};

}  // namespace platform::sdl
