#pragma once
// The phone's services behind small interfaces. The desktop form answers "not available" or
// opens the system's browser; the simulated-phone form keeps a log the tests read.
#include <string>
#include <vector>

namespace platform {

enum class platform_class { desktop, android, ios };

inline bool is_mobile(platform_class p) {
    return p != platform_class::desktop;
}

class game_service {
  public:
    virtual ~game_service() = default;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual bool logged_in() const = 0;
    virtual bool available() const = 0;
    virtual void post_achievement(const std::string& id, double percent) = 0;
    virtual void post_score(const std::string& board, double value) = 0;
    virtual void show_achievements() = 0;
    virtual void show_leaderboards() = 0;
};

struct reward_report {
    std::string type;  // "reward" when the video was watched to the end
    std::string currency;
    double amount = 0;
};

class reward_video {
  public:
    virtual ~reward_video() = default;
    virtual void init(const std::string& app_id, const std::string& zone_id) = 0;
    virtual bool available() const = 0;
    virtual void show(const std::string& zone_id) = 0;
    // Called once a logic frame; returns the reports that arrived since the last call.
    virtual std::vector<reward_report> poll(double seconds) = 0;
};

class analytics {
  public:
    virtual ~analytics() = default;
    virtual void init(const std::string& tracking_id) = 0;
    virtual void event(const std::string& category, const std::string& action) = 0;
};

// Where a login to the social network stands: none asked or none open (idle), one on its way
// (opening), given (authorised), gone wrong (failed), or refused by the player (denied).
enum class social_state { idle, opening, authorised, failed, denied };
inline const char* social_state_name(social_state s) {
    switch (s) {
        case social_state::idle:
            return "idle";
        case social_state::opening:
            return "opening";
        case social_state::authorised:
            return "authorised";
        case social_state::failed:
            return "failed";
        case social_state::denied:
            return "denied";
    }
    return "unknown";
}

class social_network {
  public:
    virtual ~social_network() = default;
    virtual void init() = 0;
    virtual social_state state() const = 0;
    bool logged_in() const { return state() == social_state::authorised; }
    virtual void request_login(const std::string& permissions) = 0;
};

class system_links {
  public:
    virtual ~system_links() = default;
    virtual void open_url(const std::string& address) = 0;
    virtual void share_png(const std::string& path, const std::string& text) = 0;
    virtual bool network_available() const = 0;
};

// Everything the game may ask of the outside, plus a log of what it asked (tests read it).
struct services {
    platform_class platform = platform_class::desktop;
    game_service* games = nullptr;
    reward_video* videos = nullptr;
    analytics* stats = nullptr;
    social_network* social = nullptr;
    system_links* links = nullptr;
    std::vector<std::string>* log = nullptr;
};

}  // namespace platform
