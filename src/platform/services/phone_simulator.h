#pragma once
// A phone's services without a phone: every call lands in the log, logins succeed at once and
// a reward video pays out after a short simulated viewing.
#include <string>
#include <vector>

#include "platform/services/desktop_services.h"

namespace platform::services_impl {

// What the simulated services share.
struct phone_state {
    call_log* log = nullptr;
    bool network = true;
    // Where the social network's login stands when it starts, and how it answers the next
    // login requests, in turn (none left: authorised).
    social_state social_at_start = social_state::idle;
    std::vector<social_state> social_answers;
};

class phone_game_service final : public game_service {
  public:
    explicit phone_game_service(phone_state* s) : s_(s) {}
    void login() override;
    void logout() override;
    bool logged_in() const override { return logged_in_; }
    // Follows login, so the game service counts as available after login() and stops with
    // logout().
    bool available() const override { return logged_in_; }
    void post_achievement(const std::string& id, double percent) override;
    void post_score(const std::string& board, double value) override;
    void show_achievements() override { note(s_->log, "show_achievements"); }
    void show_leaderboards() override { note(s_->log, "show_leaderboards"); }

  private:
    phone_state* s_;
    bool logged_in_ = false;
};

class phone_reward_video final : public reward_video {
  public:
    static constexpr double video_seconds = 1.5;
    explicit phone_reward_video(phone_state* s) : s_(s) {}
    void init(const std::string& app_id, const std::string& zone_id) override;
    bool available() const override { return s_->network && !showing_; }
    void show(const std::string& zone_id) override;
    std::vector<reward_report> poll(double seconds) override;

  private:
    phone_state* s_;
    bool showing_ = false;
    // Seconds fed to poll() since the last accepted show(); meaningful while showing_ is true.
    double watched_ = 0;
};

class phone_analytics final : public analytics {
  public:
    explicit phone_analytics(phone_state* s) : s_(s) {}
    void init(const std::string& tracking_id) override;
    void event(const std::string& category, const std::string& action) override;

  private:
    phone_state* s_;
};

class phone_social final : public social_network {
  public:
    explicit phone_social(phone_state* s) : s_(s) {}
    void init() override {
        note(s_->log, "social_init");
        state_ = s_->social_at_start;
    }
    social_state state() const override { return state_; }
    void request_login(const std::string& permissions) override;

  private:
    phone_state* s_;
    social_state state_ = social_state::idle;
};

class phone_links final : public system_links {
  public:
    explicit phone_links(phone_state* s) : s_(s) {}
    // Records the address without opening it and without the desktop form's address checks.
    void open_url(const std::string& address) override { note(s_->log, "open_url " + address); }
    void share_png(const std::string& path, const std::string&) override {
        note(s_->log, "share_png " + path);
    }
    bool network_available() const override { return s_->network; }

  private:
    phone_state* s_;
};

}  // namespace platform::services_impl
