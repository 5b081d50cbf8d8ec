#pragma once
// What each skin looks like, as one table row: tones, the head's silhouette, eyes, teeth and
// jaw, and the drawers of the parts that make the skin its own. Most heads are built by one
// jawed-head routine from the row; the animated ones bring their own head drawer.
#include <array>
#include <string_view>

#include "art/images/worm_draw.h"
#include "art/palette.h"

namespace art::worm {

enum class head_shape { round, snout, boxy, cube, skull, rock, crystal, hairy, dome, wavy };
enum class eye_style {
    none,
    round,  // big cartoon eyes
    bead,   // small black beads
    angry,  // round with a slanted brow
    led,    // glowing rounded bars
    red_glow,
    socket,   // dark hollows with a faint glint
    hollow,   // black ovals
    slit,     // coloured iris, slit pupil
    cluster,  // three small red eyes each side
    sick,     // yellowed and half-lidded
    ember,    // glowing orange cracks
    frost,    // pale blue iris
    square,   // pixel-block eyes
};
enum class teeth_style { none, small, fangs, sharp, grille, icicles };

struct look;
using part_fn = void (*)(svg& s, const look& l, int frame);
// Draws on one half of a jawed head, in the upper half's coordinates (the lower half is the
// mirror image); `lower` lets the shading tell which half it is on.
using half_fn = void (*)(svg& s, const look& l, bool lower);

struct look {
    std::string_view key;
    tones skin;
    colour accent, accent2;
    head_shape shape;
    eye_style eyes;
    teeth_style teeth;
    bool teeth_when_closed;
    double jaw_degrees;  // 0: the mouth opens as a drawn hole instead of parting jaws
    double opacity;      // the whole picture; below 1 for see-through skins
    int head_frames;     // 0: this key has no head picture
    part_fn head;        // null: the jawed head built from the fields above
    part_fn behind;      // under the jawed head (plumes, horns, antennae); may be null
    half_fn marks;       // surface pattern on each jaw half, under its outline; may be null
    half_fn over;        // worn on each jaw half over its outline (bands, helmets); may be null
    part_fn crown;       // over the whole jawed head, not moving with the jaws; may be null
    part_fn body;
    int body_frames;
    part_fn tail;  // null: this key has no tail picture
};

const std::array<look, 27>& looks();
const look* find_look(std::string_view key);

// Jaw geometry of the built head, in the 48 x 48 head canvas.
inline constexpr double jaw_cx = 23, jaw_cy = 24, jaw_rx = 18, jaw_ry = 16, hinge_x = 8;

void jawed_head(svg& s, const look& l, int frame);
// The silhouette of the upper half of a head shape, as an open path from the back point on
// the axis to the front point on the axis.
std::string half_outline(head_shape shape);

// Rotation of a jaw half for this frame; mirror adds the flip that makes a lower half from
// an upper-half drawing.
std::string jaw_transform(const look& l, int frame, bool lower, bool mirror);

// Head pieces (worm_crowns.cpp).
void behind_robo(svg& s, const look& l, int frame);
void behind_rambo(svg& s, const look& l, int frame);
void behind_space(svg& s, const look& l, int frame);
void behind_samba(svg& s, const look& l, int frame);
void behind_chain(svg& s, const look& l, int frame);
void behind_demon(svg& s, const look& l, int frame);
void behind_dino(svg& s, const look& l, int frame);
void crown_rambo(svg& s, const look& l, int frame);
void crown_space(svg& s, const look& l, int frame);
void crown_samba(svg& s, const look& l, int frame);
void crown_graboid(svg& s, const look& l, int frame);
void crown_gold(svg& s, const look& l, int frame);
void crown_knight(svg& s, const look& l, int frame);
void marks_blush(svg& s, const look& l, bool lower);
void marks_rings(svg& s, const look& l, bool lower);
void marks_plates(svg& s, const look& l, bool lower);
void marks_skull(svg& s, const look& l, bool lower);
void marks_chrome(svg& s, const look& l, bool lower);
void marks_bubbles(svg& s, const look& l, bool lower);
void marks_cracks(svg& s, const look& l, bool lower);
void marks_facets(svg& s, const look& l, bool lower);
void marks_camo(svg& s, const look& l, bool lower);
void marks_carnival(svg& s, const look& l, bool lower);
void marks_wrinkles(svg& s, const look& l, bool lower);
void marks_scales(svg& s, const look& l, bool lower);
void marks_fur(svg& s, const look& l, bool lower);
void marks_spots(svg& s, const look& l, bool lower);
void marks_shine(svg& s, const look& l, bool lower);
void marks_bevel(svg& s, const look& l, bool lower);
void over_rambo(svg& s, const look& l, bool lower);
void over_war(svg& s, const look& l, bool lower);
void over_knight(svg& s, const look& l, bool lower);

// Heads with their own frames (worm_heads_animated.cpp).
inline constexpr int tazer_frames = 8;     // 0..3 idle crackle, 4..7 lit
inline constexpr int mower_frames = 4;     // one blade cycle
inline constexpr int chainsaw_frames = 6;  // 0..1 idle, 2..5 running chain
void head_tazer(svg& s, const look& l, int frame);
void head_mower(svg& s, const look& l, int frame);
void head_chainsaw(svg& s, const look& l, int frame);
void head_retro(svg& s, const look& l, int frame);

// Bodies (worm_bodies_soft.cpp, worm_bodies_hard.cpp); frame is the variant.
void body_basic(svg& s, const look& l, int frame);
void body_rainworm(svg& s, const look& l, int frame);
void body_bubble(svg& s, const look& l, int frame);
void body_rambo(svg& s, const look& l, int frame);
void body_samba(svg& s, const look& l, int frame);
void body_graboid(svg& s, const look& l, int frame);
void body_war(svg& s, const look& l, int frame);
void body_ghost(svg& s, const look& l, int frame);
void body_demon(svg& s, const look& l, int frame);
void body_spider(svg& s, const look& l, int frame);
void body_alien(svg& s, const look& l, int frame);
void body_dino(svg& s, const look& l, int frame);
void body_gold(svg& s, const look& l, int frame);
void body_space(svg& s, const look& l, int frame);
void body_robo(svg& s, const look& l, int frame);
void body_skeletal(svg& s, const look& l, int frame);
void body_worminator(svg& s, const look& l, int frame);
void body_stone(svg& s, const look& l, int frame);
void body_ice(svg& s, const look& l, int frame);
void body_chain(svg& s, const look& l, int frame);
void body_block(svg& s, const look& l, int frame);
void body_tazer(svg& s, const look& l, int frame);
void body_mower(svg& s, const look& l, int frame);
void body_chainsaw(svg& s, const look& l, int frame);
void body_knight(svg& s, const look& l, int frame);
void body_borvash(svg& s, const look& l, int frame);
void body_retro(svg& s, const look& l, int frame);

// Tails (worm_tails.cpp).
void tail_soft(svg& s, const look& l, int frame);
void tail_bubble(svg& s, const look& l, int frame);
void tail_camo(svg& s, const look& l, int frame);
void tail_samba(svg& s, const look& l, int frame);
void tail_spiky(svg& s, const look& l, int frame);
void tail_gold(svg& s, const look& l, int frame);
void tail_space(svg& s, const look& l, int frame);
void tail_alien(svg& s, const look& l, int frame);
void tail_spider(svg& s, const look& l, int frame);
void tail_demon(svg& s, const look& l, int frame);
void tail_skeletal(svg& s, const look& l, int frame);
void tail_stone(svg& s, const look& l, int frame);
void tail_ice(svg& s, const look& l, int frame);
void tail_ghost(svg& s, const look& l, int frame);
void tail_chain(svg& s, const look& l, int frame);
void tail_block(svg& s, const look& l, int frame);
void tail_tazer(svg& s, const look& l, int frame);
void tail_metal(svg& s, const look& l, int frame);
void tail_mower(svg& s, const look& l, int frame);
void tail_chainsaw(svg& s, const look& l, int frame);
void tail_retro(svg& s, const look& l, int frame);

}  // namespace art::worm
