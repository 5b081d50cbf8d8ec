/*
 * Fills the menu's landscape with skeletons, plants, walkers and birds, moves the living ones and
 * changes their pictures when the theme changes. menu_decorations creates everything at random
 * places; each create() then picks its picture from game::pictures by role, so the theme's
 * pictures must be in place first. Walkers run on a timer that decides again and again whether to
 * stand or walk, while birds steer themselves every step. redress_decorations later swaps pictures
 * on the same entities without moving them.
 */
#include "game/screens/menu_deko.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "game/screens/menu.h"

namespace borvash {

namespace {

// A larger depth lies further back: walkers at 90 pass behind the decoration at 75, those at 70
// pass in front of it.
constexpr double depth_bird = 85, depth_behind = 90, depth_deko = 75, depth_in_front = 70,
                 depth_skeleton = 60;
// Birds start midway between the two turning heights: (416 + 452) / 2 = 434.
constexpr double bird_height = 434, bird_top = 416, bird_bottom = 452;

double mirror(game& g) {
    return g.rng().choose({-1.0, 1.0});
}

}  // namespace

void skeleton_menu::create() {
    game& gm = G();
    depth = depth_skeleton;
    sprite_index = G().pictures[art::menu_role::skeleton];
    image_speed = 0;
    image_xscale = mirror(gm);
    const int frames = std::max(1, image_number());
    image_index = gm.rng().floor_random(frames);
    // The second pick only guards against twins of the first skeleton.
    const skeleton_menu* first = gm.first<skeleton_menu>();
    // The new pick may hit the same frame again, so a twin becomes rarer but stays possible.
    if (first && first != this && engine::eq(first->image_index, image_index))
        image_index = gm.rng().floor_random(frames);
    on_collision(&skeleton_menu::collide_skeleton);
}

// The alive() test keeps a skeleton that was itself just removed from taking its partner along, so
// one of an overlapping pair remains.
void skeleton_menu::collide_skeleton(skeleton_menu& other) {
    if (&other != this && alive()) other.remove();
}

void dekomenu::create() {
    depth = depth_deko;
    sprite_index = G().pictures[art::menu_role::deko];
    image_speed = 0;
    image_xscale = mirror(G());
    image_index = G().rng().floor_random(std::max(1, image_number()));
}

void menu_person1::create() {
    game& gm = G();
    auto& rng = gm.rng();
    // Draws 0 to 3 of 0 to 4 give a person, 4 an animal: four in five are people. The role is kept
    // because redress_decorations needs it to find the matching picture.
    role = rng.floor_random(5) < 4 ? art::menu_role::person : art::menu_role::animal;
    sprite_index = G().pictures[role];
    depth = rng.floor_random(3) < 2 ? depth_in_front : depth_behind;
    image_speed = 0;
    // The first decision falls to the timer on the next frame; until then the walker stands.
    alarm[0] = 1;
}

void menu_person1::decide() {
    auto& rng = G().rng();
    if (rng.floor_random(2) < 1) {
        const double spd = rng.choose({0.5, 0.6, 0.7, 0.8, 0.9, 1.0});
        set_hspeed(spd * mirror(G()));
        // Legs keep pace with the ground covered: speed 0.8 plays 0.4 frames a step.
        image_speed = spd / 2;
    } else {
        set_hspeed(0);
        image_index = 0;
        image_speed = 0;
    }
    // A timer of 0 would never fire again.
    alarm[0] = std::max(1.0, rng.floor_random(4 * 60));
}

void menu_person1::timer(int n) {
    if (n == 0) decide();
}

void menu_person1::step() {
    // At the room's edges the walker is sent inward at speed 1, whatever speed it had drawn, and
    // even if it was standing there.
    if (x <= 0) set_hspeed(1);
    if (x >= G().room_width()) set_hspeed(-1);
    // A standing walker keeps the side it last faced, since a speed of 0 has no direction to show.
    if (engine::ne(hspeed(), 0)) image_xscale = hspeed() > 0 ? 1 : -1;
}

void menu_bird1::create() {
    game& gm = G();
    depth = depth_bird;
    sprite_index = G().pictures[art::menu_role::bird];
    image_speed = 0.5;
    set_hspeed(gm.rng().choose({1.0, 1.1, 1.2, 1.3, 1.4, 1.5}) * mirror(gm));
    image_xscale = hspeed() > 0 ? 1 : -1;
}

void menu_bird1::step() {
    // The vertical speed grows by 0.01 a step up to half the flying speed: a bird flying at 1.2
    // reaches 0.6 after 60 steps. After each turn it begins at 0 again, which rounds the path off.
    const double limit = std::abs(hspeed()) / 2;
    bob = std::min(limit, bob + 0.01);
    if (!engine::truthy(fly)) {
        set_vspeed(-bob);
        if (engine::le(y, bird_top)) {
            // Set one unit inside the limit, so the bird starts its way down clear of the turning
            // height.
            y = bird_top + 1;
            fly = 1;
            bob = 0;
            set_vspeed(0);
        }
    } else {
        set_vspeed(bob);
        if (engine::ge(y, bird_bottom)) {
            y = bird_bottom - 1;
            fly = 0;
            bob = 0;
            set_vspeed(0);
        }
    }
    const double half = sprite_width() / 2;
    // The direction is tested along with the edge, so a bird still beyond the edge after turning
    // is not turned back again. Half the sprite's width keeps the whole bird between 800 and 1600.
    if (hspeed() < 0 && x < 800 - half) set_hspeed(-hspeed());
    if (hspeed() > 0 && x > 1600 - half) set_hspeed(-hspeed());
    image_xscale = hspeed() > 0 ? 1 : -1;
    // Once the view's upper edge has sunk below the bird, as on the glide down, the bird is gone
    // for good; the landscape is filled with birds only in menu_decorations.
    if (y < G().view().y) remove();
}

void menu_decorations(game& g) {
    auto& rng = g.rng();
    const double W = g.room_width(), H = g.room_height();
    // The earth for the skeletons begins 48 below the surface, at 628, and ends 24 above the
    // room's bottom.
    const double earth_top = menu_ground_y + 48, earth_bottom = H - 24;
    for (int i = 0; i < 3; ++i)
        g.create<skeleton_menu>(32 + rng.floor_random(W - 64),
                                earth_top + rng.floor_random(earth_bottom - earth_top));
    // The fourth skeleton falls in the middle third of the room. Overlapping ones remove each
    // other on collision, so fewer than four may remain.
    g.create<skeleton_menu>(W / 3 + rng.floor_random(W / 3),
                            earth_top + rng.floor_random(earth_bottom - earth_top));
    for (int i = 0; i < 2; ++i)
        g.create<menu_bird1>(864 + rng.floor_random(672), bird_height);
    double x = 0;
    // W / 48 is only an upper bound. Steps are at least 64 wide, so in a room 2400 wide the return
    // below comes by the 38th round at the latest. It leaves the function, so anything added after
    // the loop would be skipped.
    for (int i = 0; i < static_cast<int>(W / 48); ++i) {
        x += 64 + rng.floor_random(128);
        if (x > W) return;
        g.create<dekomenu>(x, menu_ground_y);
        // One walker per piece of decoration, but at a place of its own, not at x.
        g.create<menu_person1>(64 + rng.floor_random(W - 128), menu_ground_y);
    }
}

void redress_decorations(game& g) {
    auto wear = [&g](engine::entity& e, art::menu_role r) {
        e.sprite_index = g.pictures[r];
        // A frame the new picture lacks comes round to one it has.
        const int frames = std::max(1, e.image_number());
        // Frame 7 on a picture of 5 frames becomes 2. The count is read after the picture is
        // swapped, and the floor of 1 keeps the division away from 0.
        e.image_index = std::fmod(std::max(0.0, e.image_index), frames);
    };
    // Frozen ones too: the landscape outside the view stands still, it is not gone.
    for (const auto& e : g.all()) {
        if (!e->alive()) continue;
        if (dynamic_cast<skeleton_menu*>(e.get())) wear(*e, art::menu_role::skeleton);
        if (dynamic_cast<dekomenu*>(e.get())) wear(*e, art::menu_role::deko);
        if (dynamic_cast<menu_bird1*>(e.get())) wear(*e, art::menu_role::bird);
        if (auto* p = dynamic_cast<menu_person1*>(e.get())) wear(*e, p->role);
    }
}

}  // namespace borvash
