/*
 * Fills the run's field and keeps it stocked. create sets the counters and lays out the field,
 * which also arms the alarms; after that step tops up the ground crowd, the eggs and the pads,
 * while the alarm handlers send the rest and re-arm their own alarms where more is to come. Spawns
 * after the layout take their x from spawn_x, outside the nominal view, and their y from the
 * surface height or under_surface. The wave counter welle picks the ground mix and, through it,
 * the cap, and it also changes the choice of aircraft.
 */
#include "game/run/generator.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/run/player.h"
#include "game/world/effects.h"
#include "game/world/pickups.h"
#include "game/world/projectiles.h"
#include "game/world/world_kinds.h"

namespace borvash {

namespace {

constexpr double fps = 60;
constexpr double nominal_view = 800;  // spawns take the view as 800 wide from its left edge

// The ground mix by wave. A kind listed twice is twice as likely.
constexpr std::array<wave_row, 11> waves = {{
    {1, 20, {"person1"}, 1},
    {15, 20, {"person1", "person1", "person1", "person1", "person3"}, 5},
    {35, 12, {"person1", "person1", "person1", "person3", "car2"}, 5},
    {55, 0, {"person1", "person1", "person3", "car2"}, 4},
    {100, 0, {"person1", "person2", "person3", "car2"}, 4},
    {180, 0, {"person1", "person2", "person3", "car3"}, 4},
    {240, 0, {"person1", "person2", "car3", "person1", "person2", "plane2"}, 6},
    {320, 0, {"person2", "person4", "person4", "person2", "person2", "car4", "plane2"}, 7},
    {400,
     0,
     {"person2", "person4", "person4", "person2", "person2", "car4", "plane2", "panzer"},
     8},
    {500, 0, {"person2", "person4", "person4", "car4", "plane2", "panzer", "roboter"}, 7},
    {600, 0, {"person4", "person4", "car4", "plane2", "panzer", "roboter"}, 6},
}};

constexpr std::array<double, 5> eggs_by_level = {4, 5, 6, 7, 8};

// A whole number 0..n, never below 0 when a room is too small for the range.
double whole_upto(engine::random_source& r, double n) {
    return r.irandom(std::max(0.0, n));
}

}  // namespace

const wave_row& wave_for(double welle) {
    const wave_row* row = &waves.front();
    // The last row reached wins, so the table must stay in rising order: at wave 60 the rows from
    // 1, 15, 35 and 55 all match and the one from 55 is returned.
    for (const auto& w : waves)
        if (engine::ge(welle, w.from_welle)) row = &w;
    return *row;
}

double offscreen_x(engine::random_source& rng, double view_left, double room_width, double margin) {
    const double l = view_left, w = room_width, m = margin;
    const bool left_room = engine::gt(l, m);
    const bool right_room = engine::lt(l + nominal_view, w - m);
    bool left = false;
    if (left_room && right_room)
        left = rng.choose({true, false});
    else
        left = !right_room && left_room;
    // With the view at 1000 in a room 3000 wide and a margin of 48, the left side gives 48..999
    // and the right side 1800..2951.
    if (left) return m + whole_upto(rng, l - m - 1);
    // Also the fallback of a room too narrow for either side: the right margin, kept inside.
    const double x = l + nominal_view + whole_upto(rng, w - m - l - nominal_view - 1);
    return std::clamp(x, 0.0, std::max(0.0, w));
}

double eggs_for_upgrade(double eggupgrades) {
    // Rounding and clamping keep the index inside the table: level 2 gives 6 eggs, and a stored 9
    // gives 8 like level 4.
    const double level = engine::clamp(engine::round_even(eggupgrades), 0, 4);
    return eggs_by_level[static_cast<std::size_t>(level)];
}

std::span<const wave_row> wave_rows() {
    return waves;
}

double generator::spawn_x(double margin) {
    return offscreen_x(G().rng(), G().view().x, G().room_width(), margin);
}

// y somewhere in the earth: top + 0..(earth depth - bottom_gap) below the surface.
double generator::under_surface(double top, double bottom_gap) {
    const double surface = gv().run.erdheight;
    // bottom_gap has to include top, because the random part is added to it: with 500 of earth, 64
    // and 129 give 64..435, which leaves 65 free at the bottom.
    return surface + top + whole_upto(G().rng(), G().room_height() - surface - bottom_gap);
}

void generator::create() {
    globals& v = gv();
    // 1.
    welle = 1;
    minabstand = 48;
    hardness = 20;
    howmuch = 3;
    howmuch2 = 4;
    eggsmax = eggs_for_upgrade(v.saved.upgrades[ability::eggs].level);
    eggscreated = 0;
    eggsallow = 1;
    lay_out_field();
}

void generator::lay_out_field() {
    game& gm = G();
    globals& v = gv();
    auto& r = gm.rng();
    const double w = gm.room_width();
    const double surface = v.run.erdheight;
    // 2. Skeletons 64..435 below the surface.
    const double skeletons = 2 + r.irandom(1);
    for (int i = 0; i < skeletons; ++i) {
        // whole_upto includes its upper end, so twice the margin plus 1 is taken off the width: x
        // runs from 128 to w - 129. The stones and the crowd below do the same with 48 and 96.
        const double sx = 128 + whole_upto(r, w - 257);
        gm.create<skeleton>(sx, under_surface(64, 129));
    }
    // 3.
    const double stones = 3 + r.irandom(3);
    for (int i = 0; i < stones; ++i)
        gm.create<stone>(48 + whole_upto(r, w - 97), surface);
    // 4. The crowd.
    const double crowd = 15 + r.irandom(9);
    for (int i = 0; i < crowd; ++i)
        spawn(gm, "person1", 96 + whole_upto(r, w - 193), surface);
    // 5.
    alarm[bird_timer] = 5 * fps;
    alarm[aircraft_timer] = 5 * fps;
    // In this class the gadget alarms are first set here and then only by their own handlers, so a
    // gadget that is off at this point sends nothing later in the run.
    if (engine::truthy(v.saved.gadgets[gadget::ballon].active)) alarm[balloon_timer] = 5 * fps;
    if (engine::truthy(v.saved.gadgets[gadget::gem].active)) alarm[gem_timer] = 5 * fps;
    if (engine::truthy(v.saved.gadgets[gadget::material].active)) alarm[material_timer] = 5 * fps;
    // 6. The mystery gadget raises the chance of a box from 1/2 to 2/3.
    yesorno = engine::truthy(v.saved.gadgets[gadget::mystery].active) ? r.choose({0.0, 1.0, 1.0})
                                                                      : r.choose({0.0, 1.0});
    // After a draw of 0 no box comes from this alarm at all, even with the gadget, since only its
    // own handler sets it again. Otherwise the first box is due after 1800 to 1859 frames.
    if (engine::truthy(yesorno)) alarm[mystery_timer] = 30 * fps + r.irandom(59);
    // 7. Decorations along the surface.
    for (double dx = 0;;) {
        // Each step adds at least 128, so decorations keep that distance from each other and the
        // loop always gets past the room's right edge.
        dx += 128 + r.irandom(255);
        if (engine::gt(dx, w)) break;
        gm.create<deko>(dx, surface);
    }
}

// One capped kind at the cap holds back the whole batch, whatever it would bring. The check comes
// before the batch and not within it, so a kind can overshoot: 19 present under a cap of 20 still
// lets a batch of 6 through.
bool generator::room_for_batch() {
    for (const world_kind& k : world_kinds())
        if (k.capped && !engine::lt(k.hooks.count(G()), hardness)) return false;
    return true;
}

void generator::step() {
    // The development wave key: the mix and the stars follow at once.
    if (G().cfg.dev && G().input().held(engine::key::shift)) welle += 1;
    ground_batch();
    drop_eggs();
    keep_pads();
}

void generator::ground_batch() {
    if (!room_for_batch()) return;
    game& gm = G();
    auto& r = gm.rng();
    // The starting values give 3 to 6 entities, each with its own place and its own draw from the
    // mix.
    const double n = howmuch + r.floor_random(howmuch2);
    for (int i = 0; i < n; ++i) {
        const double x = spawn_x(minabstand);
        const wave_row& row = wave_for(welle);
        const auto mix = row.mix();
        const auto pick = static_cast<std::size_t>(r.floor_random(static_cast<double>(mix.size())));
        spawn(gm, mix[std::min(pick, mix.size() - 1)], x, gv().run.erdheight);
        // A row with 0 keeps the cap set before it. The cap of 12 from wave 35 therefore holds for
        // the later rows too, provided a batch was spawned between waves 35 and 54, because the
        // cap changes only here.
        if (row.hardness > 0) hardness = row.hardness;
    }
}

void generator::drop_eggs() {
    const player* head = G().first<player>();
    if (!head) return;
    // Eggs come only below two thirds of full health: with a fullhealth of 150, under 100.
    if (!engine::lt(gv().run.health, head->fullhealth / 1.5)) return;
    if (!engine::lt(eggscreated, eggsmax) || !engine::truthy(eggsallow)) return;
    // One egg is dropped per frame until three lie in the field. The next frame then shuts the
    // drop for 15 seconds, even if an egg is gone sooner.
    if (G().count<eggs>() < 3) {
        // x is drawn before the call because C++ leaves the order of arguments open, and both
        // coordinates draw from the same random source.
        const double ex = spawn_x(minabstand);
        G().create<eggs>(ex, under_surface(48, 97));
        eggscreated += 1;
    } else {
        eggsallow = 0;
        alarm[egg_timer] = 15 * fps;
    }
}

void generator::keep_pads() {
    if (!engine::truthy(gv().saved.gadgets[gadget::powerjump].active)) return;
    // The count is taken once and run up to 2, so missing pads are replaced within the same frame.
    for (int n = G().count<powerjump>(); n < 2; ++n)
        G().create<powerjump>(spawn_x(2 * minabstand), gv().run.erdheight + 20);
}

void generator::timer(int n) {
    switch (n) {
        case egg_timer:
            eggsallow = 1;
            break;
        case bird_timer:
            send_birds();
            break;
        case aircraft_timer:
            send_aircraft();
            break;
        case balloon_timer:
            send_balloon();
            break;
        case gem_timer:
            send_gem();
            break;
        case mystery_timer:
            send_mystery_box();
            break;
        case material_timer:
            send_material();
            break;
        default:
            break;
    }
}

void generator::send_birds() {
    game& gm = G();
    if (count_of(gm, "bird1") < 8) spawn(gm, "bird1", spawn_x(minabstand), gv().run.erdheight);
    // Set again even when eight birds held this one back, so the flock can refill; the wait is 120
    // to 299 frames.
    alarm[bird_timer] = 2 * fps + gm.rng().irandom(3 * fps - 1);
}

void generator::send_aircraft() {
    game& gm = G();
    auto& r = gm.rng();
    const bool late = engine::ge(welle, 175);
    // Four of a plane at most; helicopters are never held back.
    if (count_of(gm, "plane3") < 4 && count_of(gm, "plane1") < 4 && count_of(gm, "plane2") < 4) {
        const std::string_view k =
            late ? r.choose<std::string_view>({"plane2", "plane1", "helicopter1", "plane3"})
                 : r.choose<std::string_view>({"plane3", "plane1", "helicopter1"});
        spawn(gm, k, spawn_x(minabstand), gv().run.erdheight);
    }
    // The wait is 240 to 419 frames before wave 175 and 360 to 539 from then on. It is set whether
    // or not anything was sent, or the aircraft would stop for good.
    alarm[aircraft_timer] = (late ? 6 : 4) * fps + r.irandom(3 * fps - 1);
}

void generator::send_balloon() {
    if (!G().exists<ballon>()) G().create<ballon>(spawn_x(minabstand), gv().run.erdheight);
    // A balloon that is gone is replaced at the next check, up to 10 seconds later; gems and
    // materials follow the same pattern.
    alarm[balloon_timer] = 10 * fps;
}

void generator::send_gem() {
    if (!G().exists<gem>()) {
        const double gx = spawn_x(minabstand);
        G().create<gem>(gx, under_surface(32, 97));
    }
    alarm[gem_timer] = 10 * fps;
}

void generator::send_material() {
    if (!G().exists<material>()) {
        const double mx = spawn_x(minabstand);
        G().create<material>(mx, under_surface(32, 97));
    }
    alarm[material_timer] = 10 * fps;
}

void generator::send_mystery_box() {
    game& gm = G();
    auto& r = gm.rng();
    if (gm.exists<mysterybox>()) {
        // Still one in the field: look again shortly.
        alarm[mystery_timer] = 15 * fps + r.irandom(29);
        return;
    }
    const double bx = spawn_x(minabstand);
    gm.create<mysterybox>(bx, under_surface(32, 129));
    // Only the gadget brings a further box, with chance 1/2 each time.
    if (engine::truthy(gv().saved.gadgets[gadget::mystery].active) &&
        engine::truthy(r.choose({0.0, 1.0})))
        alarm[mystery_timer] = 30 * fps + r.irandom(59);
}

}  // namespace borvash
