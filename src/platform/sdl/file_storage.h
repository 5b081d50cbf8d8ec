#pragma once
// platform::storage on a folder of the disk. A write goes to a temp file of this process,
// reaches the disk, then replaces NAME in one rename, so a crash leaves the old file or the
// new one, never half. A symbolic link NAME to a regular file keeps pointing at its updated
// target. A NAME taken by anything else (a folder, a pipe, a device, a link to one of them or
// to nothing) is neither read, written, replaced nor moved.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/api/storage.h"
#include "platform/sdl/os_files.h"

namespace platform::sdl {

class file_storage final : public storage {
  public:
    // Creates the folder when it is missing; a folder that cannot be made fails every call.
    explicit file_storage(std::filesystem::path folder);

    // The user's own data folder for the game (SDL_GetPrefPath); empty if there is none.
    static std::filesystem::path default_folder();
    // The folder the program itself lies in (SDL_GetBasePath); empty if unknown.
    static std::filesystem::path program_folder();
    // Plain file names only: no separators, no "..", nothing hidden.
    static bool valid_name(const std::string& name);
    // The lock file in the save folder that claim() holds.
    static constexpr const char* lock_name = "borvash.lock";

    // Tests: stop every write after the new file is on disk but before it replaces the old
    // one, as a crash there would.
    void fail_before_rename(bool on) { fail_before_rename_ = on; }

    std::string folder() const override;
    std::optional<std::string> read(const std::string& name) const override;
    file_read read_checked(const std::string& name, std::size_t limit) const override;
    bool write(const std::string& name, const std::string& content) override;
    // True when no file of that name is left.
    bool remove(const std::string& name) override;
    // Empty for a refused name.
    std::string path_of(const std::string& name) const override;
    std::string move_aside(const std::string& name, const std::string& suffix) override;
    std::vector<leftover_file> leftovers(const std::string& name, std::size_t limit) const override;
    folder_claim claim() override;

  private:
    void remove_stale_temps(const std::filesystem::path& target) const;
    std::filesystem::path folder_;
    os::folder_lock lock_;
    bool fail_before_rename_ = false;
};

}  // namespace platform::sdl
