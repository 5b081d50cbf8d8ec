#pragma once
// The worm's pictures: 27 skins (head, body variants, tail), the legs of two skins, the wings
// gadget and the alien eyes, plus the skin table the run and the shop read.
//
// Every part is drawn facing RIGHT, like the head: a body or tail segment has the head's side
// on the right, and the tail tapers to the left. The follow rule of the chain measures a
// segment's angle from the segment in front toward the segment, which points backward, so the
// game draws body, tail and legs at that angle + segment_angle_turn.
#include <array>
#include <string>
#include <string_view>

#include "engine/images.h"

namespace art {

void add_worm_images(engine::image_bank& bank);

inline constexpr double segment_angle_turn = 180;

inline constexpr int skin_count = 28;
inline constexpr int mix_skin = 13;  // the random skin: no pictures of its own

struct skin_info {
    std::string_view shop_name;  // as sold in the shop; "" for skin 26, which is never sold
    std::string_view head_key, body_key, tail_key;  // "" for the random skin
    double body_spacing, tail_spacing;
    // Frames of the head image to show. For most heads: closed 0, open 1. The tazer shows its
    // lit cycle while the mouth is open; the chainsaw's "open" range is its running cycle,
    // shown while the head is out of the earth; the lawn mower runs one cycle either way.
    int head_frames_closed_first, head_frames_closed_count;
    int head_frames_open_first, head_frames_open_count;
    double head_image_speed;  // frames advanced per frame within a range
    bool legs;                // draws "spr_worm_<body_key>_legs" under each segment
};

const std::array<skin_info, skin_count>& skins();

// "spr_worm_<key>_<part>"; part is "head", "body", "tail" or "legs".
std::string worm_image_name(std::string_view key, std::string_view part);

}  // namespace art
