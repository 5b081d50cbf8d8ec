/*
 * Ending a shot is what makes its blast: step() removes the playerbullet at the limits of its
 * flight, destroyed() then creates the bulletkill, and that one's alarm removes it again.
 */
#include "game/world/shots.h"

#include <string>

#include "game/run/player.h"
#include "game/world/effects.h"

namespace borvash {

namespace {
// Where the nominal 800 wide view, grown by 64 on each side, still shows a burst.
constexpr double view_margin = 64, nominal_view_w = 800;
}  // namespace

// --- playerbullet

void playerbullet::create() {
    sprite_index = G().image("spr_playerbullet");
    image_speed = 0;
    depth = shot_depth;
}

void playerbullet::step() {
    const double w = sprite_width();
    const double rw = G().room_width();
    if (x < w || y < -w || x > rw + w || y > gv().run.erdheight) remove();
}

void playerbullet::destroyed() {
    const double w = sprite_width();
    // Shots that end beyond the room's sides or top leave nothing; y has no lower bound here, so
    // hits on the ground line still count.
    if (!(x > w / 2 && y > -w / 2 && x < G().room_width() + w / 2)) return;
    const double left = G().view().x;
    if (x > left - view_margin && x < left + nominal_view_w + view_margin)
        G().create<bulletexplosion>(x, y);
    G().create<bulletkill>(x, y);
}

// --- bulletkill

int bulletkill::mask_for_level(const game& g, double shootupgrade) {
    // Level 3 gives spr_mask_worm2; level 1 or less takes the small mask.
    const int level = upgrade_index(shootupgrade);
    if (level <= 1) return g.image("spr_mask_worm_small");
    return g.image("spr_mask_worm" + std::to_string(level - 1));
}

int bulletkill::rocket_mask(const game& g) {
    return g.image("spr_mask_worm3");
}

void bulletkill::create() {
    mask_index = mask_for_level(G(), gv().saved.upgrades[ability::shoot].level);
    alarm[0] = life_frames;
}

void bulletkill::timer(int n) {
    if (n == 0) remove();
}

}  // namespace borvash
