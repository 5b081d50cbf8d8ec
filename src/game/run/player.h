#pragma once
// The worm head. It swims through the earth under the player's keys, bursts out with the speed
// it gathered, flies ballistically while the player can only turn it, and dives back in. It
// builds and owns the body chain, opens its mouth near prey, keeps the shield charged and holds
// the run's health. After the end of the run has begun it only falls, bounces and rolls.
#include <vector>

#include "engine/entity.h"
#include "game/core/actor.h"

namespace borvash {

class player : public actor {
  public:
    // --- movement in the earth
    double rotationspeed = 4;  // degrees a frame
    double maxspeed = 6;       // by the move upgrade
    double acc = 0.25;
    double minspeed = 0.5;  // the worm never swims slower
    double slowdown = 0.2;

    // --- movement in the air
    double absolutespeed = 12;         // air top speed; a power-jump pad raises it for one jump
    double currentabsolutespeed = 12;  // what absolutespeed returns to in the earth
    double grav = 0.2;                 // gravity in the low air
    double powerdown = 1.5;            // gravity while a powerdash is on
    double extra = 1.5;                // break-out speed factor, by the jump upgrade
    double extrarotation = 1.2;        // turning in the air
    double extrajump = 0;              // 1 while in the earth: the next air frame breaks out
    double erdetouched = 0;            // 1 while the head is in the earth

    // --- what the head does to what it hits
    double hitstrength = 2, hitdir = 25, bounceonobject = 8, bounceairplane = 10;

    // --- dirt sprays (a stone makes them wilder for the rest of the run)
    double dirtstrength = -1, dirtdir = 20, dirtamount = 10, abweichung = 10;

    // --- powerdash: a double press in the air
    double powerallow = 0, poweron = 0;
    int powermask = -1;       // collision shape of the power landing, by the power upgrade
    double powercreate = 16;  // half width of the landing's dirt spray

    // --- earthquake: a double press in the earth
    double earthallow = 0;
    double earthquakeamount = 2;  // left in this run

    // --- health and damage
    double fullhealth = 100;
    double pistolebulletdamage = 2.5, shotgunbulletdamage = 1.5, machinegubulletdamage = 0.3,
           bombdamage = 10, panzerdamage = 6;

    // --- shield gadget: present, charged, frames until it recharges
    double shield = 0, shieldup = 0, shieldcooldown = 0;

    // --- shooting: ammunition, reload frames, ready
    double shootmax = 0, shoottimer = 0, shootallow = 0;

    // --- looks
    double mouth = 0;                     // 1 while open
    double mouthdis = 65;                 // gap to prey at which it opens
    double head = 0, body = 0, tail = 0;  // skin indices of the three parts
    double bodyamount = 5;                // segments, the tail included
    double secondspriteindex = 0, secondspritespeed = 0.1, secondspritemax = 15;  // alien eyes
    double head_anim = 0;    // frames advanced within the head's current frame range
    bool head_open = false;  // the head shows its open (or running) frame range
    double wing_frame = 0;

    // The chain, first segment first; the last one is the tail.
    std::vector<engine::handle> segments;

    // The head's timers.
    static constexpr int powerdash_timer = 0, landing_timer = 1, earthquake_timer = 2,
                         reload_timer = 3, mouth_timer = 4;

    void create() override;
    void step() override;
    void timer(int n) override;
    void draw() override;

    // The tuning values of the upgrades and gadgets in the profile (what creation sets).
    void apply_tuning();
    // Frame of the head image the current looks show.
    double head_frame() const;
    // The collision shape outside of a power landing.
    int small_mask() const;

    // --- contacts and weapons
    // Declares the head's side of every contact (player_contacts*.cpp).
    void register_contacts();
    // The head's side of touching a T; one overload per kind in player_contacts.h.
    template <class T>
    void contact(T& other);
    // Held X or the on-screen shoot key fires (weapons.cpp).
    void shoot_key();
    // The rockets gadget's launcher on the given segment (weapons.cpp).
    void attach_launcher(engine::handle segment);

  private:
    void build_chain();
    void earth_test();
    void in_earth();
    void in_air();
    void break_out();
    void power_landing();
    void steer(double step);
    void earthquake_press();
    void powerdash_press();
    void after_death();
    void keep_in_room();
    void update_mouth();
    void update_shield();
    void update_health();
    void update_looks();
    void create_satellites();
    // Takes the power-jump pad the head lies on, if any.
    bool over_powerjump();
    void spray_dirt(int count, double x_from, double x_span, double dir_from, double dir_span,
                    double speed_base, double speed_random);
};

// Tuning by upgrade level 0..4.
inline constexpr int upgrade_levels = 5;
inline constexpr double maxspeed_by_move[upgrade_levels] = {6, 6.5, 7, 7.5, 8};
inline constexpr double extra_by_jump[upgrade_levels] = {1.5, 1.6, 1.7, 1.8, 2};
// By the larger of the jump and move upgrades: strong worms turn more slowly in the air.
inline constexpr double extrarotation_by_level[upgrade_levels] = {1.2, 1.1, 1.05, 0.85, 0.75};
inline constexpr double wings_extrarotation = 0.4;
inline constexpr double powercreate_by_power[upgrade_levels] = {16, 30, 40, 50, 64};
inline constexpr double earthquakes_by_level[upgrade_levels] = {2, 5, 9, 14, 20};
inline constexpr double fullhealth_by_level[upgrade_levels] = {100, 110, 130, 160, 200};

struct shoot_level {
    double shootmax;    // ammunition
    double shoottimer;  // reload frames
};
inline constexpr shoot_level shoot_by_level[upgrade_levels] = {
    {0, 0}, {25, 5 * 60}, {50, 3 * 60}, {100, 1.75 * 60}, {200, 0.75 * 60}};

inline constexpr double shield_recharge_frames = 30 * 60;
// An electro bomb's field: reach from the head's box and the health it takes a frame.
inline constexpr double electro_reach = 80, electro_drain = 0.25;
inline constexpr double double_press_window = 60 / 4.0;  // frames
// The head is in the earth once it is this far below the surface line.
inline constexpr double earth_margin = 16;

// An upgrade level of the profile as a table index (odd save values are kept in range).
int upgrade_index(double level);

}  // namespace borvash
