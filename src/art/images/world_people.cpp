// The harmless walkers of each theme: townsfolk, little green aliens, zombies, nomads,
// swimmers in their rings and fur-clad folk of the ice. Four frames of walk.
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"
#include "art/images/world_rig.h"

namespace art::world {

namespace {

using rig::pose;

constexpr colour hair_brown = rgb(0x6a4026);
constexpr colour fur = rgb(0xf4eddc);

// Paints from back to front, because later shapes cover earlier ones: far arm, legs, shirt, head,
// hair and face, then the near arm last so that it swings across the body. The other drawers below
// put their two arms in the same places in the order.
std::string townsfolk(int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const colour shirt = rgb(0x3aa8c8), jeans = rgb(0x3a5aa0);
    rig::swing_arm(s, p, shirt, skin_light, true);
    rig::legs(s, p, {jeans, rgb(0xf0f0f0)});
    rig::torso(s, p, shirt);
    s.path("M11 29L21 29", line(rgb(0x5a3a2a), 1.6));  // belt
    rig::head(s, p, skin_light);
    // Each height of the hair adds the bob, as rig::head does for its own centre, so the two move
    // as one. In frames 1 and 3 the bob is 1, which lowers them by a unit, since y grows downward.
    const double b = p.bob;
    pen hair;
    hair.move(9.8, 11 + b).quad(9, 3.5 + b, 16, 3.6 + b).quad(22, 3.6 + b, 23, 8 + b);
    hair.quad(19, 6.5 + b, 15, 8 + b).quad(13, 9 + b, 12.5, 13 + b).close();
    s.path(hair, fill_ink(hair_brown, thin));
    rig::eye(s, p);
    s.path("M19.2 14.2Q20.6 14.8 21.6 14", line(ink, 0.9));
    rig::swing_arm(s, p, shirt, skin_light, false);
    return s.str();
}

// Takes arms, legs and torso from the rig but paints its own head, eye and mouth, so each height
// up there has to add b by hand. A part without it would slip against the body in frames 1 and 3.
std::string little_alien(int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const colour skin = rgb(0x8ae86a), suit = rgb(0xa8b8e0), boots = rgb(0x6a4fb0);
    rig::swing_arm(s, p, suit, skin, true);
    rig::legs(s, p, {suit, boots});
    rig::torso(s, p, suit);
    const double b = p.bob;
    s.circle(16, 24 + b, 2.2, fill_ink(rgb(0xff5fd2), 1));  // chest light
    // Neck. Its upper end at 15.5 lies inside the head, whose lower edge is at 9.5 + 7 = 16.5, and
    // the head painted later hides it.
    s.path(pen().move(16, 17 + b).line(16, 15.5 + b).str(), line(ink, 3));
    // Antennae, then the big head with its black almond eye.
    for (double x : {13.0, 20.0}) {
        // The stalk is rooted at height 5, inside the head, whose upper edge at x 13 and 20 is
        // near 3.3. Painted after the head, the root would show on the forehead.
        s.path(pen().move(x, 5 + b).quad(x - 1, 1 + b, x - 2.5, 0.8 + b).str(), line(ink, 1.2));
        s.circle(x - 2.5, 1.4 + b, 1.4, fill_ink(rgb(0xff5fd2), 0.8));
    }
    s.ellipse(16.5, 9.5 + b, 7.5, 7, fill_url(body_gradient(s, 9, 2, 24, 17, skin), thin));
    s.ellipse(13.5, 6.5 + b, 2.4, 1.3, with_opacity(fill(highlight), 0.5));
    // The eye is drawn around a local origin, so one tilt turns both the eye and its glint. The
    // bob sits in the translate, and the group must be closed before the mouth, or mouth and near
    // arm would be moved and tilted too.
    s.begin_group("translate(20 " + num(10 + b) + ") rotate(-20)");
    s.ellipse(0, 0, 2.6, 3.6, fill(ink));
    s.ellipse(-0.8, -1.3, 0.8, 1, with_opacity(fill(highlight), 0.8));
    s.end_group();
    s.path(pen().move(19, 14.5 + b).quad(20.5, 15.3 + b, 21.5, 14.3 + b).str(), line(ink, 0.8));
    rig::swing_arm(s, p, suit, skin, false);
    return s.str();
}

// Uses its own stiff arms in place of rig::swing_arm, and lays the rags over bare rig legs.
std::string zombie(int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const colour skin = rgb(0x9ab87a), shirt = rgb(0x6a5a8a), trousers = rgb(0x5a4634);
    const double b = p.bob;
    // Both arms reach forward, the classic shamble.
    auto reach = [&](double sx, double tone, double lift) {
        // The sleeve runs 10 units ahead of the shoulder at sx. lift raises its far end above 20 +
        // b, and a negative lift lets it sink; tone is the shade, 0.8 for the far arm and 1.0 for
        // the near one.
        pen d;
        d.move(sx, 20.5 + b).line(sx + 10, 20 + b - lift);
        rig::limb(s, d, 3.6, shirt.shade(tone));
        // The forearm carries on for 3 units at the sleeve's end height. Ink of width 3.4 under
        // skin of width 1.9 leaves an edge of 0.75 on both sides.
        s.path(pen().move(sx + 10, 20 + b - lift).line(sx + 13, 20 + b - lift).str(),
               line(ink, 3.4));
        s.path(pen().move(sx + 10, 20 + b - lift).line(sx + 13, 20 + b - lift).str(),
               line(skin.shade(tone), 1.9));
    };
    // The two arms take the swing with opposite signs, so one rises while the other sinks. In
    // frame 1 the swing is 1: the far arm gets a lift of 2.5 and the near arm, drawn last, gets
    // -0.5.
    reach(14, 0.8, 1.5 + p.swing);
    // With bare set, rig::legs paints the whole leg in skin and leaves the trousers colour unused,
    // so the cloth has to be added by the loop below.
    rig::legs(s, p, {trousers, rgb(0x3a302a), true, skin});
    // Torn trouser legs stop at the knee.
    for (double x : {14.5, 17.5}) {
        // 14.5 and 17.5 are the hip positions in rig::legs. The rags follow only the bob, while
        // the shins under them follow the feet.
        s.path(pen().move(x, 29 + b).line(x + 0.5, 34 + b).str(), line(ink, 6.2));
        s.path(pen().move(x, 29 + b).line(x + 0.5, 34 + b).str(), line(trousers, 4.2));
    }
    // The hem at 31 comes after the rags and covers their upper ends, which start at 29. The
    // jagged ink line that follows zigzags about this hem to make it look torn.
    rig::torso(s, p, shirt, 1, 31);
    s.path(pen()
               .move(10, 31 + b)
               .line(12, 29 + b)
               .line(14, 31.5 + b)
               .line(16.5, 29.5 + b)
               .line(19, 31.8 + b)
               .line(22, 30 + b)
               .str(),
           line(ink, 1));
    // One pen holds three separate strokes, a long tear and two stitches across it, because each
    // move starts a new piece without joining it to the last.
    seam(s,
         pen()
             .move(13, 22 + b)
             .line(19, 26 + b)
             .move(14, 24.5 + b)
             .line(15.5, 23 + b)
             .move(16.5, 26 + b)
             .line(18, 24.5 + b)
             .str(),
         0.9, 0.7);
    rig::head(s, p, skin);
    pen hair;
    hair.move(10, 9 + b).line(11, 4 + b).line(13, 6 + b).line(15, 3 + b).line(17, 5.5 + b);
    hair.line(20, 3.5 + b).line(21, 6.5 + b).quad(16, 5.5 + b, 12, 10 + b).close();
    s.path(hair, fill_ink(rgb(0x3a2e3a), 1.1));
    // A wide pale eye with a small pupil takes the place of rig::eye.
    s.circle(19.5, 9.8 + b, 2, fill_ink(rgb(0xf8f4d8), 0.9));
    s.circle(20.2, 10 + b, 0.8, fill(ink));
    s.path(pen().move(18.5, 14.5 + b).line(22, 14 + b).str(), line(ink, 1));
    s.path(pen().move(11, 12 + b).line(13.5, 14 + b).str(), line(rgb(0x5a2a2a), 0.9));
    reach(17, 1.0, 0.5 - p.swing);
    return s.str();
}

std::string nomad(int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const colour robe = rgb(0x2f4a9a), skin = skin_dark;
    const double b = p.bob;
    // A walking staff held ahead.
    const double st = 24 + p.swing;
    // Only the upper end has the bob; the foot stays at height 42, so the staff keeps its place on
    // the ground line while the body dips. Swing moves it sideways: st is 24, 25, 24 and 23 over
    // the four frames.
    s.path(pen().move(st, 14 + b).line(st - 1, 42).str(), line(ink, 3.2));
    s.path(pen().move(st, 14 + b).line(st - 1, 42).str(), line(rgb(0xa8743a), 1.6));
    rig::swing_arm(s, p, robe, skin, true);
    rig::legs(s, p, {robe, rgb(0x8a5a30), true, skin});
    // The robe flares by 3.5 to a hem at 39 and hides the legs down to there, which leaves just
    // the ankles and shoes, with the feet near 40.5.
    rig::torso(s, p, robe, 3.5, 39);
    seam(s, pen().move(16, 20 + b).line(15.5, 38 + b).str(), 0.9, 0.5);
    s.path(pen().move(11, 27 + b).line(21.5, 27 + b).str(), line(rgb(0xffc93c), 1.8));  // sash
    rig::head(s, p, skin);
    // Turban and veil leave only the eyes.
    const colour wrap = robe.shade(1.25);
    pen turban;
    turban.move(9.5, 10 + b).quad(9, 2.5 + b, 16.5, 2.8 + b).quad(24, 3 + b, 23.5, 10 + b).close();
    s.path(turban, fill_ink(wrap, thin));
    seam(s, pen().move(10.5, 6 + b).quad(17, 2.5 + b, 23, 7.5 + b).str(), 0.9, 0.6);
    pen veil;
    veil.move(12, 12 + b)
        .line(23.6, 11.5 + b)
        .quad(23.5, 17 + b, 18, 17.5 + b)
        .quad(12, 17.5 + b, 12, 12 + b)
        .close();
    s.path(veil, fill_ink(wrap, thin));
    // Goes on after turban and veil. The eye spans 8.1 to 10.9 before the bob, and the turban
    // reaches down to 10, so an earlier eye would lose its upper part.
    rig::eye(s, p, 3, -0.5);
    s.path("M9.5 8L7 14L9.5 15", fill_ink(wrap, 1.1));  // tail of the cloth
    // A copy of the pose with the swing held at 0.6 keeps the near arm forward in each frame: the
    // hand stays at x 17 + 0.6 * 4.5 = 19.7 and moves only with the bob.
    const pose fp{p.back_foot, p.front_foot, p.back_lift, p.front_lift, p.bob, 0.6};
    rig::swing_arm(s, fp, robe, skin, false);
    return s.str();
}

std::string swimmer(int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const colour skin = skin_mid, trunks = rgb(0xff6f61), ring_a = rgb(0xff6f61);
    const double b = p.bob;
    // Skin is passed as the sleeve colour as well, which makes the arm bare.
    rig::swing_arm(s, p, skin, skin, true);
    rig::legs(s, p, {trunks, rgb(0x2fd0a0), true, skin});
    rig::torso(s, p, skin);
    // The trunks are painted here because bare legs ignore the trousers colour handed to
    // rig::legs.
    s.rect(10.5, 27 + b, 11, 5.5, fill_ink(trunks, thin), 2);
    s.path(pen().move(13, 21 + b).quad(16, 23 + b, 19, 21 + b).str(),
           with_opacity(line(ink, 0.8), 0.4));
    // The swim ring around the waist, striped.
    s.ellipse(16, 27.5 + b, 9.5, 3.8, fill_ink(highlight, thin));
    s.path(pen()
               .move(7.2, 28.5 + b)
               .quad(8, 31 + b, 11.5, 31.2 + b)
               .line(12.5, 27.6 + b)
               .close()
               .str(),
           fill(ring_a));
    s.path(pen()
               .move(17, 31.4 + b)
               .line(22, 30.6 + b)
               .line(20, 27.6 + b)
               .line(16.5, 27.8 + b)
               .close()
               .str(),
           fill(ring_a));
    // The same ellipse again, as outline only, since the two stripes have painted over parts of
    // the rim.
    s.ellipse(16, 27.5 + b, 9.5, 3.8, line(ink, thin));
    s.ellipse(16, 26.6 + b, 6, 1.3, fill(rgb(0xe0bc6a)));
    rig::head(s, p, skin);
    pen hair;
    hair.move(10, 10 + b).quad(9.5, 3.5 + b, 16.5, 3.8 + b).quad(22.5, 3.8 + b, 22.8, 7.5 + b);
    hair.quad(17, 5.5 + b, 12.5, 11 + b).close();
    s.path(hair, fill_ink(rgb(0xf2cf5c), thin));
    // Sunglasses.
    s.path(pen().move(14, 9 + b).line(23, 8.8 + b).str(), line(ink, 1));
    // The dark lens stands where the eye would be, so rig::eye is not called.
    s.ellipse(20.5, 10 + b, 2.6, 1.8, fill_ink(rgb(0x1f3a5a), 0.8));
    s.path(pen().move(18.8, 14.2 + b).quad(20.4, 15.3 + b, 21.8, 14 + b).str(), line(ink, 0.9));
    rig::swing_arm(s, p, skin, skin, false);
    return s.str();
}

std::string ice_folk(int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const colour parka = rgb(0x9a6a42), boots = rgb(0xc89a6a);
    const double b = p.bob;
    rig::swing_arm(s, p, parka, rgb(0x5a3a2a), true);
    rig::legs(s, p, {parka.shade(0.8), boots});
    rig::torso(s, p, parka, 3, 35);
    // The trim follows the parka's hem, which is also at 35 + b. Ink of 4.4 under fur of 2.6
    // leaves an edge of 0.9 above and below.
    s.path(pen().move(8, 35 + b).quad(16, 37.5 + b, 24, 35 + b).str(), line(ink, 4.4));
    s.path(pen().move(8, 35 + b).quad(16, 37.5 + b, 24, 35 + b).str(), line(fur, 2.6));
    seam(s, "M16 " + num(19 + b) + "L16 " + num(35 + b), 0.9, 0.5);
    // Hood with its fur ring around a round face.
    s.circle(16, 10.5 + b, 9, fill_url(body_gradient(s, 7, 1, 25, 20, parka), thin));
    s.circle(17.3, 11 + b, 6.6, fill_ink(fur, thin));
    for (int i = 0; i < 8; ++i) {
        // 0.785 is close to a quarter of pi, so eight steps go once round the fur disc. For i = 2
        // the tuft sits straight below the centre, at 17.6 + b.
        const double a = i * 0.785;
        s.circle(17.3 + 6.6 * std::cos(a), 11 + b + 6.6 * std::sin(a), 1.3, fill(fur.shade(0.9)));
    }
    s.circle(17.8, 11.2 + b, 4.6, fill_url(body_gradient(s, 13, 6, 22, 16, skin_mid), 1));
    rig::eye(s, p, 2.8, 0.5);
    s.ellipse(21.2, 13 + b, 1.3, 0.9, with_opacity(fill(rgb(0xff6f61)), 0.7));
    s.path(pen().move(18.5, 14.2 + b).quad(19.8, 14.9 + b, 21, 14.2 + b).str(), line(ink, 0.8));
    gloss(s, 12, 5 + b, 2.5, 1.2, 0.5);
    rig::swing_arm(s, p, parka, rgb(0x5a3a2a), false);
    return s.str();
}

using drawer = std::string (*)(int);

// Ties a theme number, which becomes part of the image name, to the function that paints its
// walker.
struct person_kind {
    int theme;
    drawer draw;
};

// The size is written out: with fewer rows than 6 the rest would be filled with theme 0 and a null
// draw, so change the number together with the rows.
constexpr std::array<person_kind, 6> walkers = {{
    {0, townsfolk},
    {1, little_alien},
    {2, zombie},
    {3, nomad},
    {4, swimmer},
    {5, ice_folk},
}};

}  // namespace

// Size, frame count and origin come from the rig, and one box serves all six walkers, so a new
// drawer has to keep to the rig's canvas. The shooters are registered by the same call.
void add_people_images(engine::image_bank& bank) {
    for (const person_kind& k : walkers)
        add_image(bank, owned_name("person1sprite", k.theme), rig::frames, rig::width, rig::height,
                  rig::origin_x, rig::origin_y, box(8, 2, 25, 44), k.draw);
    add_shooter_images(bank);
}

}  // namespace art::world
