// The head declares its side of every contact here: one per kind of the world table that it
// meets itself, in the table's order, then the small things. The rules live in
// player_contacts_prey.cpp and player_contacts_items.cpp.
#include "game/run/player_contacts.h"

#include "game/world/pickups.h"
#include "game/world/projectiles.h"
#include "game/world/world_entity.h"

namespace borvash {

// Gives on_collision one member function per kind, while the worm_contact overload is picked from
// T at compile time. A new kind needs both an overload and a line in register_contacts.
template <class T>
void player::contact(T& other) {
    worm_contact(*this, other);
}

void player::register_contacts() {
    // One handler per kind, not one for a family: a frame's contacts keep the table's order.
    for (const world_kind& k : world_kinds())
        if (k.prey.contact != worm_meets::own)
            on_collision(k.hooks.is, [](engine::entity& self, engine::entity& other) {
                worm_contact(static_cast<player&>(self), static_cast<world_entity&>(other));
            });
    on_collision(&player::contact<stone>);
    on_collision(&player::contact<material>);
    on_collision(&player::contact<gem>);
    on_collision(&player::contact<ballon>);
    on_collision(&player::contact<mysterybox>);
    on_collision(&player::contact<eggs>);
    on_collision(&player::contact<bullet1>);
    on_collision(&player::contact<bullet2>);
    on_collision(&player::contact<bullet3>);
    on_collision(&player::contact<bullet4>);
    on_collision(&player::contact<bomb>);
    on_collision(&player::contact<bomb2>);
    on_collision(&player::contact<bomb3>);
}

// With hitdir 25 this is the heading minus 25 plus irandom(49), so the throw can fall on either
// side of the heading.
double fling_direction(player& p) {
    return p.direction() - p.hitdir + p.G().rng().irandom(2 * p.hitdir - 1);
}

// The heading plays no part: 90 is up, opposite to the head's gravity direction of 270. With
// hitdir 25 the angle starts at 65 and irandom(49) is added.
double upward_direction(player& p) {
    return 90 - p.hitdir + p.G().rng().irandom(2 * p.hitdir - 1);
}

}  // namespace borvash
