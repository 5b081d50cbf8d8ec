#pragma once
// The phone services as a desktop has them: nothing to log into, no videos, and links that
// open the browser only for the game's own web addresses.
#include <functional>
#include <string>
#include <vector>

#include "platform/api/services.h"

namespace platform::services_impl {

// Every service writes what it was asked into a shared log (may be null).
using call_log = std::vector<std::string>;
void note(call_log* log, std::string line);
// 100 -> "100", 2.5 -> "2.5": integers print without a fraction.
std::string number_text(double v);
// http(s)://host... with no spaces, quotes or control characters.
bool is_web_address(const std::string& address);

class desktop_game_service final : public game_service {
  public:
    explicit desktop_game_service(call_log* log) : log_(log) {}
    void login() override { note(log_, "login"); }
    void logout() override { note(log_, "logout"); }
    bool logged_in() const override { return false; }
    bool available() const override { return false; }
    void post_achievement(const std::string&, double) override {}
    void post_score(const std::string&, double) override {}
    void show_achievements() override {}
    void show_leaderboards() override {}

  private:
    call_log* log_;
};

class desktop_reward_video final : public reward_video {
  public:
    void init(const std::string&, const std::string&) override {}
    bool available() const override { return false; }
    void show(const std::string&) override {}
    std::vector<reward_report> poll(double) override { return {}; }
};

class quiet_analytics final : public analytics {
  public:
    void init(const std::string&) override {}
    void event(const std::string&, const std::string&) override {}
};

class quiet_social final : public social_network {
  public:
    void init() override {}
    social_state state() const override { return social_state::idle; }
    void request_login(const std::string&) override {}
};

class desktop_links final : public system_links {
  public:
    using opener = std::function<bool(const std::string&)>;
    // Only addresses in `allowed` open, through `open` (the system's browser, never a shell);
    // without one nothing opens.
    desktop_links(std::vector<std::string> allowed, call_log* log, opener open = {});
    void open_url(const std::string& address) override;
    void share_png(const std::string&, const std::string&) override {}
    bool network_available() const override { return true; }

  private:
    std::vector<std::string> allowed_;
    call_log* log_;
    opener open_;
};

}  // namespace platform::services_impl
