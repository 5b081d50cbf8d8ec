// What the enemies throw at the worm: bullets, the rocket, the three bombs with the electro
// field, and the stones lying on the field (the Quorble balls too).
#include <array>
#include <cmath>
#include <string>

#include "art/images/theme_art.h"
#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

constexpr double pi = 3.14159265358979;

constexpr colour spark_yellow = rgb(0xffe066);
constexpr colour zap_blue = rgb(0x5ad8ff);

// --- bullets ----------------------------------------------------------------------------

std::string brass_bullet(int) {
    // The canvas must match w and h in this drawer's row of bullets, from which the registered
    // size, origin and box are worked out. The frame number goes unused, as the bullets are
    // registered with a single frame.
    svg s(10, 5);
    s.path("M1 1L6 1Q9.2 1.2 9.2 2.5Q9.2 3.8 6 4L1 4Z",
           fill_url(body_gradient(s, 1, 1, 9, 4, rgb(0xe0a73a)), 1));
    s.path("M6 1.3Q9 1.5 9 2.5Q9 3.5 6 3.7Z", fill(rgb(0xd0703a)));
    s.path("M2 1.9L6 1.9", with_opacity(line(highlight, 0.7), 0.7));
    return s.str();
}

std::string plasma_bolt(int) {
    svg s(12, 6);
    // The second list gives one opacity for each colour stop, 1 at the core down to 0.1 at the
    // rim, so the bolt fades out without an ink edge.
    s.ellipse(6, 3, 5.6, 2.6,
              fill_url(s.radial(7, 3, 6,
                                {{0, rgb(0xffffff)}, {0.4, glow_green}, {1, glow_green.shade(0.5)}},
                                {1, 0.95, 0.1})));
    s.ellipse(7, 3, 3, 1.2, fill(rgb(0xf0ffe8)));
    return s.str();
}

std::string candy_corn(int) {
    svg s(10, 8);
    // The sweet is drawn standing on its narrow end and then turned a quarter about the centre (5,
    // 4). The narrow end at (5, 8) lands at (9, 4), so it points right like the brass bullet and
    // the rocket.
    s.begin_group("rotate(-90 5 4)");
    s.path("M2 1Q5 0 8 1L5.8 7.5Q5 8 4.2 7.5Z", fill_ink(rgb(0xf8f4e8), 1));
    s.path("M2.4 2.2Q5 1.4 7.6 2.2L6.8 4.4Q5 4 3.2 4.4Z", fill(pumpkin_orange));
    s.path("M2 1Q5 0 8 1L7.6 2.2Q5 1.4 2.4 2.2Z", fill(rgb(0xffd23a)));
    // Repeats the outline of the first path, because the orange and yellow bands have painted over
    // its inner half.
    s.path("M2 1Q5 0 8 1L5.8 7.5Q5 8 4.2 7.5Z", line(ink, 1));
    s.end_group();
    return s.str();
}

std::string pumpkin_seed(int) {
    svg s(8, 8);
    s.ellipse(4, 4, 3.2, 2.8, fill_url(body_gradient(s, 1, 1, 7, 7, pumpkin_orange), 1));
    s.path("M4 1.4L4 6.6", line(pumpkin_orange.shade(0.7), 0.7));
    s.circle(3, 3, 0.9, with_opacity(fill(highlight), 0.7));
    return s.str();
}

std::string ghost_spark(int) {
    svg s(10, 6);
    // The pointed tail is on the left in the darker violet, and the round, lighter end with the
    // white core leads on the right.
    s.path("M0.5 3Q3 0.8 6 1.2Q9.5 1.6 9.5 3Q9.5 4.4 6 4.8Q3 5.2 0.5 3Z",
           fill_url(s.linear(0, 0, 10, 0, {{0, rgb(0x6a3aa0)}, {1, rgb(0xd8a8ff)}}), 1));
    s.circle(7.5, 3, 1.3, fill(rgb(0xffffff)));
    return s.str();
}

std::string rocket(int) {
    svg s(26, 10);
    // Flame and fins come before the hull, so the hull's outline runs cleanly over their edges.
    // The flame is still, since the rocket has one frame.
    s.path("M0.5 5L5 2.8L5 7.2Z", fill_ink(rgb(0xffa53a), 0.8));
    s.path("M1.8 5L5 4L5 6Z", fill(spark_yellow));
    s.path("M5 3L8 0.5L11 3Z", fill_ink(rgb(0xe8443a), 1));
    s.path("M5 7L8 9.5L11 7Z", fill_ink(rgb(0xe8443a), 1));
    s.path("M5 3L19 3Q24.5 3.4 25.5 5Q24.5 6.6 19 7L5 7Z",
           fill_url(body_gradient(s, 5, 3, 25, 7, rgb(0xdfe4e8)), 1.2));
    s.path("M19 3.1Q24.5 3.5 25.3 5Q24.5 6.5 19 6.9Z", fill(rgb(0xe8443a)));
    s.path("M7 4.2L18 4.2", with_opacity(line(highlight, 0.8), 0.7));
    return s.str();
}

// --- bombs (20 x 20; the fuse or lamp flickers over four frames) ------------------------

void spark(svg& s, double x, double y, int frame) {
    // The rays are 2.4 long in even frames and 3.5 in odd ones, which makes the flicker.
    const double r = 2.4 + (frame % 2) * 1.1;
    for (int i = 0; i < 4; ++i) {
        // Each stroke passes through the centre, so four of them at 45 degrees give eight rays. A
        // frame turns them by 22.5 degrees, half a gap; two frames make a full gap, so frames 0
        // and 2 look the same, as do 1 and 3.
        const double a = (i * 45.0 + frame * 22.5) * pi / 180.0;
        s.path(pen()
                   .move(x - std::cos(a) * r, y - std::sin(a) * r)
                   .line(x + std::cos(a) * r, y + std::sin(a) * r)
                   .str(),
               line(spark_yellow, 0.9));
    }
    s.circle(x, y, 1.3, fill(rgb(0xffffff)));
}

std::string round_bomb(int theme, int frame) {
    svg s(20, 20);
    if (theme == halloween) {
        // The two side lobes go first and the middle one covers their inner edges, which gives the
        // pumpkin its ribs.
        for (double dx : {-3.5, 3.5})
            s.ellipse(10 + dx, 12, 4.6, 6.4, fill_ink(pumpkin_orange.shade(0.8), 1.5));
        s.ellipse(10, 12, 5.4, 6.8, fill_url(body_gradient(s, 3, 5, 17, 19, pumpkin_orange), 1.5));
        s.polygon({{6, 11}, {8.5, 9}, {8.5, 12}}, fill(ink));
        s.polygon({{14, 11}, {11.5, 9}, {11.5, 12}}, fill(ink));
        s.path("M6 14Q10 17.5 14 14", line(ink, 1.2));
    } else if (theme == alien) {
        // The spikes run from 5 to 8.5 units from the centre. The ball of radius 6.5 is painted
        // over them, so only the outer 2 units stick out.
        for (int i = 0; i < 6; ++i) {
            const double a = i * 60.0 * pi / 180.0;
            s.path(pen()
                       .move(10 + std::cos(a) * 5, 12 + std::sin(a) * 5)
                       .line(10 + std::cos(a) * 8.5, 12 + std::sin(a) * 8.5)
                       .str(),
                   line(ink, 2.4));
        }
        s.circle(10, 12, 6.5,
                 fill_url(s.radial(8, 10, 7, {{0, rgb(0xffd0f0)}, {1, rgb(0xb0308a)}}), 1.5));
        // The lamp is on in frames 0 and 2. This theme returns early because it blinks instead of
        // burning: the cap, fuse and spark below belong to the other bombs.
        const bool lit = frame % 2 == 0;
        s.circle(10, 12, 2.6, fill(lit ? glow_green : glow_green.shade(0.5)));
        if (lit) s.circle(10, 12, 5, with_opacity(fill(glow_green), 0.35));
        return s.str();
    } else {
        s.circle(10, 12, 7, fill_url(body_gradient(s, 3, 5, 17, 19, rgb(0x3a3e48)), 1.5));
        s.ellipse(7.5, 9, 2.4, 1.4, with_opacity(fill(highlight), 0.6));
    }
    s.rect(8, 3.5, 4, 3, fill_ink(rgb(0x8a8e98), 1), 0.8);
    s.path("M10 3.5Q10 1 13 1.5", line(rgb(0x8a6a3a), 1.2));
    spark(s, 14, 2.2, frame);
    return s.str();
}

// Paints the drill first and then the casing or skull over its upper edge. The themes share the
// drill and its running thread.
std::string drill_bomb(int theme, int frame) {
    svg s(20, 20);
    const colour shell = theme == alien       ? rgb(0x3fe0b0)
                         : theme == halloween ? rgb(0xf4eddc)
                                              : rgb(0xd0a040);
    const colour bit = theme == alien ? rgb(0xa8b8e0) : rgb(0x9aa4ac);
    // The drill points down into the earth; its thread runs as it turns.
    s.path("M4.5 10L15.5 10L10 19.5Z", fill_url(body_gradient(s, 4, 10, 16, 20, bit), 1.5));
    // Each frame moves the lines down by 0.65, and four frames make 2.6, exactly their spacing, so
    // the jump from frame 3 back to 0 does not show. Three lines is the limit: a fourth would
    // stand at 20.1 in frame 2, past the tip at 19.5, and half would turn negative.
    for (int i = 0; i < 3; ++i) {
        const double y = 11 + i * 2.6 + (frame % 4) * 0.65;
        // Half the width of the cone at height y, by similar triangles: 5.5 at the top edge, y =
        // 10, and 0 at the tip, y = 19.5. For y = 11 it is 5.5 * 8.5 / 9.5, about 4.9.
        const double half = 5.5 * (19.5 - y) / 9.5;
        s.path(pen().move(10 - half, y).line(10 + half, y + 1.2).str(), line(ink, 0.9));
    }
    // The skull takes the place of the casing and has no lamp, so in this theme only the thread
    // moves.
    if (theme == halloween) {
        s.circle(10, 6.5, 6, fill_url(body_gradient(s, 4, 1, 16, 12, shell), 1.5));
        s.circle(7.8, 6.3, 1.6, fill(ink));
        s.circle(12.2, 6.3, 1.6, fill(ink));
        s.path("M8.5 10L8.5 11.5M10 10L10 11.5M11.5 10L11.5 11.5", line(ink, 0.7));
        return s.str();
    }
    s.rect(4, 1.5, 12, 9.5, fill_url(body_gradient(s, 4, 1, 16, 11, shell), 1.5), 3);
    s.path("M4 5L16 5", line(ink, 0.8));
    // Lit in even frames, green for the alien theme and red otherwise; the dark colour is the same
    // for both.
    const bool lit = frame % 2 == 0;
    s.circle(10, 7.8, 1.6,
             fill(lit ? (theme == alien ? glow_green : rgb(0xe8443a)) : rgb(0x5a2a2a)));
    gloss(s, 7, 3.5, 2, 0.8, 0.7, 0);
    return s.str();
}

// The body depends on the theme, while the bolt is common to both and is painted last so that it
// lies over the body.
std::string electro_bomb(int theme, int frame) {
    svg s(20, 20);
    const colour zap = theme == halloween ? glow_green : zap_blue;
    if (theme == halloween) {
        // A little cauldron boiling over with green lightning.
        s.path("M3 8Q2.5 18 10 18.5Q17.5 18 17 8Z",
               fill_url(body_gradient(s, 3, 8, 17, 19, rgb(0x3a3e48)), 1.5));
        s.ellipse(10, 8, 7.5, 2.2, fill_ink(glow_green.shade(0.8), 1.2));
        for (double x : {7.0, 12.0})
            s.circle(x, 7.5 - (frame % 2), 1.2, fill(glow_green.shade(1.3)));
    } else {
        s.circle(10, 12, 6.5, fill_url(body_gradient(s, 3, 5, 17, 19, rgb(0x2a5ab0)), 1.5));
        s.rect(7, 3, 6, 4, fill_ink(rgb(0xb8c4cc), 1), 1);
        s.path("M8.5 3L8.5 0.8M11.5 3L11.5 0.8", line(ink, 1));
        s.ellipse(7.8, 9.5, 2, 1.2, with_opacity(fill(highlight), 0.6));
    }
    // A bolt jumps between the poles, another place each frame.
    const double off = (frame % 4) * 1.5;
    s.path(pen().move(3 + off, 13).line(6 + off, 10.5).line(8 + off, 13.5).line(11 + off, 11).str(),
           line(ink, 2.2));
    s.path(pen().move(3 + off, 13).line(6 + off, 10.5).line(8 + off, 13.5).line(11 + off, 11).str(),
           line(zap.shade(1.4), 1.1));
    return s.str();
}

// Field of 160 x 160: the 80-unit ring where the worm loses health, crackling at its rim.
std::string electro_field(int theme, int frame) {
    svg s(160, 160);
    const colour zap = theme == halloween ? glow_green : zap_blue;
    // The opacities climb from 0.05 in the middle to 0.4 at the rim, so what lies under the field
    // stays visible and the edge stands out. The radius of 78 agrees with the oval given when the
    // image is registered.
    s.circle(80, 80, 78,
             paint(s.radial(80, 80, 79, {{0, zap}, {0.7, zap}, {1, zap.shade(1.3)}},
                            {0.05, 0.16, 0.4})));
    s.circle(80, 80, 77.5, with_opacity(line(zap.shade(1.4), 2.5), 0.65));
    s.circle(80, 80, 60, with_opacity(line(zap, 1.2), 0.25));
    // Six short arcs, 60 degrees apart, turn by 17 degrees a frame. From frame 3 back to 0 the
    // pattern seems to go on by 9 degrees, because 51 + 9 = 60 and the arcs repeat every 60.
    for (int i = 0; i < 6; ++i) {
        const double a0 = (i * 60.0 + frame * 17.0) * pi / 180.0;
        pen p;
        for (int k = 0; k < 5; ++k) {
            const double a = a0 + k * 0.09;
            // Neighbouring points alternate between radius 77 and 67, which makes the zigzag.
            // Having frame in the sum swaps peaks and dips each time, and 77 keeps the points just
            // within the rim line at 77.5.
            const double r = 70 + ((i + k + frame) % 2 ? 7 : -3);
            const double x = 80 + std::cos(a) * r, y = 80 + std::sin(a) * r;
            if (k == 0)
                p.move(x, y);
            else
                p.line(x, y);
        }
        s.path(p, with_opacity(line(zap.shade(1.6), 1.6), 0.85));
    }
    return s.str();
}

// --- stones (40 x 32; each frame a different stone) -------------------------------------

std::string boulder(int theme, int frame) {
    svg s(40, 32);
    // theme is used directly as an index, so it must be a valid position in palettes.
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    // One row for each stone. A row holds eight corner distances, as fractions of the full
    // ellipse, clockwise from the top.
    constexpr std::array<std::array<double, 8>, 4> radius = {{
        {1.0, 0.85, 0.95, 0.9, 1.0, 0.8, 0.95, 0.9},
        {0.9, 1.0, 0.8, 1.0, 0.9, 0.95, 0.75, 1.0},
        {1.0, 0.75, 1.0, 0.85, 0.95, 1.0, 0.85, 0.8},
        {0.85, 0.95, 0.9, 0.8, 1.0, 0.9, 1.0, 0.85},
    }};
    const auto& r = radius[static_cast<std::size_t>(frame % 4)];
    // Crystals share nothing with the rock outline below, so this branch paints its own base and
    // returns.
    if (theme == alien) {
        // Crystal clusters.
        const colour c = frame % 2 ? rgb(0x7cff4f) : rgb(0xff5fd2);
        s.ellipse(20, 26, 17, 5, fill_ink(p.stone_dark, 1.5));
        // Each entry is the offset from x = 20, the height above the base line at 26, and the
        // lean, which is scaled by 0.6 before use.
        constexpr std::array<std::array<double, 3>, 4> shards = {
            {{-9, 14, -18}, {0, 22, 0}, {8, 16, 20}, {-3, 12, -40}}};
        for (const auto& sh : shards) {
            // Frames 0 to 3 shorten the shards by 0, 2, 4 and 0. Frame 3 thus has the heights of
            // frame 0 but the other colour. The lowest shard is 12 - 4 = 8 units high.
            const double x = 20 + sh[0], h = sh[1] - (frame % 3) * 2;
            // The turn is about the shard's own foot at (x, 26), so it leans without leaving the
            // base. The first one leans by -18 * 0.6 = -10.8 degrees, to the left.
            s.begin_group("rotate(" + num(sh[2] * 0.6) + " " + num(x) + " 26)");
            s.polygon({{x - 4, 26},
                       {x - 3.5, 26 - h * 0.7},
                       {x, 26 - h},
                       {x + 3.5, 26 - h * 0.7},
                       {x + 4, 26}},
                      fill_url(body_gradient(s, x - 4, 26 - h, x + 4, 26, c), 1.5));
            s.path(pen().move(x, 26 - h).line(x, 25).str(),
                   with_opacity(line(highlight, 0.8), 0.5));
            s.end_group();
        }
        return s.str();
    }
    pen d;
    for (int i = 0; i < 8; ++i) {
        // Taking off 90 degrees puts corner 0 at the top. In the first row its factor is 1.0, so
        // the outline starts at (20, 17 - 14) = (20, 3).
        const double a0 = (i * 45.0 - 90) * pi / 180.0, a1 = ((i + 1) * 45.0 - 90) * pi / 180.0;
        const double x0 = 20 + std::cos(a0) * 18 * r[i], y0 = 17 + std::sin(a0) * 14 * r[i];
        // Wraps to corner 0 after the last one, so the eighth curve ends where the first began.
        const auto j = static_cast<std::size_t>((i + 1) % 8);
        const double x1 = 20 + std::cos(a1) * 18 * r[j], y1 = 17 + std::sin(a1) * 14 * r[j];
        // The control point lies halfway round, 8 percent beyond the mean of both corners. A
        // quadratic curve goes only half the way from chord to control point: with equal radii
        // that is (0.92 + 1.08) / 2, about 1, so the sides bulge to the full radius instead of
        // being cut flat.
        const double am = (a0 + a1) / 2, rm = (r[i] + r[j]) / 2 * 1.08;
        if (i == 0) d.move(x0, y0);
        d.quad(20 + std::cos(am) * 18 * rm, 17 + std::sin(am) * 14 * rm, x1, y1);
    }
    d.close();
    // The shading box is the full ellipse, 20 ± 18 by 17 ± 14.
    shaded_path(s, d, 2, 3, 38, 31, p.stone);
    seam(s, frame % 2 ? "M14 10L18 15L16 20" : "M24 12L21 17L25 22", 1.1, 0.6);
    // In the Halloween theme even stones carry the skull and odd ones the green tendril. Alien has
    // already returned, so the last branch is for the plain rock.
    if (theme == halloween && frame % 2 == 0) {
        // A skull pressed into the rock.
        s.circle(20, 16, 5.5, fill_ink(rgb(0xf4eddc), 1));
        s.circle(18, 15.5, 1.4, fill(ink));
        s.circle(22, 15.5, 1.4, fill(ink));
        s.path("M18.5 19.5L21.5 19.5", line(ink, 0.8));
    } else if (theme == halloween) {
        s.path("M8 24Q14 20 18 25Q24 21 32 24", line(rgb(0x5a7a2a), 2));
    } else {
        s.path("M9 9Q14 5 20 6", line(p.grass, 2.4));  // moss
    }
    gloss(s, 12, 9, 4, 1.6, 0.5);
    return s.str();
}

std::string quorble_ball(int frame) {
    svg s(32, 32);
    // main and band are read with the same index, so their entries belong together as pairs: ball
    // 0 is red with a yellow band. The frame picks a ball, not a step of a movement.
    constexpr std::array<colour, 4> main = {rgb(0xe8443a), rgb(0x3a8ee8), rgb(0xffc93c),
                                            rgb(0x4cc34a)};
    constexpr std::array<colour, 4> band = {rgb(0xffc93c), rgb(0xf4f6fa), rgb(0xe8443a),
                                            rgb(0xf4f6fa)};
    const auto f = static_cast<std::size_t>(frame % 4);
    s.circle(16, 16, 14, fill_url(body_gradient(s, 2, 2, 30, 30, main[f]), bold));
    pen b;
    b.move(3.5, 12).quad(16, 20, 28.5, 12).line(29.5, 17).quad(16, 26, 2.5, 17).close();
    s.path(b, fill(band[f]));
    // Strokes the rim once more after the band, whose ends come close to the edge and cover part
    // of the ink.
    s.circle(16, 16, 14, line(ink, bold));
    // Two cheerful eyes make it a Quorble and not a plain ball.
    s.ellipse(12, 10, 1.6, 2.4, fill(ink));
    s.ellipse(20, 10, 1.6, 2.4, fill(ink));
    gloss(s, 10, 7, 4, 2, 0.7);
    return s.str();
}

// One single-frame bullet. role and theme together make the image name, and w and h repeat the
// size of the canvas in draw.
struct bullet_row {
    std::string_view role;
    int theme;
    std::string (*draw)(int);
    double w, h;
};

// bullet1sprite occurs three times and is told apart by its theme; the other roles have one row
// each.
constexpr std::array<bullet_row, 6> bullets = {{
    {"bullet1sprite", basic, brass_bullet, 10, 5},
    {"bullet1sprite", alien, plasma_bolt, 12, 6},
    {"bullet1sprite", halloween, candy_corn, 10, 8},
    {"bullet2sprite", halloween, pumpkin_seed, 8, 8},
    {"bullet3sprite", halloween, ghost_spark, 10, 6},
    {"bullet4sprite", basic, rocket, 26, 10},
}};

}  // namespace

// Bullets have their origin in the middle and a box half a unit inside the canvas. For the rocket
// that is origin (13, 5) and a box from (0.5, 0.5) to (25.5, 9.5).
void add_projectile_images(engine::image_bank& bank) {
    for (const bullet_row& b : bullets)
        add_image(bank, owned_name(b.role, b.theme), 1, b.w, b.h, b.w / 2, b.h / 2,
                  box(0.5, 0.5, b.w - 0.5, b.h - 0.5), b.draw);
    for (int t : {basic, alien, halloween}) {
        // The drawers need a theme as well as a frame, so a lambda binds the theme. It captures t
        // by value, which keeps it valid however long the callable outlives this loop.
        add_image(bank, owned_name("bomb", t), 4, 20, 20, 10, 10, oval(3, 4, 17, 19),
                  [t](int f) { return round_bomb(t, f); });
        add_image(bank, owned_name("bomb2", t), 4, 20, 20, 10, 10, box(4, 1, 16, 19),
                  [t](int f) { return drill_bomb(t, f); });
        // The origin at 20.8 is below the middle of the 32-unit canvas; the Quorble balls at the
        // end use the same height.
        add_image(bank, owned_name("stonesprite", t), 4, 40, 32, 20, 20.8, oval(3, 4, 37, 30),
                  [t](int f) { return boulder(t, f); });
    }
    // Only these two themes get the electro bomb and its field, which is why their drawers tell
    // Halloween from everything else and have no alien case. The field's origin (80, 80) is its
    // centre.
    for (int t : {basic, halloween}) {
        add_image(bank, owned_name("bomb3", t), 4, 20, 20, 10, 10, oval(3, 3, 17, 19),
                  [t](int f) { return electro_bomb(t, f); });
        add_image(bank, owned_name("bomb3radius", t), 4, 160, 160, 80, 80, oval(2, 2, 158, 158),
                  [t](int f) { return electro_field(t, f); });
    }
    add_image(bank, std::string(quorble_image), 4, 32, 32, 16, 20.8, oval(2, 2, 30, 30),
              quorble_ball);
}

}  // namespace art::world
