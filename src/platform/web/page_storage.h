#pragma once
// The save folder of a web page: files in the page's memory (a folder like any other, so the
// desktop's rules hold: temp file and rename, a damaged file kept aside, unknown keys kept),
// copied to the browser's lasting storage after every change. Only one tab of the site
// writes: the tab's claim comes from the page.
#include <functional>
#include <memory>

#include "platform/api/storage.h"

namespace platform::web {

class page_storage final : public storage {
  public:
    // `keep` copies the folder to lasting storage; `tab_claim` says whether this tab may write.
    page_storage(std::unique_ptr<storage> files, std::function<void()> keep,
                 std::function<folder_claim()> tab_claim);

    std::string folder() const override { return files_->folder(); }
    std::optional<std::string> read(const std::string& name) const override {
        return files_->read(name);
    }
    file_read read_checked(const std::string& name, std::size_t limit) const override {
        return files_->read_checked(name, limit);
    }
    bool write(const std::string& name, const std::string& content) override;
    bool remove(const std::string& name) override;
    std::string path_of(const std::string& name) const override { return files_->path_of(name); }
    std::string move_aside(const std::string& name, const std::string& suffix) override;
    std::vector<leftover_file> leftovers(const std::string& name,
                                         std::size_t limit) const override {
        return files_->leftovers(name, limit);
    }
    // Another tab that holds the site's claim wins over the folder's own lock.
    folder_claim claim() override;

  private:
    std::unique_ptr<storage> files_;
    std::function<void()> keep_;
    std::function<folder_claim()> tab_claim_;
};

}  // namespace platform::web
