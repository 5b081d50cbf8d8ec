#pragma once
// The tunnel the worm leaves in the earth. A track entity paints the head's path into two
// half-resolution pictures of the earth band (left and right half of the room) and shows them
// faintly. After ten seconds it hands over to its twin and fades out, so only the recent track
// stays visible.
#include "game/core/actor.h"

namespace borvash {

class track_base : public actor {
  public:
    double width = 0;     // the room width
    double height = 500;  // the earth band
    double t_y = 0;       // top of the earth band
    double scale = 0.5;
    int sur1 = -1, sur2 = -1;  // left and right half of the band
    double timer = 10 * 60;    // frames until the hand-over
    double alpha = 0.3;

    static constexpr double brush_radius = 16;  // room units

    void create() override;
    void begin_step() override;
    void draw() override;
    void destroyed() override;
    void room_end() override;

    // Which of the two pictures a circle at room x lands in, and where.
    struct stamp {
        int half;  // 0 for sur1, 1 for sur2
        double px, py;
    };
    int stamps(double px, double py, stamp out[2]) const;

  protected:
    virtual void hand_over() = 0;

  private:
    void ensure_surfaces();
    void paint(int surface, double sx, double sy);
    void free_surfaces();
};

class wormtrack : public track_base {
  protected:
    void hand_over() override;
};

class wormtrack2 : public track_base {
  protected:
    void hand_over() override;
};

}  // namespace borvash
