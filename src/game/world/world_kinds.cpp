/*
 * Ties the name and the C++ class of each kind to one constant row of rules and function pointers,
 * so callers can create, count and find things without naming their classes. Callers that hold a
 * name go through world_kind_named(), as spawn() and count_of() do; an entity finds its own row by
 * its dynamic type and caches it in world_entity::kind(). Both lookups scan the same table from
 * the top. score_kill() then turns a row into points, kill meter and a saved counter. The table is
 * constant, so what changes at run time lives in the game object.
 */
#include "game/world/world_kinds.h"

#include <array>
#include <typeinfo>

#include "game/run/control.h"
#include "game/world/aircraft.h"
#include "game/world/people.h"
#include "game/world/satellite.h"
#include "game/world/vehicles.h"

namespace borvash {

namespace {

// Fills kind_hooks in the order of its fields. The type is compared exactly by world_kind_of(),
// while the dynamic_cast test also accepts subclasses. The lambdas capture nothing, which lets
// them become plain function pointers in a constant table.
template <class T>
constexpr kind_hooks hooks_of() {
    return {&typeid(T),
            [](const engine::entity& e) { return dynamic_cast<const T*>(&e) != nullptr; },
            [](game& g, double x, double y) { g.create<T>(x, y); },
            [](game& g) { return g.count<T>(); },
            [](game& g, double x, double y) -> engine::entity* { return g.nearest<T>(x, y); }};
}

using W = worm_meets;
using B = stomp_bounce;
// Pointers to members name a counter without a profile at hand; score_kill() applies them to the
// saved one. The tank's row uses the cars counter too.
constexpr auto cars = &profile::carseaten;
constexpr auto planes = &profile::airplaneseaten;
constexpr auto robots = &profile::robotsdestroyed;
constexpr auto humans = &profile::humaneaten;

// clang-format off
constexpr std::array<world_kind, 16> kinds = {{
    // The standing car of the layout wears its own picture; its wreck is its second frame.
    {.name = "car1", .hooks = hooks_of<car1>(), .points = 5,
     .prey = {W::ground, 0, 0, nullptr, B::scaled}, .wreck_frame = 1},
    {.name = "car2", .hooks = hooks_of<car2>(), .points = 5,
     .prey = {W::ground, 2, 0, cars, B::object},
     .body = "car2sprite", .wreck = "car2spritedestroyed", .parts = "spr_parts_car",
     .occupant = "person3", .capped = true},
    // The police car's crunch is louder: its squish plays twice at once.
    {.name = "car3", .hooks = hooks_of<car3>(), .points = 5,
     .prey = {W::ground, 2, 0, cars, B::object},
     .body = "car3sprite", .wreck = "car3spritedestroyed", .parts = "spr_parts_policecar",
     .occupant = "person2", .crunch = 2, .capped = true},
    {.name = "car4", .hooks = hooks_of<car4>(), .points = 10,
     .prey = {W::ground, 2, 0, cars, B::object},
     .body = "car4sprite", .wreck = "car4spritedestroyed", .parts = "spr_parts_armored",
     .occupant = "person4"},
    {.name = "panzer", .hooks = hooks_of<panzer>(), .points = 50,
     .prey = {W::walker, 3, 0, cars, B::object},
     .body = "panzersprite", .wreck = "panzerdestroyed", .arm = "panzerrohr",
     .opens_mouth = false, .armour = {2, 25, nullptr}},
    {.name = "roboter", .hooks = hooks_of<roboter>(), .points = 150,
     .prey = {W::walker, 1, 0, robots, B::object},
     .body = "robotersprite", .wreck = "roboterdestroyed", .arm = "roboterrohr",
     .opens_mouth = false, .armour = {3, 5, robots}},
    {.name = "plane1", .hooks = hooks_of<plane1>(), .points = 10,
     .prey = {W::aircraft, 4, 0, planes, B::airplane},
     .body = "plane1sprite", .wreck = "plane1spritedestroyed",
     .flight = {128, 64, 0.4, true, 4, 4, 4, false}},
    {.name = "helicopter1", .hooks = hooks_of<helicopter1>(), .points = 10,
     .prey = {W::aircraft, 2, 0, planes, B::airplane},
     .body = "helicopter1sprite", .wreck = "helicopter1spritedestroyed",
     .parts = "spr_parts_helicopter",
     .flight = {136, 64, 0.75, true, 4, 2, 2, false}},
    {.name = "plane2", .hooks = hooks_of<plane2>(), .points = 25,
     .prey = {W::aircraft, 6, 0, planes, B::airplane},
     .body = "plane2sprite", .wreck = "plane2spritedestroyed",
     .flight = {128, 64, 0.4, true, 4, 6, 2, false}},
    {.name = "plane3", .hooks = hooks_of<plane3>(), .points = 50,
     .prey = {W::aircraft, 50, 49, planes, B::passenger},
     .body = "plane3sprite", .wreck = "plane3spritedestroyed",
     .flight = {328, 64, 0.4, false, 50, 50, 2, true}},
    {.name = "bird1", .hooks = hooks_of<bird1>(), .points = 2, .body = "bird1sprite"},
    {.name = "person1", .hooks = hooks_of<person1>(), .points = 5,
     .prey = {W::own, 1, 0, humans}, .body = "person1sprite", .capped = true},
    {.name = "person2", .hooks = hooks_of<person2>(), .points = 10,
     .prey = {W::own, 1, 0, humans}, .body = "person2sprite", .arm = "person2hand",
     .capped = true},
    {.name = "person3", .hooks = hooks_of<person3>(), .points = 10,
     .prey = {W::own, 1, 0, humans}, .body = "person3sprite", .arm = "person3hand",
     .capped = true},
    {.name = "person4", .hooks = hooks_of<person4>(), .points = 20,
     .prey = {W::own, 1, 0, humans}, .body = "person4sprite", .arm = "person4hand",
     .capped = true},
    {.name = "satellite", .hooks = hooks_of<satellite>(), .points = 200,
     .prey = {W::own, 5, 0, &profile::satelliteeaten}, .body = "satellite"},
}};
// clang-format on

constexpr world_kind no_kind{};

}  // namespace

// The span views the static table, so it stays valid for the whole run. Moving a row changes the
// order in which the worm's head takes its contacts.
std::span<const world_kind> world_kinds() {
    return kinds;
}

const world_kind* world_kind_named(std::string_view name) {
    for (const world_kind& k : kinds)
        if (k.name == name) return &k;
    return nullptr;
}

// typeid gives the object's real class, so a subclass without a row of its own gets the empty row,
// not its parent's. During construction it would still give the base class, and
// world_entity::kind() would cache that wrong row, so kind() must not be called from a
// constructor.
const world_kind& world_kind_of(const engine::entity& e) {
    const std::type_info& t = typeid(e);
    for (const world_kind& k : kinds)
        if (*k.hooks.type == t) return k;
    return no_kind;
}

void spawn(game& g, std::string_view kind, double x, double y) {
    // A name without a row creates nothing and reports nothing, so a misspelt occupant shows only
    // as people who never appear.
    if (const world_kind* k = world_kind_named(kind)) k->hooks.make(g, x, y);
}

int count_of(game& g, std::string_view kind) {
    const world_kind* k = world_kind_named(kind);
    return k ? k->hooks.count(g) : 0;
}

// A police car adds 5 points, 2 to the kill meter and 1 to carseaten. Nothing here stops a second
// payment for the same thing; callers guard that with wreck() or touched.
void score_kill(game& g, const world_kind& k) {
    scoreadd(g, k.points);
    g.g.run.killmeter += k.prey.killmeter;
    // The standing car and the bird have no counter, and applying a null member pointer is
    // undefined, so the test must stay.
    if (k.prey.counter) g.g.saved.*k.prey.counter += 1;
}

}  // namespace borvash
