/*
 * Fills the table of 27 rows that says how each worm key is drawn, and finds rows in it by key. A
 * private builder writes out the rows, the table accessor keeps the one copy, and the key search
 * walks that copy and hands back a pointer into it. The rows mix plain values, such as colours and
 * jaw angle, with pointers to drawing functions, so code holding a row can draw a part without a
 * switch over keys. Nothing is drawn here. The table is const after it is built, so rows can be
 * shared and kept by address.
 */
#include "art/images/worm_look.h"

namespace art::worm {

namespace {

// Takes three hand-picked colours, where tones_of in the rows below derives its set from a single
// one. The order is base, dark, light; all three are plain integers, so swapping the last two
// still compiles and turns the shading inside out. Rows for bone, ice and cloth-like skins use it
// too, not just metal ones.
tones metal_tones(std::uint32_t base, std::uint32_t dark, std::uint32_t light) {
    return {rgb(base), rgb(dark), rgb(light)};
}

// The rows are positional, so a new field in look needs a value at the same place in each row. The
// array size must follow the row count: an extra row fails to compile, while a missing one leaves
// a last entry with an empty key and null drawers.
std::array<look, 27> make_looks() {
    using hs = head_shape;
    using es = eye_style;
    using ts = teeth_style;
    // Reading a row, with basic as the example: jaw 22 degrees, opacity 1, 2 head frames, then
    // five pointers in the order head, behind, marks, over, crown, of which only marks is set,
    // then the body drawer, its 3 variants and the tail. Head, behind and crown share one function
    // type, and marks and over share another, so the compiler won't notice two of them swapped. A
    // colour of rgb(0) is real black, not a marker for no colour.
    const tones steel = metal_tones(0xb8c4cc, 0x68747c, 0xeef2f6);
    // key, skin, accent, accent2, head shape, eyes, teeth, teeth when closed, jaw, opacity,
    // head frames, head drawer, behind, marks, over, crown, body, body frames, tail
    return {{
        {"basic", tones_of(rgb(0xf0957e)), rgb(0xff6a7a), rgb(0), hs::round, es::round, ts::small,
         false, 22, 1, 2, nullptr, nullptr, marks_blush, nullptr, nullptr, body_basic, 3,
         tail_soft},
        {"robo", metal_tones(0xb0bcc6, 0x68747e, 0xe4ecf2), rgb(0x3ad8ff), rgb(0x505a64), hs::boxy,
         es::led, ts::grille, false, 13, 1, 2, nullptr, behind_robo, marks_plates, nullptr, nullptr,
         body_robo, 3, tail_metal},
        {"rainworm", tones_of(rgb(0xf49aae)), rgb(0xf8b09a), rgb(0), hs::snout, es::bead, ts::none,
         false, 18, 1, 2, nullptr, nullptr, marks_rings, nullptr, nullptr, body_rainworm, 3,
         tail_soft},
        {"skeletal", metal_tones(0xf2ead6, 0xb8aa8c, 0xffffff), rgb(0), rgb(0), hs::skull,
         es::socket, ts::sharp, true, 20, 1, 2, nullptr, nullptr, marks_skull, nullptr, nullptr,
         body_skeletal, 3, tail_skeletal},
        {"worminator", metal_tones(0xa8b4c0, 0x5a6672, 0xeef4f8), rgb(0xff2a1a), rgb(0), hs::skull,
         es::red_glow, ts::grille, true, 18, 1, 2, nullptr, nullptr, marks_chrome, nullptr, nullptr,
         body_worminator, 3, tail_metal},
        {"bubble", tones_of(rgb(0x8fcf3a)), rgb(0xd8f060), rgb(0), hs::round, es::sick, ts::small,
         false, 22, 1, 2, nullptr, nullptr, marks_bubbles, nullptr, nullptr, body_bubble, 3,
         tail_bubble},
        {"stone", metal_tones(0x9a958e, 0x5f5a55, 0xc8c3bb), rgb(0), rgb(0), hs::rock, es::ember,
         ts::small, false, 18, 1, 2, nullptr, nullptr, marks_cracks, nullptr, nullptr, body_stone,
         3, tail_stone},
        {"ice", metal_tones(0x9fdcff, 0x4a9ad8, 0xe8f8ff), rgb(0), rgb(0), hs::crystal, es::frost,
         ts::icicles, false, 20, 0.92, 2, nullptr, nullptr, marks_facets, nullptr, nullptr,
         body_ice, 3, tail_ice},
        {"rambo", metal_tones(0x8a9a42, 0x4e5a24, 0xb8c470), rgb(0xd8262a), rgb(0x8a6a3a),
         hs::round, es::angry, ts::small, false, 22, 1, 2, nullptr, behind_rambo, marks_camo,
         over_rambo, crown_rambo, body_rambo, 3, tail_camo},
        {"spaceworm", tones_of(rgb(0xf0957e)), rgb(0x2a7ad0), rgb(0x9aa6b0), hs::round, es::round,
         ts::small, false, 18, 1, 2, nullptr, behind_space, marks_blush, nullptr, crown_space,
         body_space, 3, tail_space},
        {"samba", tones_of(rgb(0xff5fb0)), rgb(0xffd23a), rgb(0xffd23a), hs::round, es::round,
         ts::small, false, 22, 1, 2, nullptr, behind_samba, marks_carnival, nullptr, crown_samba,
         body_samba, 4, tail_samba},
        {"graboid", tones_of(rgb(0xd8c08a)), rgb(0xd84a5a), rgb(0x8a6a3a), hs::snout, es::none,
         ts::sharp, false, 28, 1, 2, nullptr, nullptr, marks_wrinkles, nullptr, crown_graboid,
         body_graboid, 3, tail_spiky},
        {"war", metal_tones(0x7a8a3e, 0x465222, 0xa8b66a), rgb(0x55622a), rgb(0xd8a83a), hs::round,
         es::angry, ts::small, false, 20, 1, 2, nullptr, nullptr, nullptr, over_war, nullptr,
         body_war, 3, tail_soft},
        {"ghost", metal_tones(0xf4f8ff, 0xb8c8e0, 0xffffff), rgb(0), rgb(0), hs::wavy, es::hollow,
         ts::none, false, 0, 0.8, 2, nullptr, nullptr, nullptr, nullptr, nullptr, body_ghost, 3,
         tail_ghost},
        {"chain", steel, rgb(0x505a64), rgb(0), hs::round, es::angry, ts::grille, false, 18, 1, 2,
         nullptr, behind_chain, marks_plates, nullptr, nullptr, body_chain, 3, tail_chain},
        {"demon", tones_of(rgb(0xd8282a)), rgb(0xf0e2c0), rgb(0xffd23a), hs::snout, es::slit,
         ts::fangs, false, 22, 1, 2, nullptr, behind_demon, marks_scales, nullptr, nullptr,
         body_demon, 3, tail_demon},
        {"block", tones_of(rgb(0x4cc34a)), rgb(0), rgb(0), hs::cube, es::square, ts::none, false,
         12, 1, 2, nullptr, nullptr, marks_bevel, nullptr, nullptr, body_block, 4, tail_block},
        {"tazer", metal_tones(0x34343a, 0x1e1e22, 0x5a5a64), rgb(0xf4d020), rgb(0), hs::boxy,
         es::none, ts::none, false, 0, 1, tazer_frames, head_tazer, nullptr, nullptr, nullptr,
         nullptr, body_tazer, 3, tail_tazer},
        {"gold", tones_of(rgb(0xffc93c)), rgb(0xe8203a), rgb(0), hs::round, es::round, ts::small,
         false, 22, 1, 2, nullptr, nullptr, marks_shine, nullptr, crown_gold, body_gold, 3,
         tail_gold},
        {"spider", metal_tones(0x2e2a30, 0x151216, 0x5a5460), rgb(0xd82020), rgb(0), hs::hairy,
         es::cluster, ts::fangs, false, 18, 1, 2, nullptr, nullptr, marks_fur, nullptr, nullptr,
         body_spider, 3, tail_spider},
        {"alien", tones_of(rgb(0x8ae04a)), rgb(0x7cff4f), rgb(0), hs::dome, es::none, ts::none,
         false, 0, 1, 2, nullptr, nullptr, marks_spots, nullptr, nullptr, body_alien, 3,
         tail_alien},
        {"lawnmower", tones_of(rgb(0xd83a2a)), rgb(0), rgb(0xffd23a), hs::boxy, es::none, ts::none,
         false, 0, 1, mower_frames, head_mower, nullptr, nullptr, nullptr, nullptr, body_mower, 3,
         tail_mower},
        {"dino", tones_of(rgb(0x5aa83a)), rgb(0xf0a030), rgb(0xffd23a), hs::snout, es::slit,
         ts::sharp, true, 24, 1, 2, nullptr, behind_dino, marks_scales, nullptr, nullptr, body_dino,
         3, tail_spiky},
        {"chainsaw", tones_of(rgb(0xf07820)), rgb(0), rgb(0xffd23a), hs::boxy, es::none, ts::none,
         false, 0, 1, chainsaw_frames, head_chainsaw, nullptr, nullptr, nullptr, nullptr,
         body_chainsaw, 3, tail_chainsaw},
        {"knight", metal_tones(0xc8d0d8, 0x6a7480, 0xf4f8fc), rgb(0xd82a3a), rgb(0xffc93c),
         hs::boxy, es::none, ts::small, false, 13, 1, 2, nullptr, nullptr, marks_plates,
         over_knight, crown_knight, body_knight, 3, tail_metal},
        {"borvash", metal_tones(0x6a6470, 0x3a3440, 0xa8a0b0), rgb(0xe8203a), rgb(0xd8903a),
         hs::boxy, es::none, ts::none, false, 0, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
         body_borvash, 3, nullptr},
        {"retro", metal_tones(0x3ab03a, 0x1a6a1a, 0x8ae06a), rgb(0), rgb(0), hs::cube, es::none,
         ts::none, false, 0, 1, 2, head_retro, nullptr, nullptr, nullptr, nullptr, body_retro, 3,
         tail_retro},
    }};
}

}  // namespace

// Built on the first call and then kept until the program ends, so the reference and the addresses
// of its rows stay valid between calls. Being a local static, it is also ready for callers that
// run during the start-up of other source files.
const std::array<look, 27>& looks() {
    static const std::array<look, 27> table = make_looks();
    return table;
}

// Compares the characters of the key exactly, including case, and stops at the first match, so a
// second row with the same key would never be found. The loop variable must stay a reference: with
// a copy, the returned address would dangle.
const look* find_look(std::string_view key) {
    for (const look& l : looks())
        if (l.key == key) return &l;
    // An unknown key is an ordinary result, so callers test for null before using the row.
    return nullptr;
}

}  // namespace art::worm
