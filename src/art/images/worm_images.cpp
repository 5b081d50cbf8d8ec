/*
 * Holds the table of worm skins and registers the pictures their keys refer to. Each row names a
 * head, body and tail separately, so skins can share parts, as the row with the borvash body and
 * knight head does. add_worm_images walks the looks and hands the bank a painter for each part,
 * which builds a fresh canvas per frame. Names put together by worm_image_name are the link
 * between keys and pictures.
 */
#include "art/images/worm_images.h"

#include "art/images/register.h"
#include "art/images/worm_extras.h"
#include "art/images/worm_look.h"

namespace art {

namespace {

// shop name, head key, body key, tail key, body spacing, tail spacing, closed frames,
// open frames, head image speed, legs
constexpr std::array<skin_info, skin_count> skin_table = {{
    {"Basicworm", "basic", "basic", "basic", 20, 24, 0, 1, 1, 1, 0, false},
    {"Roboworm", "robo", "robo", "robo", 20, 24, 0, 1, 1, 1, 0, false},
    {"Earthworm", "rainworm", "rainworm", "rainworm", 20, 24, 0, 1, 1, 1, 0, false},
    {"Skeletalworm", "skeletal", "skeletal", "skeletal", 20, 24, 0, 1, 1, 1, 0, false},
    {"Worminator", "worminator", "worminator", "worminator", 20, 24, 0, 1, 1, 1, 0, false},
    {"Plagueworm", "bubble", "bubble", "bubble", 20, 24, 0, 1, 1, 1, 0, false},
    {"Stoneworm", "stone", "stone", "stone", 20, 24, 0, 1, 1, 1, 0, false},
    {"Iceworm", "ice", "ice", "ice", 20, 24, 0, 1, 1, 1, 0, false},
    {"Wormbo", "rambo", "rambo", "rambo", 20, 28, 0, 1, 1, 1, 0, false},
    {"Spaceworm", "spaceworm", "spaceworm", "spaceworm", 20, 28, 0, 1, 1, 1, 0, false},
    {"Sambaworm", "samba", "samba", "samba", 20, 28, 0, 1, 1, 1, 0, false},
    {"Graboid", "graboid", "graboid", "graboid", 20, 28, 0, 1, 1, 1, 0, false},
    {"Warworm", "war", "war", "war", 20, 20, 0, 1, 1, 1, 0, false},
    {"Mixworm", "", "", "", 0, 0, 0, 0, 0, 0, 0, false},
    {"Ghostworm", "ghost", "ghost", "ghost", 20, 20, 0, 1, 1, 1, 0, false},
    {"Chainworm", "chain", "chain", "chain", 16, 12, 0, 1, 1, 1, 0, false},
    {"Demonworm", "demon", "demon", "demon", 20, 24, 0, 1, 1, 1, 0, false},
    {"Blockworm", "block", "block", "block", 20, 20, 0, 1, 1, 1, 0, false},
    {"Tazerworm", "tazer", "tazer", "tazer", 20, 20, 0, 4, 4, 4, 0.2, false},
    {"Goldworm", "gold", "gold", "gold", 20, 24, 0, 1, 1, 1, 0, false},
    {"Spiderworm", "spider", "spider", "spider", 20, 24, 0, 1, 1, 1, 0, true},
    {"Alien worm", "alien", "alien", "alien", 20, 24, 0, 1, 1, 1, 0, false},
    {"Lawn mower", "lawnmower", "lawnmower", "lawnmower", 20, 24, 0, 4, 0, 4, 0.2, false},
    {"Dinosaur worm", "dino", "dino", "dino", 20, 24, 0, 1, 1, 1, 0, false},
    {"Chainsaw worm", "chainsaw", "chainsaw", "chainsaw", 20, 20, 0, 2, 2, 4, 0.75, false},
    {"Sir Wormelord", "knight", "knight", "knight", 20, 20, 0, 1, 1, 1, 0, false},
    {"", "knight", "borvash", "knight", 20, 20, 0, 1, 1, 1, 0, true},
    {"Retro worm", "retro", "retro", "retro", 20, 20, 0, 1, 1, 1, 0, false},
}};

// Frame ranges are pairs of first frame and count. The tazer has 0 to 3 shut and 4 to 7 open, 8 in
// all; the mower uses the same 4 for both; the chainsaw has 2 and 4, making 6. Changing a head's
// count stops the build here until the table is looked at again.
static_assert(worm::tazer_frames == 8 && worm::mower_frames == 4 && worm::chainsaw_frames == 6,
              "the skin table's frame ranges follow the animated heads");

}  // namespace

const std::array<skin_info, skin_count>& skins() {
    return skin_table;
}

// The key "basic" with the part "head" gives spr_worm_basic_head. The key is not checked, so an
// empty one, as in the Mixworm row, leaves two underscores in a row.
std::string worm_image_name(std::string_view key, std::string_view part) {
    std::string name = "spr_worm_";
    name += key;
    name += '_';
    name += part;
    return name;
}

void add_worm_images(engine::image_bank& bank) {
    using engine::shape_kind;
    for (const worm::look& l : worm::looks()) {
        // A look with no head frames registers no head, so a row using its body must take the head
        // from another key. The painter captures the look by value and does not depend on the loop
        // variable still existing when it runs.
        if (l.head_frames > 0)
            add_centred(bank, worm_image_name(l.key, "head"), l.head_frames, worm::head_size,
                        worm::head_size, {shape_kind::ellipse, 5, 8, 43, 40}, [l](int f) {
                            svg s(worm::head_size, worm::head_size);
                            // A look's own head painter wins; without one the shared jawed head is
                            // drawn.
                            if (l.head)
                                l.head(s, l, f);
                            else
                                worm::jawed_head(s, l, f);
                            return s.str();
                        });
        add_centred(bank, worm_image_name(l.key, "body"), l.body_frames, worm::body_w, worm::body_h,
                    {shape_kind::ellipse, 3, 4, 37, 32}, [l](int f) {
                        svg s(worm::body_w, worm::body_h);
                        // Called without a test, so every look must supply a body painter.
                        l.body(s, l, f);
                        return s.str();
                    });
        // The tail is optional and has a single frame.
        if (l.tail)
            add_centred(bank, worm_image_name(l.key, "tail"), 1, worm::tail_w, worm::tail_h,
                        {shape_kind::ellipse, 2, 3, 34, 25}, [l](int f) {
                            svg s(worm::tail_w, worm::tail_h);
                            l.tail(s, l, f);
                            return s.str();
                        });
    }
    // Legs, wings and alien eyes have fixed names of their own, so they are added once, outside
    // the loop.
    worm::add_worm_extras(bank);
}

}  // namespace art
