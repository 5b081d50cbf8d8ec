#pragma once
// A banner across the top of the screen for a few seconds: what the player must know about
// their progress (a damaged save moved aside, a save folder that cannot be written). It stays
// over room changes and over everything else drawn.
#include <string>
#include <vector>

#include "game/core/actor.h"

namespace borvash {

class notice final : public actor {
  public:
    static constexpr int shown_frames = 10 * 60;  // over the logo and well into the title
    static constexpr int fade_frames = 30;

    void create() override;
    void step() override;
    void draw() override {}
    void draw_gui() override;

    // Lines apart by '\n': a heading, then the detail.
    std::vector<std::string> messages;
    int left = shown_frames;
};

// Shows `message` ("heading\ndetail..."), after any notice still on screen; nothing when empty.
void show_notice(game& gm, const std::string& message);

}  // namespace borvash
