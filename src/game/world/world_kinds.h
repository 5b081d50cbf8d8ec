#pragma once
// One row per kind of the field the worm hunts: how it is made and found, its points, how the
// worm's head meets it, the theme pictures it wears, the parts it bursts into and who rides in
// it. The spawner, the worm's contacts and mouth, the kinds themselves and the tests read it.
#include <span>
#include <string_view>

#include "engine/entity.h"
#include "game/state/globals.h"
#include "game/state/theme_pictures.h"

namespace borvash {

class game;

// How the worm's head meets a kind. Its side of the contact lives with the worm; `own`: the
// kind takes the worm's touch itself (people, birds, satellites).
enum class worm_meets { own, ground, walker, aircraft };

// How hard the head comes back up off a stomped thing.
enum class stomp_bounce {
    scaled,     // the standing car: the head's vertical speed times -bounceonobject
    object,     // -bounceonobject
    airplane,   // -bounceairplane
    passenger,  // the big airliner throws the worm highest
};

// What a kill adds besides the points, whoever makes it (the worm, a stone, a blast), and how
// the worm's head meets the kind.
struct prey_rules {
    worm_meets contact = worm_meets::own;
    double killmeter = 0;                // added to the kill meter
    double killmeter_random = 0;         // the worm's kill adds a whole number 0..this more
    double profile::*counter = nullptr;  // + 1 on the kill
    stomp_bounce bounce = stomp_bounce::object;
};

// Tanks and robots: armour points to knock off first, and what each hit of the worm pays.
struct armour_rules {
    double lives = 0;
    double hit_points = 0;
    double profile::*hit_counter = nullptr;  // + 1 per hit
};

// Aircraft: the flight height (base + floor(random(span)) above the surface), the animation,
// and the kill meter of being brought down by a blast, a flying stone or a thrown vehicle.
struct flight_rules {
    double height_base = 0, height_span = 0;
    double anim = 0;
    bool random_frame = false;  // first frame random, else 0
    double by_blast = 0, by_stone = 0, by_thrown = 0;
    bool random_victims = false;  // the passenger plane: + floor(random(50)) on blast and stone
};

// The kind's own class behind the row, made and found without naming it.
struct kind_hooks {
    const std::type_info* type = nullptr;
    bool (*is)(const engine::entity&) = nullptr;  // of the kind or a subclass
    void (*make)(game&, double x, double y) = nullptr;
    int (*count)(game&) = nullptr;
    engine::entity* (*nearest)(game&, double x, double y) = nullptr;
};

struct world_kind {
    std::string_view name = {};
    kind_hooks hooks = {};
    double points = 0;  // of its kill
    prey_rules prey = {};
    // None: a picture of its own, no wreck picture, no arm.
    theme_role body = {}, wreck = {}, arm = {};
    double wreck_frame = -1;         // the frame a wreck shows (-1: keeps it)
    std::string_view parts = {};     // what a Halloween wreck bursts into (empty: none)
    std::string_view occupant = {};  // the kind that rides in it and gets out at its stop
    int crunch = 1;                  // squishes of a bird that a thrown one lands on
    bool capped = false;             // counts toward the cap of the ground batches
    bool opens_mouth = true;         // the worm's mouth opens when it comes near
    armour_rules armour = {};
    flight_rules flight = {};
};

// Every row, in the order the worm's head takes its contacts.
std::span<const world_kind> world_kinds();
// The row of a name; null for none.
const world_kind* world_kind_named(std::string_view name);
// The row of an entity's own kind; an empty row for a kind without one.
const world_kind& world_kind_of(const engine::entity& e);

// Creates one of the named kind at (x, y); it places itself at its own height.
void spawn(game& g, std::string_view kind, double x, double y);
int count_of(game& g, std::string_view kind);

// Points and counters of a kill by the row (the worm's random extra is the worm's).
void score_kill(game& g, const world_kind& k);

}  // namespace borvash
