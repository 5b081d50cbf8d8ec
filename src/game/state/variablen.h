#pragma once
// The persistent controller: runs the start-up and carries the duties of every room.
#include "game/core/actor.h"

namespace borvash {

class variablen : public actor {
  public:
    void create() override;
    void game_start() override;
    void begin_step() override;
    void step() override;
    void room_start() override;
    void key_pressed(int key) override;
    void draw() override {}

    // F11 and Alt+Enter on the desktop.
    void toggle_fullscreen();
};

// Service identifiers are build settings, not secrets: the reward-video service's
// application and zone for each phone platform, and the analytics tracking identifier.
struct service_ids {
    const char* app_id;
    const char* zone_id;
};
service_ids reward_video_ids(platform::platform_class p);
inline constexpr const char* analytics_tracking_id = "borvash-android";

}  // namespace borvash
