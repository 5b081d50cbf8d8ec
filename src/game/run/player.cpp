/*
 * Sets up the worm from the saved profile and runs the head's frame: keys, movement, upkeep, then
 * looks. apply_tuning() turns upgrade levels into numbers, build_chain() hangs the segments behind
 * the head, and step() picks the earth, air or dead branch. Timers end the short states that the
 * abilities start. The head's picture follows from mouth, head_open and head_anim, which step()
 * updates and draw() only reads.
 */
#include "game/run/player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/images/worm_images.h"
#include "engine/numbers.h"
#include "game/run/body.h"

namespace borvash {

using engine::truthy;

namespace {
constexpr double head_depth = -1;
}

// Rounds half up and then clamps: 2.5 gives 3, 7 gives 4, -1 gives 0. NaN and infinity give 0, and
// clamping before the cast keeps huge values from overflowing the int.
int upgrade_index(double level) {
    if (!engine::finite(level)) return 0;
    return static_cast<int>(std::clamp(std::floor(level + 0.5), 0.0, upgrade_levels - 1.0));
}

void player::apply_tuning() {
    const globals& v = gv();
    const int move = upgrade_index(v.saved.upgrades[ability::move].level);
    const int jump = upgrade_index(v.saved.upgrades[ability::jump].level);
    const int power = upgrade_index(v.saved.upgrades[ability::power].level);

    maxspeed = maxspeed_by_move[move];
    extra = extra_by_jump[jump];
    // With jump at 3 and move at 1 the larger level, 3, gives 0.85; active wings raise that to
    // 1.25.
    extrarotation = extrarotation_by_level[std::max(jump, move)];
    if (truthy(v.saved.gadgets[gadget::wings].active)) extrarotation += wings_extrarotation;
    powermask = G().image("spr_mask_power" + std::to_string(power + 1));
    powercreate = powercreate_by_power[power];
    earthquakeamount =
        earthquakes_by_level[upgrade_index(v.saved.upgrades[ability::earthquake].level)];
    fullhealth = fullhealth_by_level[upgrade_index(v.saved.upgrades[ability::health].level)];

    // The shield starts charged with a full cooldown of 1800 frames. update_shield() counts it
    // down only while shieldup is 0, so the wait starts once a hit has used the charge.
    if (truthy(v.saved.gadgets[gadget::shield].active)) {
        shield = 1;
        shieldup = 1;
        shieldcooldown = shield_recharge_frames;
    } else {
        shield = shieldup = shieldcooldown = 0;
    }

    const int shoot = upgrade_index(v.saved.upgrades[ability::shoot].level);
    shootmax = shoot_by_level[shoot].shootmax;
    shoottimer = shoot_by_level[shoot].shoottimer;
    shootallow = 0;
    // Reloaded from the second frame on.
    if (shoot > 0) alarm[reload_timer] = 1;

    // Five segments at health level 0 and nine at level 4, tail included.
    bodyamount = 5 + upgrade_index(v.saved.upgrades[ability::health].level);
}

int player::small_mask() const {
    return G().image("spr_mask_worm_small");
}

// The order matters: apply_tuning() sets the fullhealth and bodyamount used below, and the skins
// must be chosen before build_chain() reads them.
void player::create() {
    depth = head_depth;
    gravity = 0;
    gravity_direction = 270;
    image_speed = 0;  // the head keeps its own frame counter within the skin's frame ranges
    apply_tuning();

    globals& v = gv();
    v.run.killmeter = 0;
    v.run.helthperunit = 0.1;
    v.run.health = fullhealth;

    const skin_choice s = choose_skins(v.saved.design, G().rng());
    head = s.head;
    body = s.body;
    tail = s.tail;

    mask_index = small_mask();
    build_chain();
    register_contacts();
    sprite_index = G().image(art::worm_image_name(art::skins()[s.head].head_key, "head"));
    image_index = head_frame();
}

// Links each segment to the one in front, the first to the head itself. They start half a head
// width apart to the left: for a width of 40, at x - 20, x - 40 and so on. Without a head image
// the width is 0 and all start at x.
void player::build_chain() {
    const auto& skins = art::skins();
    const int head_image =
        G().image(art::worm_image_name(skins[static_cast<int>(head)].head_key, "head"));
    const double w = head_image >= 0 ? G().images()[head_image].width : 0;
    const auto& body_skin = skins[static_cast<int>(body)];
    const auto& tail_skin = skins[static_cast<int>(tail)];

    segments.clear();
    engine::handle in_front = id();
    const int n = static_cast<int>(bodyamount);
    for (int i = 0; i < n; ++i) {
        // The type needs its namespace because the member body, a skin index, hides the class name
        // here.
        borvash::body& seg = G().create<borvash::body>(x - (i + 1) * w / 2, y);
        seg.target = in_front;
        seg.first = i == 0;
        // The rockets gadget's launcher rides on segment 1.
        if (i == 1 && truthy(gv().saved.gadgets[gadget::rockets].active)) attach_launcher(seg.id());
        // With the five or more segments that apply_tuning() sets, segment 1 is never the tail, so
        // the launcher always gets a body segment.
        const bool is_tail = i == n - 1;
        if (is_tail) {
            seg.sprite_index = G().image(art::worm_image_name(tail_skin.tail_key, "tail"));
            seg.bodyabstand = tail_skin.tail_spacing;
        } else {
            seg.sprite_index = G().image(art::worm_image_name(body_skin.body_key, "body"));
            seg.bodyabstand = body_skin.body_spacing;
        }
        segments.push_back(seg.id());
        in_front = seg.id();
    }
}

// Steering, mouth and shield stop with death, while the room limits, health and looks are still
// updated.
void player::step() {
    shoot_key();  // keys come before the head's update of the frame
    const bool alive = !gv().run.death;
    if (alive) {
        earth_test();
        if (truthy(erdetouched))
            in_earth();
        else
            in_air();
        image_angle = direction();
        update_mouth();
        if (truthy(shield)) update_shield();
    } else {
        after_death();
        // The dead worm rolls along the ground.
        if (std::fabs(speed()) > 0.1) image_angle -= hspeed();
    }
    keep_in_room();
    update_health();
    update_looks();
}

// A double press counts only while powerallow or earthallow is 1, and these timers close that
// window. The landing timer also puts back the normal collision shape after a power landing.
void player::timer(int n) {
    switch (n) {
        case powerdash_timer:
            powerallow = 0;
            break;
        case landing_timer:
            mask_index = small_mask();
            poweron = 0;
            break;
        case earthquake_timer:
            earthallow = 0;
            break;
        case reload_timer:
            shootallow = 1;
            break;
        case mouth_timer:
            mouth = 0;
            break;
        default:
            break;
    }
}

// Skins without animation show the first frame of the open or closed range. Others loop within the
// range: first 4, count 3 and head_anim 7.5 give 4 + 7 mod 3 = 5. A count of 0 is raised to 1, as
// fmod by 0 would give NaN.
double player::head_frame() const {
    const auto& sk = art::skins()[static_cast<std::size_t>(head)];
    if (sk.head_image_speed == 0)
        return truthy(mouth) ? sk.head_frames_open_first : sk.head_frames_closed_first;
    const int first = head_open ? sk.head_frames_open_first : sk.head_frames_closed_first;
    const int count =
        std::max(1, head_open ? sk.head_frames_open_count : sk.head_frames_closed_count);
    return first + std::fmod(std::floor(head_anim), count);
}

void player::update_looks() {
    const auto& sk = art::skins()[static_cast<std::size_t>(head)];
    const bool alive = !gv().run.death;
    const int h = static_cast<int>(head);
    if (alive) {
        // The chainsaw runs while out of the earth; every other head opens with its mouth.
        head_open = h == 24 ? y < gv().run.erdheight + earth_margin : truthy(mouth);
        head_anim += sk.head_image_speed;
    } else if (h != 24) {
        // After death head_open keeps its last value, and skin 24 also stops on its current frame.
        head_anim += sk.head_image_speed;
    }
    if (h == 21) {
        // Climbs by 0.1 a frame while below 16, then starts again at 0, so one round takes about
        // 160 frames.
        if (secondspriteindex < secondspritemax + 1)
            secondspriteindex += secondspritespeed;
        else
            secondspriteindex = 0;
    }
    // Out of the earth the wings change picture every fourth frame; touching earth resets them to
    // the first.
    if (truthy(gv().saved.gadgets[gadget::wings].active) && !truthy(erdetouched))
        wing_frame += 0.25;
    else
        wing_frame = 0;
    image_index = head_frame();
}

// Later sprites cover earlier ones: wings lie behind the head, and the eyes of skin 21 on top. An
// image index below 0 means there is no picture, and that part is skipped.
void player::draw() {
    engine::painter& p = G().draw();
    if (truthy(gv().saved.gadgets[gadget::wings].active)) {
        const int wings = G().image("spr_wings");
        if (wings >= 0)
            p.sprite_ext(wings, std::floor(wing_frame), x, y, 1, 1, image_angle, platform::c_white,
                         1);
    }
    if (sprite_index >= 0)
        p.sprite_ext(sprite_index, head_frame(), x, y, 1, 1, image_angle, platform::c_white, 1);
    if (static_cast<int>(head) == 21) {
        const int eyes = G().image("spr_alien_eyes");
        if (eyes >= 0)
            p.sprite_ext(eyes, std::floor(secondspriteindex), x, y, 1, 1, image_angle,
                         platform::c_white, 1);
    }
}

}  // namespace borvash
