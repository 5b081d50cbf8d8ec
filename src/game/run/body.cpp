/*
 * Keeps the worm's segments strung out behind the head and picks the skins and leg pictures they
 * use. At the start of a frame a segment trails its target, unless the worm died without the head
 * having touched the earth, in which case it flies off on its own. Following reads the target's
 * present position, so the spacing holds only when the segment in front is placed first.
 */
#include "game/run/body.h"

#include <algorithm>
#include <cmath>

#include "art/images/worm_images.h"
#include "engine/numbers.h"
#include "game/run/player.h"
#include "game/world/effects_api.h"

namespace borvash {

using engine::truthy;

namespace {

constexpr double body_depth = 0;
constexpr double flung_depth = -2;  // a scattered worm flies in front of the scene
constexpr int spider_skin = 20, borvash_skin = 26;

// A draw of the mix itself becomes skin 0, so a mixed worm cannot pick the mix again.
int random_skin(engine::random_source& rng) {
    const int s = static_cast<int>(rng.irandom(art::skin_count - 1));
    return s == art::mix_skin ? 0 : s;
}

}  // namespace

// Rounds to the nearest index, so 4.6 gives 5; a non-finite or out-of-range design becomes 0
// before it can index the skin table.
skin_choice choose_skins(double design, engine::random_source& rng) {
    int d = engine::finite(design) ? static_cast<int>(std::floor(design + 0.5)) : 0;
    if (d < 0 || d >= art::skin_count) d = 0;
    if (d != art::mix_skin) return {d, d, d};
    skin_choice c;
    c.head = random_skin(rng);
    c.body = random_skin(rng);
    c.tail = c.body;
    return c;
}

int legs_image(const game& g, int body_skin) {
    if (body_skin < 0 || body_skin >= art::skin_count) return -1;
    const art::skin_info& s = art::skins()[static_cast<std::size_t>(body_skin)];
    if (!s.legs) return -1;
    return g.image(art::worm_image_name(s.body_key, "legs"));
}

void body::create() {
    depth = body_depth;
    image_speed = 0;
    changed = 0;
    rotadd = 0;
    indexspd = 0;
    if (const player* h = G().first<player>()) {
        const int b = static_cast<int>(h->body);
        if (b == spider_skin) index = G().rng().irandom(3);
        if (b == borvash_skin) index = G().rng().irandom(5);
    }
    // The picture is given right after creation; its variant is picked a frame later.
    alarm[0] = 1;
}

void body::timer(int n) {
    if (n != 0) return;
    engine::random_source& r = G().rng();
    image_index = r.irandom(std::max(0, image_number() - 1));
    image_yscale = r.choose({1.0, -1.0});
}

void body::begin_step() {
    const player* h = G().first<player>();
    if (!h) return;
    if (!gv().run.death || truthy(h->erdetouched))
        follow(*h);
    else
        fling(*h);
    if (truthy(h->erdetouched)) walk(*h);
}

void body::follow(const player& head) {
    const engine::entity* t = G().find(target);
    if (!t) return;
    const double dir = engine::point_direction(t->x, t->y, x, y);
    set_direction(dir);
    image_angle = dir + art::segment_angle_turn;
    // The head moves on by its speed later this frame; the first segment makes up for it.
    const double s = first ? bodyabstand - head.speed() : bodyabstand;
    // With spacing 20 and a target at (100, 100), a segment at (130, 100) has dir 0 and lands on
    // (120, 100); the first one behind a head at speed 6 lands on (114, 100).
    x = t->x + engine::lengthdir_x(s, dir);
    y = t->y + engine::lengthdir_y(s, dir);
}

void body::fling(const player& head) {
    depth = flung_depth;
    if (!truthy(changed)) {
        engine::random_source& r = G().rng();
        gravity = 0.2;
        gravity_direction = 270;
        set_speed(head.speed() - 2 + r.irandom(3));
        set_direction(head.direction() - 45 + r.irandom(89));
        rotadd = -4 + r.irandom(7);
        changed = 1;
        bloodcreate(G(), x, y);
    }
    const double surface = gv().run.erdheight;
    if (y > surface) {
        // Landing with a vspeed of 10 rebounds at -3. At a speed of 0.5 or less the segment stops
        // and loses its gravity, so it is not pulled under again.
        if (std::fabs(speed()) > 0.5) {
            set_vspeed(vspeed() * -0.3);
            set_hspeed(hspeed() * 0.3);
        } else {
            set_speed(0);
            gravity = 0;
        }
        y = surface;
    }
    if (speed() != 0) image_angle += rotadd;
}

void body::walk(const player& head) {
    const int b = static_cast<int>(head.body);
    if (b != spider_skin && b != borvash_skin) return;
    // The 0.5 cap takes over from about 71% of maxspeed; a maxspeed of 0 stops the legs instead of
    // dividing.
    indexspd = head.maxspeed > 0 ? std::min(head.speed() / head.maxspeed * 0.7, 0.5) : 0;
    const double last = b == spider_skin ? 4 : 5;
    // Tested before the step, so index can reach last + 0.5, which draw() floors to last: the
    // spider shows frames 0 to 4.
    if (index > last)
        index = 0;
    else
        index += indexspd;
}

void body::draw() {
    engine::painter& p = G().draw();
    if (const player* h = G().first<player>()) {
        const int legs = legs_image(G(), static_cast<int>(h->body));
        if (legs >= 0)
            p.sprite_ext(legs, std::floor(index), x, y, 1, image_yscale, image_angle,
                         platform::c_white, 1);
    }
    if (sprite_index >= 0)
        p.sprite_ext(sprite_index, image_index, x, y, 1, image_yscale, image_angle,
                     platform::c_white, 1);
}

}  // namespace borvash
