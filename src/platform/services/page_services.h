#pragma once
// The services as a web page has them. A browser has no phone store: no achievements
// service, no leaderboards, no reward videos (they answer "not available", whatever the
// form). Links open in a new tab, a shared picture is downloaded, and the network is what
// the browser says.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/desktop_services.h"
#include "platform/services/service_bundle.h"

namespace platform::services_impl {

struct page_calls {
    desktop_links::opener open_tab;
    // Hands the file at `path` to the browser as a download named `file_name`.
    std::function<bool(const std::string& path, const std::string& file_name)> download;
    std::function<bool()> online;
};

class page_links final : public system_links {
  public:
    // Only addresses in `allowed` open, as on the desktop.
    page_links(std::vector<std::string> allowed, call_log* log, page_calls calls);
    void open_url(const std::string& address) override { links_.open_url(address); }
    void share_png(const std::string& path, const std::string& text) override;
    bool network_available() const override;

  private:
    desktop_links links_;
    call_log* log_;
    page_calls calls_;
};

std::unique_ptr<service_bundle> make_page_services(platform_class platform,
                                                   std::vector<std::string> web_addresses,
                                                   page_calls calls);

}  // namespace platform::services_impl
