// The worm against what it eats whole: cars and aircraft are flung when the head shoots up
// into them, crushed when it falls on them, and thrown straight up by a powerdash. Tanks and
// robots first lose their armour, one hit at a time.
#include "engine/numbers.h"
#include "game/run/control.h"
#include "game/run/player_contacts.h"
#include "game/world/aircraft.h"
#include "game/world/vehicles.h"

namespace borvash {

using engine::gt;
using engine::lt;
using engine::truthy;

namespace {

// clang-format off
constexpr prey_row car1_row        {5,  0, 0,  nullptr,                    stomp_bounce::scaled,    false};
constexpr prey_row car_row         {5,  2, 0,  &globals::carseaten,        stomp_bounce::object,    false};
constexpr prey_row car4_row        {10, 2, 0,  &globals::carseaten,        stomp_bounce::object,    false};
constexpr prey_row panzer_row      {50, 3, 0,  &globals::carseaten,        stomp_bounce::object,    false};
constexpr prey_row roboter_row     {-1, 1, 0,  &globals::robotsdestroyed,  stomp_bounce::object,    false};
constexpr prey_row plane1_row      {10, 4, 0,  &globals::airplaneseaten,   stomp_bounce::airplane,  true};
constexpr prey_row helicopter1_row {10, 2, 0,  &globals::airplaneseaten,   stomp_bounce::airplane,  true};
constexpr prey_row plane2_row      {25, 6, 0,  &globals::airplaneseaten,   stomp_bounce::airplane,  true};
constexpr prey_row plane3_row      {50, 50, 49, &globals::airplaneseaten,  stomp_bounce::passenger, true};

constexpr armour_row panzer_armour  {25, nullptr};
constexpr armour_row roboter_armour {5,  &globals::robotsdestroyed};
// clang-format on

void score_kill(player& p, const world_entity& e, const prey_row& row) {
    globals& v = p.gv();
    scoreadd(p.G(), row.points < 0 ? e.worth : row.points);
    v.killmeter += row.killmeter;
    if (row.killmeter_random > 0) v.killmeter += p.G().rng().irandom(row.killmeter_random);
    if (row.counter) v.*row.counter += 1;
}

double bounce_speed(const player& p, stomp_bounce b) {
    switch (b) {
        case stomp_bounce::scaled:
            return p.vspeed() * -p.bounceonobject;
        case stomp_bounce::object:
            return -p.bounceonobject;
        case stomp_bounce::airplane:
            return -p.bounceairplane;
        case stomp_bounce::passenger:
            return passenger_bounce;
    }
    return -p.bounceonobject;
}

void ground_contact(player& p, ground_vehicle& e, const prey_row& row, int wreck_image,
                    double frame = -1) {
    prey_contact(p, e, row, {wreck_image, frame, ground_vehicle::removal_timer});
}

void air_contact(player& p, aircraft& e, const prey_row& row, int wreck_image) {
    prey_contact(p, e, row, {wreck_image, -1, aircraft::removal_timer});
}

void walker_contact(player& p, walker& e, const prey_row& finished, const armour_row& armour,
                    int wreck_image) {
    if (!gt(e.live, 0)) {
        ground_contact(p, e, finished, wreck_image);
        return;
    }
    // The armour timer field, not the timer handler of the kind.
    double& protect = e.world_entity::timer;
    // Still protected from the hit just before.
    if (gt(protect, 0)) return;
    const double dir = upward_direction(p);
    if (truthy(p.poweron)) {
        protect = armour_power_protect;
    } else {
        // Thrown back up, whichever side the head came from.
        p.set_vspeed(-p.bounceonobject);
        protect = armour_bounce_protect;
    }
    e.motion_set(dir, armour_hit_speed);
    e.live -= 1;
    scoreadd(p.G(), armour.hit_points);
    if (armour.hit_counter) p.gv().*armour.hit_counter += 1;
}

}  // namespace

void prey_contact(player& p, world_entity& e, const prey_row& row, const wreck_look& wreck) {
    engine::random_source& r = p.G().rng();
    // A wreck waiting for its removal has been scored already; flinging it again would
    // count it twice.
    const bool fresh = !truthy(e.touched) && !truthy(e.destroyed);
    if (truthy(p.poweron)) {
        if (!fresh) return;
        e.motion_set(upward_direction(p), 6 + r.random(p.hitstrength));
        e.touched = 1;
        score_kill(p, e, row);
        return;
    }
    if (fresh && gt(p.speed(), p.minspeed) && lt(p.vspeed(), p.minspeed) &&
        !truthy(p.erdetouched)) {
        e.motion_set(fling_direction(p), p.speed() + r.random(p.hitstrength));
        e.touched = 1;
        score_kill(p, e, row);
    }
    // A fling above has set touched, so one contact never does both.
    const bool stompable = !truthy(e.touched) && (row.aircraft || !truthy(e.destroyed));
    if (!gt(p.vspeed(), p.minspeed) || !stompable) return;
    p.set_vspeed(bounce_speed(p, row.bounce));
    if (wreck.image >= 0) e.sprite_index = wreck.image;
    if (wreck.frame >= 0) e.image_index = wreck.frame;
    if (!truthy(e.destroyed)) {
        e.alarm[wreck.removal_timer] = wreck_frames;
        e.destroyed = 1;
        score_kill(p, e, row);
    }
    if (row.aircraft) e.touched = 1;
}

void worm_contact(player& p, car1& e) {
    ground_contact(p, e, car1_row, -1, 1);
}
void worm_contact(player& p, car2& e) {
    ground_contact(p, e, car_row, p.G().pictures["car2spritedestroyed"]);
}
void worm_contact(player& p, car3& e) {
    ground_contact(p, e, car_row, p.G().pictures["car3spritedestroyed"]);
}
void worm_contact(player& p, car4& e) {
    ground_contact(p, e, car4_row, p.G().pictures["car4spritedestroyed"]);
}
void worm_contact(player& p, panzer& e) {
    walker_contact(p, e, panzer_row, panzer_armour, p.G().pictures["panzerdestroyed"]);
}
void worm_contact(player& p, roboter& e) {
    walker_contact(p, e, roboter_row, roboter_armour, p.G().pictures["roboterdestroyed"]);
}
void worm_contact(player& p, plane1& e) {
    air_contact(p, e, plane1_row, p.G().pictures["plane1spritedestroyed"]);
}
void worm_contact(player& p, helicopter1& e) {
    air_contact(p, e, helicopter1_row, p.G().pictures["helicopter1spritedestroyed"]);
}
void worm_contact(player& p, plane2& e) {
    air_contact(p, e, plane2_row, p.G().pictures["plane2spritedestroyed"]);
}
void worm_contact(player& p, plane3& e) {
    air_contact(p, e, plane3_row, p.G().pictures["plane3spritedestroyed"]);
}

}  // namespace borvash
