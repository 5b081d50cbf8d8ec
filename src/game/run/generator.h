#pragma once
// The run's spawner. At its creation it lays out the field (decorations, skeletons, stones, a
// crowd); then every frame it tops up the ground population from a mix that grows harder with
// the wave counter, drops eggs when the worm is low on health and keeps the power-jump pads;
// on timers it sends birds, aircraft and the gadgets' balloons, gems, materials and boxes.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/random.h"
#include "game/core/actor.h"

namespace borvash {

// One row of the ground mix: from which wave on, the cap it sets (0: leaves it) and the kinds
// of the world table by name, each listing equally likely.
struct wave_row {
    double from_welle;
    double hardness;
    std::array<std::string_view, 8> kinds;
    std::size_t count;
    std::span<const std::string_view> mix() const { return {kinds.data(), count}; }
};

// Every row of the ground mix, by wave.
std::span<const wave_row> wave_rows();

// The row in force at a wave (waves below 1 read the first row).
const wave_row& wave_for(double welle);

// An x outside the nominal 800-wide view at left edge `view_left`, keeping `margin` from the
// room's edges: either side when both have room, else the side that has.
double offscreen_x(engine::random_source& rng, double view_left, double room_width, double margin);

// Eggs a run may drop by the egg upgrade level 0..4.
double eggs_for_upgrade(double eggupgrades);

class generator : public actor {
  public:
    double welle = 1;        // wave: +1 per scoring event
    double minabstand = 48;  // kept from the room's left and right edges
    double hardness = 20;    // cap of the counted ground kinds
    double howmuch = 3;      // least entities in a ground batch
    double howmuch2 = 4;     // a batch adds 0..howmuch2-1
    double eggsmax = 4;      // eggs this run may drop
    double eggscreated = 0;  // eggs dropped so far
    double eggsallow = 1;    // 0 during the pause after three eggs lay in the field
    double yesorno = 0;      // 1: a mystery box is scheduled

    static constexpr int egg_timer = 0, bird_timer = 1, aircraft_timer = 2, balloon_timer = 3,
                         gem_timer = 4, mystery_timer = 5, material_timer = 6;

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override {}

    // The off-screen x for the current view.
    double spawn_x(double margin);
    // Whether every capped kind of the world table is below the cap.
    bool room_for_batch();

  private:
    void lay_out_field();
    void ground_batch();
    void drop_eggs();
    void keep_pads();
    void send_birds();
    void send_aircraft();
    void send_balloon();
    void send_gem();
    void send_material();
    void send_mystery_box();
    double under_surface(double top, double bottom_gap);
};

}  // namespace borvash
