/*
 * Steers a worm by the arrow keys, adds a segment when it eats food or gold, and ends the game
 * through snake_control when it leaves the view, meets an enemy or runs into its own body. The
 * segments form a chain: a segment stores the id of the one before it and is pulled after it in
 * begin_step, while the head's t holds the id of the last one. The head also keeps the part
 * images, which segments look up when they become the tail or stop being it.
 */
#include <algorithm>
#include <cmath>

#include "art/images/worm_images.h"
#include "engine/input.h"
#include "engine/numbers.h"
#include "game/minigames/snake/snake.h"

namespace borvash {

namespace {

constexpr int tazer_skin = 18, spider_skin = 20, alien_skin = 21, chainsaw_skin = 24;
constexpr double mouth_reach = 65;
constexpr double eye_frames = 16;

const art::skin_info& skin_of(int s) {
    // Clamping sends a number outside the table to its nearest end, so -3 reads skin 0.
    return art::skins()[static_cast<std::size_t>(std::clamp(s, 0, skin_count - 1))];
}

// The worm's own pictures of a skin part; a part a skin lacks falls back to its body.
int part_image(const game& g, int skin, std::string_view part) {
    const art::skin_info& s = skin_of(skin);
    std::string_view key = part == "head" ? s.head_key : part == "tail" ? s.tail_key : s.body_key;
    int img = key.empty() ? -1 : g.image(art::worm_image_name(key, part));
    // The result is still -1 when the body picture is missing too.
    if (img < 0 && !s.body_key.empty()) img = g.image(art::worm_image_name(s.body_key, "body"));
    return img;
}

// Gap between two boxes (0 when they overlap).
double box_gap(const engine::rect& a, const engine::rect& b) {
    // At most one of the two differences is positive on an axis. Boxes 30 apart sideways and 40
    // apart in height give hypot(30, 40) = 50, which is under mouth_reach and opens the mouth.
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

snake_control* control_of(game& g) {
    return g.first<snake_control>();
}

}  // namespace

void snake_head::create() {
    game& gm = G();
    depth = -10;
    movespeed = 2;
    turnspeed = 4;
    firstbody = 1;
    t = 0;
    set_direction(0);
    const snake_skins s = snake_skin_choice(gv().saved.design, gm.rng());
    head = s.head, body = s.body, tail = s.tail;
    head_image = part_image(gm, head, "head");
    body_image = part_image(gm, body, "body");
    tail_image = part_image(gm, tail, "tail");
    const art::skin_info& b = skin_of(body);
    // Stays -1 for other bodies; the segments test for that before they animate or draw legs.
    legs_image =
        b.legs && body == spider_skin ? gm.image(art::worm_image_name(b.body_key, "legs")) : -1;
    sprite_index = head_image;
    // The other heads get no animation speed because mouth() picks their frame.
    image_speed = head == tazer_skin ? 0.75 : 0;
    image_index = 0;
    on_collision(&snake_head::eat_food);
    on_collision(&snake_head::eat_gold);
    on_collision(&snake_head::hit_enemy);
    on_collision(&snake_head::hit_body);
}

bool snake_head::outside_view() const {
    const auto& v = G().view();
    // Half the image size is added beyond the edges, so reaching an edge does not end the game
    // yet. The sides follow the view, while top and bottom are fixed at 0 and 480.
    const double hw = sprite_width() / 2, hh = sprite_height() / 2;
    return engine::lt(x, v.x - hw) || engine::gt(x, v.x + v.w + hw) || engine::lt(y, -hh) ||
           engine::gt(y, 480 + hh);
}

void snake_head::step() {
    game& gm = G();
    const auto& in = gm.input();
    double dir = direction();
    if (in.held(engine::key::left)) dir += turnspeed;
    if (in.held(engine::key::right)) dir -= turnspeed;
    set_direction(engine::wrap_angle(dir));
    set_speed(movespeed);
    image_angle = direction();
    mouth();
    if (head == alien_skin) {
        // At 0.1 a step one picture of the eyes lasts about ten steps, since draw() rounds the
        // count down.
        eye_frame += 0.1;
        if (eye_frame > eye_frames) eye_frame = 0;
    }
    if (outside_view())
        if (snake_control* c = control_of(gm)) c->end_game();
}

void snake_head::mouth() {
    if (head == tazer_skin) return;  // its head runs its own cycle
    game& gm = G();
    engine::rect me;
    if (!bbox(me)) return;
    bool open = false;
    auto near = [&](const engine::entity& e) {
        engine::rect r;
        if (e.bbox(r) && box_gap(me, r) < mouth_reach) open = true;
    };
    gm.each<snake_food>(near);
    // A chainsaw head stays shut near gold, though it still eats it.
    if (head != chainsaw_skin) gm.each<snake_gold>(near);
    const art::skin_info& s = skin_of(head);
    image_index = open ? s.head_frames_open_first : s.head_frames_closed_first;
}

void snake_head::draw() {
    game& gm = G();
    auto& d = gm.draw();
    d.sprite_ext(sprite_index, image_index, x, y, 1, 1, image_angle, platform::c_white, 1);
    if (head == alien_skin)
        d.sprite_ext(gm.image("spr_alien_eyes"), std::floor(eye_frame), x, y, 1, 1, image_angle,
                     platform::c_white, 1);
}

void snake_head::newbody() {
    game& gm = G();
    // t is 0 until the first segment exists, and the entity it names may be gone; either way the
    // new segment hangs on the head.
    const entity* last = t ? gm.find(t) : nullptr;
    if (!last) last = this;
    // A rough start along the head's course; begin_step then pulls the segment to its real
    // spacing.
    const double bx = last->x - engine::lengthdir_x(20, direction());
    const double by = last->y - engine::lengthdir_y(20, direction());
    auto& b = gm.create<snake_body>(bx, by);
    b.target = last->id();
    b.first = firstbody;
    b.sprite_index = tail_image;
    b.image_yscale = gm.rng().choose({-1.0, 1.0});
    b.wastail = 1;
    // The former tail finds in its next begin_step that t no longer names it, and changes to a
    // body picture.
    t = b.id();
    firstbody = 0;
}

void snake_head::eat_food(snake_food& f) {
    game& gm = G();
    f.remove();
    double fx = 0, fy = 0;
    // The replacement is made in the same call, so eating leaves the number of food items
    // unchanged.
    snake_place_item(gm, fx, fy, 128);
    gm.create<snake_food>(fx, fy);
    if (snake_control* c = control_of(gm)) c->snakescore += 1;
    newbody();
    gm.snd_play(gm.sound("snd_eat"));
}

void snake_head::eat_gold(snake_gold& g) {
    game& gm = G();
    g.remove();
    if (snake_control* c = control_of(gm)) c->snakescore += 5;
    newbody();
    gm.snd_play(gm.sound("snd_coin_tick"));
}

void snake_head::hit_enemy(snake_enemy&) {
    if (snake_control* c = control_of(G())) c->end_game();
}

void snake_head::hit_body(snake_body& b) {
    // The segment right behind the head always touches it.
    if (engine::truthy(b.first)) return;
    if (snake_control* c = control_of(G())) c->end_game();
}

void snake_body::create() {
    depth = -5;
    image_speed = 0;
    legs_frame = G().rng().floor_random(4);
}

void snake_body::begin_step() {
    game& gm = G();
    const entity* tg = gm.find(target);
    if (!tg) return;
    // The angle runs from the target to this segment, which is put back on that line at the set
    // spacing. It is dragged like a rope and does not retrace the head's path. With the target at
    // (100, 100) and the segment at (160, 100) the angle is 0 and x becomes 100 + spacing.
    const double dir = engine::point_direction(tg->x, tg->y, x, y);
    x = tg->x + engine::lengthdir_x(spacing, dir);
    y = tg->y + engine::lengthdir_y(spacing, dir);
    image_angle = dir + art::segment_angle_turn;
    const snake_head* h = gm.first<snake_head>();
    if (!h) return;
    if (h->t == id()) {
        sprite_index = h->tail_image;
        wastail = 1;
    } else if (engine::truthy(wastail)) {
        // Clearing wastail makes this run once, so the random body frame does not flicker.
        sprite_index = h->body_image;
        image_index = gm.rng().floor_random(5);
        wastail = 0;
    }
    if (h->legs_image >= 0) {
        // At the head's starting speed of 2 this adds 0.35 a step; the cap of 0.5 takes over from
        // a speed of about 2.9.
        legs_frame += std::min(h->speed() / 4 * 0.7, 0.5);
        if (legs_frame > 4) legs_frame = 0;
    }
}

void snake_body::draw() {
    game& gm = G();
    auto& d = gm.draw();
    if (const snake_head* h = gm.first<snake_head>(); h && h->legs_image >= 0)
        d.sprite_ext(h->legs_image, std::floor(legs_frame), x, y, 1, image_yscale, image_angle,
                     platform::c_white, 1);
    d.sprite_ext(sprite_index, image_index, x, y, 1, image_yscale, image_angle, platform::c_white,
                 1);
}

}  // namespace borvash
