#pragma once
// One segment of the worm's chain. It keeps its spacing behind the entity in front, shows one
// variant of its skin's picture, walks on legs for the two legged skins, and when the worm dies
// in the air it is flung off, spins and bounces along the ground.
//
// direction is the follow direction (from the entity in front toward the segment, so it points
// backward); image_angle is the angle the picture is drawn at, that direction turned by
// art::segment_angle_turn, so every generic drawer shows the segment the right way round.
#include "engine/entity.h"
#include "game/core/actor.h"

namespace borvash {

class player;

class body : public actor {
  public:
    engine::handle target = 0;       // the head for the first segment, else the segment in front
    double bodyabstand = 20;         // spacing behind the target
    double changed = 0;              // 1 once flung off at the death in the air
    double rotadd = 0;               // spin a frame while flung off
    double index = 0, indexspd = 0;  // leg frame and its speed
    bool first = false;              // follows the head directly

    void create() override;
    void begin_step() override;
    void timer(int n) override;
    void draw() override;

  private:
    void follow(const player& head);
    void fling(const player& head);
    void walk(const player& head);
};

// Skin indices of a worm: design 13 mixes a random head and body (never 13) and a tail that
// matches the body.
struct skin_choice {
    int head = 0, body = 0, tail = 0;
};
skin_choice choose_skins(double design, engine::random_source& rng);

// Legs image of a body skin, -1 when it walks without.
int legs_image(const game& g, int body_skin);

}  // namespace borvash
