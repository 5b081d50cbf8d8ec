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

void score_worm_kill(player& p, const world_kind& k) {
    score_kill(p.G(), k);
    if (k.prey.killmeter_random > 0)
        p.gv().run.killmeter += p.G().rng().irandom(k.prey.killmeter_random);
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

wreck_look wreck_of(const world_entity& e, int removal_timer) {
    const world_kind& k = e.kind();
    return {e.picture(k.wreck), k.wreck_frame, removal_timer};
}

void walker_contact(player& p, walker& e) {
    const world_kind& k = e.kind();
    if (!gt(e.live, 0)) {
        prey_contact(p, e, k, wreck_of(e, ground_vehicle::removal_timer));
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
    scoreadd(p.G(), k.armour.hit_points);
    if (k.armour.hit_counter) p.gv().saved.*k.armour.hit_counter += 1;
}

}  // namespace

void prey_contact(player& p, world_entity& e, const world_kind& k, const wreck_look& wreck) {
    engine::random_source& r = p.G().rng();
    // A wreck waiting for its removal has been scored already; flinging it again would
    // count it twice.
    const bool fresh = !truthy(e.touched) && !truthy(e.destroyed);
    if (truthy(p.poweron)) {
        if (!fresh) return;
        e.motion_set(upward_direction(p), 6 + r.random(p.hitstrength));
        e.touched = 1;
        score_worm_kill(p, k);
        return;
    }
    if (fresh && gt(p.speed(), p.minspeed) && lt(p.vspeed(), p.minspeed) &&
        !truthy(p.erdetouched)) {
        e.motion_set(fling_direction(p), p.speed() + r.random(p.hitstrength));
        e.touched = 1;
        score_worm_kill(p, k);
    }
    // A fling above has set touched, so one contact never does both.
    const bool aircraft = k.prey.contact == worm_meets::aircraft;
    const bool stompable = !truthy(e.touched) && (aircraft || !truthy(e.destroyed));
    if (!gt(p.vspeed(), p.minspeed) || !stompable) return;
    p.set_vspeed(bounce_speed(p, k.prey.bounce));
    if (wreck.image >= 0) e.sprite_index = wreck.image;
    if (wreck.frame >= 0) e.image_index = wreck.frame;
    if (!truthy(e.destroyed)) {
        e.alarm[wreck.removal_timer] = wreck_frames;
        e.destroyed = 1;
        score_worm_kill(p, k);
    }
    if (aircraft) e.touched = 1;
}

void worm_contact(player& p, world_entity& e) {
    switch (e.kind().prey.contact) {
        case worm_meets::ground:
            prey_contact(p, e, e.kind(), wreck_of(e, ground_vehicle::removal_timer));
            break;
        case worm_meets::walker:
            walker_contact(p, static_cast<walker&>(e));
            break;
        case worm_meets::aircraft:
            prey_contact(p, e, e.kind(), wreck_of(e, aircraft::removal_timer));
            break;
        case worm_meets::own:
            break;
    }
}

}  // namespace borvash
