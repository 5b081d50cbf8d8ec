#pragma once
// The two small questions the stick (and any touch control) asks of the input: where a touch
// is, clamped to a ring around a point, and which way one point lies from another.
#include "engine/runtime.h"

namespace borvash {

// Kinds of Device_Input_Script.
namespace device_ask {
inline constexpr int pressed_near = 2;  // a, b point, c radius: went down this frame within c
inline constexpr int x_on_circle = 4;   // a, b point, c radius: the touch's x pulled onto c
inline constexpr int y_on_circle = 5;   // ... and its y
inline constexpr int released = 7;      // came up this frame
}  // namespace device_ask

// Asks about touch 0..4 (others are clamped) in room units through the view as it stands now
// (the stick draws after the camera has moved); 1/0 for the yes-no kinds, 0 for a kind it does
// not know.
double Device_Input_Script(engine::runtime& rt, int kind, int touch, double a = 0, double b = 0,
                           double c = 0);

// Kinds of Angle_Script.
namespace angle_ask {
inline constexpr int direction = 1;  // a, b to c, d: counterclockwise, above 0 and at most 360
inline constexpr int x_part = 3;     // a direction, b length: b cos a
inline constexpr int y_part = 4;     // a direction, b length: -b sin a
}  // namespace angle_ask

double Angle_Script(int kind, double a, double b = 0, double c = 0, double d = 0);

}  // namespace borvash
