/*
 * Counts a run's experience into the saved level and celebrates each level gained. lvlroom::step()
 * moves a little of `xpget` per step into the saved xp; when the requirement is met, count()
 * raises the level and creates a newlvlmain, whose presence pauses the count. That pop-up creates
 * a backdrop and a text, linked through handles. A tap pays the reward and sets the backdrop's
 * `back` flag; the backdrop then shrinks and closes the pop-up, and the count resumes. With
 * nothing left to count, `finish` opens the way to the menu.
 */
#include "game/screens/lvlroom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/geometry.h"
#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/rooms.h"
#include "game/core/text_outline.h"
#include "game/run/fades.h"
#include "game/ui/panel.h"

namespace borvash {

namespace {

struct level_name {
    double from;  // the first level of the name
    const char* name;
};
// Highest first, because lvl_name() returns the first entry the level reaches: 12 passes over 30,
// 21 and 16 and stops at "Expert".
constexpr std::array<level_name, 7> level_names = {{{30, "God"},
                                                    {21, "Zen-Master"},
                                                    {16, "Master"},
                                                    {10, "Expert"},
                                                    {5, "Skilled"},
                                                    {2, "Beginner"},
                                                    {1, "Novice"}}};

// The count runs faster while much is left; the tests follow one another on one frame.
struct xp_step {
    // A step applies while the remaining amount is above the first bound and at most the second.
    // Amounts of 60 or less are left to count(), which moves them one at a time.
    double above, up_to, move;
};
constexpr std::array<xp_step, 3> xp_steps = {{{200, 1e300, 10}, {120, 200, 5}, {60, 120, 2}}};

constexpr platform::rgb bar_green{88, 200, 60}, outline_ink{42, 29, 26};
constexpr double bar_width = 320, bar_height = 24, bar_dy = 60;

// The three parts of the pop-up and the room's count stand on the view's centre.
struct point {
    double x, y;
};
point view_centre(const game& g) {
    const auto& v = g.view();
    return {v.x + v.w / 2, v.y + v.h / 2};
}

constexpr double ray_growth = 1.125, fade_growth = 1.25, ray_turn = 0.5;
constexpr int confetti_pieces = 30;

}  // namespace

std::string lvl_name(double lvl) {
    for (const level_name& n : level_names)
        if (engine::ge(lvl, n.from)) return n.name;
    return "Novice";
}

double lvl_xpend(double lvl) {
    // The formula would ask for 0 at level 1, so that level has its own figure. Level 2 needs 150,
    // level 3 needs 300, and from level 28 on, where it would give 4050, the cap of 4000 holds.
    if (engine::le(lvl, 1)) return 100;
    return std::min(4000.0, engine::round_even((lvl - 1) * 150));
}

double lvl_reward(double lvl) {
    // Level 7 pays 1400; level 8 would pay 1600 and is capped at 1500.
    return std::min(1500.0, lvl * 200);
}

void lvlroom::create() {
    ensure_images(G(), image_groups::results);
    ensure_images(G(), image_groups::level_bar);
    ensure_images(G(), image_groups::confetti);
    // A score of 12345 becomes 123 xp. The amount has to be whole, because its last part is
    // counted down in ones to exactly zero.
    xpget = engine::round_even(gv().run.score / 100);
    // Kept apart from `xpget`, which shrinks, so that the panel goes on showing the full gain.
    maxxp = xpget;
    finish = 0;
    continue_anywhere([this] { leave(); });
    const point c = view_centre(G());
    auto& p = add<ui::panel>(c.x, c.y);
    p.sprite_index = G().image("spr_level_panel");
    p.header = "Level";
    p.header_dy = -128;
    // The panel calls back into this object when it draws, so it must not outlive the room.
    p.content = [this](ui::panel& me) { draw_lines(me.x, me.y); };
}

void lvlroom::step() {
    game& gm = G();
    // Nothing counts behind the opening fade or a level-up pop-up, so several levels gained in one
    // run are shown one after another.
    if (gm.exists<fadein>() || gm.exists<newlvlmain>()) return;
    if (engine::gt(xpget, 0))
        count();
    else
        finish = 1;
}

void lvlroom::count() {
    globals& v = gv();
    if (engine::lt(v.saved.xp, v.saved.xpend)) {
        // The steps run from large to small and each sees the reduced amount: 205 loses 10, then 5
        // of the remaining 195, leaving 190 after one frame.
        for (const xp_step& s : xp_steps)
            if (engine::gt(xpget, s.above) && engine::le(xpget, s.up_to)) {
                const double n = std::min(s.move, xpget);
                xpget -= n;
                v.saved.xp += n;
            }
        if (engine::le(xpget, 60) && engine::gt(xpget, 0)) {
            xpget -= 1;
            v.saved.xp += 1;
        }
    }
    if (engine::ge(v.saved.xp, v.saved.xpend)) {
        // What lies above the requirement is not carried over.
        v.saved.xp = 0;
        // The level is raised before the new requirement is computed and before the pop-up is
        // created, since both derive their figures from it. What is still in `xpget` stays and
        // counts towards the next level.
        v.saved.lvl += 1;
        v.saved.xpend = lvl_xpend(v.saved.lvl);
        const point c = view_centre(G());
        G().create<newlvlmain>(c.x, c.y);
    }
}

void lvlroom::leave() {
    if (engine::truthy(finish)) G().goto_room(G().rooms.menu);
}

void lvlroom::draw_lines(double cx, double cy) {
    game& gm = G();
    auto& d = gm.draw();
    const globals& v = gv();
    const point c{cx, cy};
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_colour(platform::c_white);
    d.set_font("font_level");
    draw_text_outline(d, c.x, c.y - 50, 2, engine::num_text(v.saved.lvl), 1, 1, outline_ink,
                      platform::c_white);

    d.set_font("font_results");
    draw_text_outline(d, c.x, c.y + 22, 1, "+" + engine::num_text(maxxp) + " xp", 1, 1, outline_ink,
                      bar_green);

    const double left = c.x - bar_width / 2, top = c.y + bar_dy - bar_height / 2;
    // Testing the requirement keeps the division below from meeting zero.
    if (engine::gt(v.saved.xp, 0) && engine::gt(v.saved.xpend, 0)) {
        const double share = std::clamp(v.saved.xp / v.saved.xpend, 0.0, 1.0);
        // The bar is cropped from the left rather than squeezed: 75 of 150 xp shows the first 160
        // of its 320 units.
        d.sprite_part(gm.image("spr_level_bar"), 0, 0, 0, bar_width * share, bar_height, left, top);
    }
    d.set_font("font_ingame_small");
    draw_text_outline(d, c.x, c.y + bar_dy, 1,
                      engine::num_text(v.saved.xp) + "/" + engine::num_text(v.saved.xpend), 1, 1,
                      outline_ink, platform::c_white);

    d.set_colour(outline_ink);
    const char* prompt = !engine::truthy(finish) ? "Wait..."
                         : gm.mobile()           ? "< Touch anywhere >"
                                                 : "< Press anywhere >";
    d.text(c.x, c.y + 128, prompt);
    d.reset_text_state();
}

void newlvlmain::create() {
    depth = -100;
    auto& b = add<newlvlback>(x, y);
    b.show = id();
    // Only a handle is kept, and backdrop() looks it up each time, so callers must be ready for
    // null.
    back_ = b.id();
    add<newlvltext>(x, y).show = id();
    reward = lvl_reward(gv().saved.lvl);
    continue_anywhere([this] { take(); });
}

newlvlback* newlvlmain::backdrop() const {
    return G().find_as<newlvlback>(back_);
}

void newlvlmain::take() {
    game& gm = G();
    newlvlback* b = backdrop();
    // The `back` flag doubles as a paid mark: a second tap during the closing finds it set and
    // returns, so the reward is paid once. Saving follows directly, with both totals already
    // raised.
    if (!b || engine::truthy(b->back)) return;
    b->back = 1;
    gv().saved.allcoins += reward;
    gv().saved.allcoinsallways += reward;
    gm.save_variablen();
}

void newlvlback::create() {
    depth = -100;
    auto& rng = G().rng();
    angle = 0;
    length = 32;
    auto channel = [&rng] { return static_cast<std::uint8_t>(20 + rng.floor_random(200)); };
    colour.r = channel();
    colour.g = channel();
    colour.b = channel();
    // Must start above zero, because step() makes it grow by multiplication.
    alpha = 0.01;
    back = 0;
}

void newlvlback::step() {
    game& gm = G();
    if (!engine::truthy(back)) {
        angle += ray_turn;
        if (engine::ge(angle, 360)) angle = 0;
        const double longest = gm.room_width() / 1.5;
        if (engine::lt(length, longest)) length = std::min(longest, length * ray_growth);
        // Holds while alpha is below 1 / 2.25, about 0.44. Past that the wash jumps to full
        // opacity instead of creeping towards it, and stays there.
        if (engine::lt(alpha, 1 - fade_growth * alpha)) {
            alpha *= fade_growth;
        } else {
            alpha = 1;
            // This branch runs again on each step while the pop-up stays open; the flag limits the
            // confetti to one burst.
            if (!burst) {
                burst = true;
                const point c = view_centre(gm);
                confetti_burst<confetti_big>(gm, c.x, c.y, confetti_pieces);
            }
        }
        return;
    }
    angle += ray_turn;
    if (engine::ge(angle, 360)) angle = 0;
    length /= ray_growth;
    if (engine::gt(alpha, 0)) {
        alpha /= fade_growth;
        return;
    }
    // Reached once the wash has faded out. Closing the owner is also what lets lvlroom::step()
    // count again.
    if (auto* m = gm.find_as<newlvlmain>(show)) m->close();
}

void newlvlback::draw() {
    game& gm = G();
    auto& d = gm.draw();
    const auto& v = gm.view();
    d.rectangle_colour(v.x, v.y, v.x + v.w, v.y + v.h, colour, alpha, false);
    const point c = view_centre(gm);
    auto tip = [&](double deg) {
        const double r = deg * 3.14159265358979323846 / 180;
        // Screen y grows downward, so the sine is subtracted and rising angles turn
        // counter-clockwise.
        return point{c.x + length * std::cos(r), c.y - length * std::sin(r)};
    };
    constexpr double ray_alpha = 0.7;
    for (int i = 1; i <= 10; ++i) {
        // Ten rays start 36 degrees apart and are 15 wide, which leaves gaps of 21 and fills the
        // circle.
        const point a = tip(angle + 36 * i), b = tip(angle + 36 * i + 15);
        d.triangle_colour(c.x, c.y, a.x, a.y, b.x, b.y, platform::c_white, platform::c_white,
                          platform::c_black, ray_alpha);
    }
}

void newlvltext::create() {
    depth = -120;
    // Delays the prompt alone; newlvlmain::take() accepts a tap before it appears.
    alarm[0] = 2 * 60;
}

void newlvltext::timer(int n) {
    if (n == 0) prompt = 1;
}

void newlvltext::draw() {
    game& gm = G();
    const newlvlmain* m = gm.find_as<newlvlmain>(show);
    const newlvlback* b = m ? m->backdrop() : nullptr;
    // The backdrop's alpha serves as the text's scale, so the words grow and shrink with the wash
    // without timing of their own.
    const double k = b ? b->alpha : 1;
    auto& d = gm.draw();
    const point c = view_centre(gm);
    const auto& v = gm.view();
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_newlvl");
    draw_text_outline(d, c.x, c.y - 64 * k, 2, "New level!", k, k, platform::c_black,
                      platform::c_white);
    d.set_font("font_level");
    draw_text_outline(d, c.x, c.y, 3, engine::num_text(gv().saved.lvl), 1.5 * k, 1.5 * k,
                      platform::c_black, platform::c_white);
    d.set_font("font_newlvl");
    const std::string reward = "Reward: " + engine::num_text(m ? m->reward : 0);
    const double rx = c.x - 18 * k, ry = c.y + 128 * k;
    draw_text_outline(d, rx, ry, 2, reward, k * 0.8, k * 0.8, platform::c_black, platform::c_white);
    // The width is that of the unscaled text in the font just used, hence the factor 0.8 * k,
    // halved to get from the centre to the right edge.
    const double coin_x = rx + d.string_width(reward) * 0.8 * k / 2 + 22 * k;
    d.sprite_ext(gm.image("spr_coin"), 0, coin_x, ry, 1.4 * k, 1.4 * k, 0, platform::c_white, 1);
    if (engine::truthy(prompt)) {
        d.set_font("font_ingame");
        draw_text_outline(d, c.x, v.y + v.h - 28, 1, "< touch anywhere to continue >", k, k,
                          platform::c_black, platform::c_white);
    }
    d.reset_text_state();
}

void confetti_big::create() {
    // The base runs first so that the depth set afterwards stands; it places the pieces between
    // the backdrop at -100 and the text at -120.
    confetti_big_mystery::create();
    depth = -110;
}

void layout_lvl(engine::runtime& rt) {
    const auto& v = rt.view();
    rt.create<lvlroom>(v.x + v.w / 2, v.y + v.h / 2);
}

}  // namespace borvash
