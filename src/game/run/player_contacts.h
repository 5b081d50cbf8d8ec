#pragma once
// The worm head's side of every contact, one overload per kind it handles. The other side of
// each contact (flight, wreck, explosion) belongs to the kind itself.
#include "game/run/player.h"
#include "game/state/globals.h"

namespace borvash {

class world_entity;
struct world_kind;
class stone;
class material;
class gem;
class ballon;
class mysterybox;
class eggs;
class bullet1;
class bullet2;
class bullet3;
class bullet4;
class bomb;
class bomb2;
class bomb3;

// --- ground vehicles, tanks, robots and aircraft (player_contacts_prey.cpp)

// What the head's side needs to turn a thing into a wreck.
struct wreck_look {
    int image = -1;         // -1: keep the picture
    double frame = -1;      // -1: keep the frame
    int removal_timer = 0;  // the thing's timer that removes the wreck
};

inline constexpr double wreck_frames = 2 * 60;
inline constexpr double passenger_bounce = -20;

// The shared rule by the kind's row: fling in the air, stomp from above, power fling during a
// powerdash. A stomped aircraft is marked touched, and its wreck can still be bounced on.
void prey_contact(player& p, world_entity& e, const world_kind& k, const wreck_look& wreck);

// Tanks and robots lose their armour first, one hit at a time.
inline constexpr double armour_power_protect = 60;  // frames after a powerdash hit
inline constexpr double armour_bounce_protect = 0.7 * 60;
inline constexpr double armour_hit_speed = 3;

// The head against a kind of the world table, by how the row says it meets it (nothing for
// the kinds that take the touch themselves).
void worm_contact(player& p, world_entity& e);

// --- stones, pick-ups and dangers (player_contacts_items.cpp)

void worm_contact(player& p, stone& e);
void worm_contact(player& p, material& e);
void worm_contact(player& p, gem& e);
void worm_contact(player& p, ballon& e);
void worm_contact(player& p, mysterybox& e);
void worm_contact(player& p, eggs& e);
void worm_contact(player& p, bullet1& e);
void worm_contact(player& p, bullet2& e);
void worm_contact(player& p, bullet3& e);
void worm_contact(player& p, bullet4& e);
void worm_contact(player& p, bomb& e);
void worm_contact(player& p, bomb2& e);
void worm_contact(player& p, bomb3& e);

// Health an egg gives by egg upgrade level 0..4.
inline constexpr double egg_health[upgrade_levels] = {10, 15, 20, 25, 30};
inline constexpr double bomb_reach = 24;
inline constexpr double dirt_after_stone_strength = 2, dirt_after_stone_dir = 25;
inline constexpr double ballon_popup_coins = 10;

// --- shared throws

// The way the worm was heading, spread by hitdir.
double fling_direction(player& p);
// Straight up, spread by hitdir.
double upward_direction(player& p);

}  // namespace borvash
