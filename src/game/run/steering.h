#pragma once
// Turning toward a direction along the shorter arc, by at most a step a frame.

namespace borvash {

// The new direction: current turned toward target by at most step degrees. A target exactly
// opposite is reached clockwise.
double turn_towards_direction(double current, double target, double step);

}  // namespace borvash
