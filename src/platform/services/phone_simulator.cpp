/*
 * Answers service calls from the shared phone_state and logs them, so its settings steer the
 * outcome. A reward video runs from show() to the poll() that reaches the viewing time, which pays
 * out once. Achievements and scores are logged whether or not anyone is logged in.
 */
#include "platform/services/phone_simulator.h"

namespace platform::services_impl {

void phone_game_service::login() {
    note(s_->log, "login");
    logged_in_ = true;
}

void phone_game_service::logout() {
    note(s_->log, "logout");
    logged_in_ = false;
}

void phone_game_service::post_achievement(const std::string& id, double percent) {
    note(s_->log, "post_achievement " + id + " " + number_text(percent));
}

void phone_game_service::post_score(const std::string& board, double value) {
    note(s_->log, "post_score " + board + " " + number_text(value));
}

void phone_reward_video::init(const std::string& app_id, const std::string& zone_id) {
    note(s_->log, "video_init " + app_id + " " + zone_id);
}

void phone_reward_video::show(const std::string& zone_id) {
    // Also refuses a second show() during a video, so the time already watched is not reset.
    if (!available()) {
        note(s_->log, "video_unavailable " + zone_id);
        return;
    }
    note(s_->log, "video_show " + zone_id);
    showing_ = true;
    watched_ = 0;
}

std::vector<reward_report> phone_reward_video::poll(double seconds) {
    if (!showing_) return {};
    watched_ += seconds;
    // With video_seconds at 1.5, polls of 0.5 return nothing twice and the third pays. The network
    // is not checked again here, so losing it midway does not stop the reward.
    if (watched_ < video_seconds) return {};
    showing_ = false;
    note(s_->log, "video_reward mysterybox 1");
    return {reward_report{"reward", "mysterybox", 1}};
}

void phone_analytics::init(const std::string& tracking_id) {
    note(s_->log, "analytics_init " + tracking_id);
}

void phone_analytics::event(const std::string& category, const std::string& action) {
    note(s_->log, "event " + category + " " + action);
}

void phone_social::request_login(const std::string& permissions) {
    note(s_->log, "social_login " + permissions);
    if (s_->social_answers.empty()) {
        state_ = social_state::authorised;
        return;
    }
    // Each request uses up one answer from the front: with two queued, the third request is
    // authorised.
    state_ = s_->social_answers.front();
    s_->social_answers.erase(s_->social_answers.begin());
}

}  // namespace platform::services_impl
