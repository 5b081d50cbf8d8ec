#pragma once
// A satellite high over the field, put there by the worm at each break-out. It drifts and
// turns until it is eaten, blasted or gone past the room edge, and leaves as soon as the worm
// is back in the earth.
#include "game/world/world_entity.h"

namespace borvash {

class player;
class playerbullet;
class bulletkill;

class satellite : public world_entity {
  public:
    double turn = 0;  // degrees a frame

    void create() override;
    void step() override;

    void hit_player(player& p);
    void hit_bulletkill(bulletkill& b);
    void hit_playerbullet(playerbullet& b);

  private:
    void eaten();
};

}  // namespace borvash
