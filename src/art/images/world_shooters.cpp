// The people who shoot back: policemen, farmers and S.S.T men of each theme, and the arms
// with their guns. Bodies carry no front arm; the gun arm is pinned at the shoulder.
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"
#include "art/images/world_rig.h"

namespace art::world {

namespace {

using rig::pose;

// Bodies and arms are separate pictures that share these colours; alien_skin and bone must match
// between a policeman's head and his pistol hand.
constexpr colour alien_skin = rgb(0x8ae86a);
constexpr colour bone = rgb(0xf4eddc);
constexpr colour straw = rgb(0xf2cf5c);
constexpr colour candle = rgb(0xffe066);
constexpr colour hair_dark = rgb(0x3a2a20);

void alien_head(svg& s, const pose& p) {
    const double b = p.bob;
    s.ellipse(16.5, 10 + b, 7.5, 7, fill_url(body_gradient(s, 9, 3, 24, 17, alien_skin), thin));
    // The eye is drawn around its own origin inside the group, so it tilts about its centre and
    // the glint turns with it.
    s.begin_group("translate(20 " + num(10.5 + b) + ") rotate(-20)");
    s.ellipse(0, 0, 2.4, 3.3, fill(ink));
    s.ellipse(-0.7, -1.2, 0.7, 0.9, with_opacity(fill(highlight), 0.8));
    s.end_group();
}

void skull_head(svg& s, const pose& p) {
    const double b = p.bob;
    s.circle(16.5, 10.5 + b, 6.6, fill_url(body_gradient(s, 10, 4, 23, 17, bone), thin));
    // The jaw is painted over the lower skull and sticks out below it; the tooth lines at the end
    // depend on its position.
    s.rect(15.5, 14 + b, 7, 4, fill_ink(bone.shade(0.9), 1), 1.5);
    // The socket nearer the facing side is larger. The halloween trooper paints glowing pupils at
    // these same two centres, so move them together.
    s.circle(19.6, 10.5 + b, 1.9, fill(ink));
    s.circle(15, 10.5 + b, 1.6, fill(ink));
    s.path(pen().move(17, 15 + b).line(17, 17.5 + b).move(19, 15 + b).line(19, 17.5 + b).str(),
           line(ink, 0.8));
}

// Peaked cap with a badge; the brim points the way he faces.
void police_cap(svg& s, const pose& p, colour c) {
    const double b = p.bob;
    pen crown;
    crown.move(10, 7.5 + b)
        .quad(9.5, 1.5 + b, 16, 1.5 + b)
        .quad(23, 1.5 + b, 22.5, 7.5 + b)
        .close();
    s.path(crown, fill_ink(c, thin));
    s.path(pen().move(15, 7 + b).quad(21, 6.5 + b, 25, 8.8 + b).line(16, 8.8 + b).close().str(),
           fill_ink(rgb(0x1e1e26), 1.1));
    // Painted after the brim to hide where it joins the crown, leaving the peak showing past x
    // 22.5.
    s.rect(10, 6.5 + b, 12.5, 2, fill(c.shade(0.7)));
    s.circle(18, 4.6 + b, 1.4, fill_ink(gold, 0.7));
}

// --- policemen --------------------------------------------------------------------------

std::string policeman(int theme, int frame) {
    // Paints from back to front: far arm, legs, torso, belt, head, cap. The bob is added to the y
    // of the upper body here, so anything new worn above the legs needs it too.
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    colour uniform = rgb(0x2f4a8a), skin = skin_light;
    // The comma joins both assignments into one statement under the if. Other themes keep the
    // defaults above, and pistol_arm repeats the uniform colours, so a change here must be made
    // there as well.
    if (theme == alien) uniform = rgb(0x5a4ab0), skin = alien_skin;
    if (theme == halloween) uniform = rgb(0x2e2a3a), skin = bone;
    const double b = p.bob;
    rig::swing_arm(s, p, uniform, skin, true);
    rig::legs(s, p, {uniform.shade(0.75), rgb(0x1e1e22)});
    rig::torso(s, p, uniform);
    s.path(pen().move(11, 28.5 + b).line(21.5, 28.5 + b).str(), line(rgb(0x1e1e22), 2));
    s.rect(15.2, 27.5 + b, 2.4, 2, fill(gold));
    if (theme == halloween) {
        // Ribs show through the torn shirt.
        for (double y : {21.0, 23.5, 26.0})
            s.path(pen().move(13, y + b).quad(16, y - 1 + b, 19, y + b).str(), line(bone, 1.1));
        skull_head(s, p);
    } else {
        // Ten points alternate between the tips and notches of a five-pointed star, on the chest
        // at about x 18.6.
        s.polygon({{18.6, 20.6 + b},
                   {19.4, 22.2 + b},
                   {21, 22.3 + b},
                   {19.7, 23.3 + b},
                   {20.2, 24.8 + b},
                   {18.6, 23.9 + b},
                   {17, 24.8 + b},
                   {17.5, 23.3 + b},
                   {16.2, 22.3 + b},
                   {17.8, 22.2 + b}},
                  fill_ink(gold, 0.6));
        if (theme == alien) {
            alien_head(s, p);
            // The antenna is drawn before the cap, which hides its root and leaves the tip
            // sticking out behind.
            s.path(pen().move(14, 3 + b).quad(12, -1 + b, 10, 0.5 + b).str(), line(ink, 1.1));
        } else {
            rig::head(s, p, skin);
            rig::eye(s, p);
            s.path(pen().move(18.5, 14.3 + b).line(21.5, 14.3 + b).str(), line(ink, 0.9));
            s.path(pen().move(18, 13 + b).quad(20, 12 + b, 22, 13 + b).str(), line(hair_dark, 1.2));
        }
    }
    // The halloween uniform is nearly black, so its cap is lightened to stand apart from it.
    police_cap(s, p, uniform.shade(theme == halloween ? 1.3 : 1.0));
    return s.str();
}

// --- farmers ----------------------------------------------------------------------------

void straw_hat(svg& s, const pose& p, colour c, double brim = 11) {
    const double b = p.bob;
    s.path(pen()
               .move(11, 6 + b)
               .quad(11, 0 + b, 16.5, 0.2 + b)
               .quad(22, 0.4 + b, 22, 6 + b)
               .close()
               .str(),
           fill_ink(c, thin));
    // brim is half the hat's width, so the default 11 spans 22 units. It is painted over the open
    // lower edge of the crown.
    s.ellipse(16.5, 6 + b, brim, 2.2, fill_url(body_gradient(s, 5, 4, 28, 8, c), thin));
    s.path(pen().move(11.2, 4.5 + b).line(21.8, 4.5 + b).str(), line(rgb(0xd04030), 1.4));
}

// Clothes, head and hat are chosen by separate tests on the theme, so a theme can change one and
// share the rest. Halloween is the exception: it paints its own head and hat and returns early. A
// theme with no test of its own gets the red shirt, overalls, beard and straw hat.
std::string farmer(int theme, int frame) {
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const double b = p.bob;
    colour shirt = rgb(0xd04030), denim = rgb(0x4a6ab0), skin = skin_light;
    // Values a test does not set keep their defaults, so the alien still has blue denim.
    // shotgun_arm holds its own copy of every shirt colour; the two have to agree or the sleeve
    // will not match the body.
    if (theme == alien) skin = alien_skin, shirt = rgb(0xff5fd2);
    if (theme == halloween) shirt = rgb(0x6a4a86), denim = rgb(0x7a5a3a), skin = pumpkin_orange;
    if (theme == desert) shirt = rgb(0xf0e6d0), skin = skin_dark;
    if (theme == arctic) shirt = rgb(0x2a7ad0), denim = rgb(0x3a4a6a), skin = skin_mid;
    rig::swing_arm(s, p, shirt, skin, true);
    // Only the desert farmer has bare shins, because his robe ends at y 38 and leaves the lower
    // legs in view.
    rig::legs(s, p,
              {denim, theme == desert ? rgb(0x8a5a30) : rgb(0x6a4026), theme == desert, skin});
    if (theme == desert) {
        rig::torso(s, p, shirt, 3, 38);
        s.path(pen().move(11, 26 + b).line(21.5, 26 + b).str(), line(rgb(0x2e9a8a), 2));
    } else if (theme == arctic) {
        rig::torso(s, p, shirt, 2, 33);
        for (double y : {22.0, 26.0, 30.0})
            seam(s, pen().move(11, y + b).quad(16, y + 1.2 + b, 21.5, y + b).str(), 0.9, 0.5);
    } else {
        rig::torso(s, p, shirt);
        // Plaid lines, then the bib and straps of the overalls.
        seam(s,
             pen()
                 .move(13, 18 + b)
                 .line(13, 29 + b)
                 .move(19, 18 + b)
                 .line(19, 29 + b)
                 .move(11, 22 + b)
                 .line(21.5, 22 + b)
                 .str(),
             0.8, 0.35);
        // The bib starts at y 23 and covers the plaid below it, so the check pattern stays visible
        // only on the upper chest.
        s.path(pen()
                   .move(12, 23 + b)
                   .line(20.5, 23 + b)
                   .line(21.5, 30.5 + b)
                   .line(11, 30.5 + b)
                   .close()
                   .str(),
               fill_ink(denim, thin));
        s.path(
            pen().move(12.5, 23 + b).line(13, 18.2 + b).move(20, 23 + b).line(19.5, 18.2 + b).str(),
            line(denim.shade(0.8), 1.6));
        s.circle(13, 23.8 + b, 0.8, fill(gold));
        s.circle(19.8, 23.8 + b, 0.8, fill(gold));
        if (theme == halloween) {
            s.rect(16, 25.5 + b, 4, 3.5, fill_ink(rgb(0x9be04a), 0.7));  // patch
            // Straw at the trouser ends has no bob, since it sits at foot level, which does not
            // dip with the body.
            for (double x : {10.0, 22.0})
                s.path(pen().move(x, 42).line(x + 1.5, 39.5).line(x + 3, 42).str(), line(straw, 1));
        }
    }
    if (theme == halloween) {
        // The scarecrow's pumpkin head.
        for (double dx : {-3.5, 3.5})
            s.ellipse(16.5 + dx, 11 + b, 4.5, 6, fill_ink(pumpkin_orange.shade(0.8), thin));
        // The middle lobe goes over the inner halves of the two darker side lobes, which then read
        // as the pumpkin's ribs.
        s.ellipse(16.5, 11 + b, 5, 6.3,
                  fill_url(body_gradient(s, 10, 4, 23, 18, pumpkin_orange), thin));
        s.polygon({{17.5, 9 + b}, {20.5, 7.5 + b}, {20.5, 11 + b}}, fill(candle));
        s.path(pen().move(14, 14 + b).quad(18, 17 + b, 22, 13.5 + b).str(), line(candle, 1.4));
        straw_hat(s, p, rgb(0x8a6a3a), 9);
        return s.str();
    }
    if (theme == alien) {
        alien_head(s, p);
    } else {
        rig::head(s, p, skin);
        rig::eye(s, p);
        // The beard covers the mouth area, so only the arctic face below gets a blush and a smile.
        if (theme != arctic) {
            // A bushy beard.
            s.path(pen()
                       .move(12, 12 + b)
                       .quad(13, 18.5 + b, 18, 18.2 + b)
                       .quad(22.5, 17.5 + b, 22.5, 13.5 + b)
                       .quad(18, 15.5 + b, 12, 12 + b)
                       .close()
                       .str(),
                   fill_ink(theme == desert ? rgb(0x2a2422) : rgb(0xa86a3a), 1.1));
        } else {
            s.ellipse(20.5, 13 + b, 1.4, 1, with_opacity(fill(rgb(0xff6f61)), 0.7));
            s.path(pen().move(18.6, 14.6 + b).quad(19.8, 15.3 + b, 21, 14.6 + b).str(),
                   line(ink, 0.8));
        }
    }
    if (theme == arctic) {
        // Fur hat with ear flaps.
        const colour f = rgb(0x8a5a3a);
        s.path(pen()
                   .move(9.5, 9 + b)
                   .quad(9, 1 + b, 16.5, 1 + b)
                   .quad(24, 1 + b, 23.5, 8 + b)
                   .close()
                   .str(),
               fill_ink(f, thin));
        // The band hides the crown's lower edge, and the flap painted after it starts inside the
        // band so that no gap opens between them.
        s.rect(9, 6.5 + b, 15, 3.5, fill_ink(f.shade(1.3), thin), 1.7);
        s.path(pen()
                   .move(10, 9 + b)
                   .line(9.5, 15 + b)
                   .quad(11.5, 16 + b, 12.5, 14.5 + b)
                   .line(12.5, 9.5 + b)
                   .close()
                   .str(),
               fill_ink(f.shade(1.3), 1.1));
    } else if (theme == desert) {
        // Wide conical sun hat.
        s.path(pen()
                   .move(3, 7 + b)
                   .quad(16, -5 + b, 30, 7 + b)
                   .quad(16.5, 9 + b, 3, 7 + b)
                   .close()
                   .str(),
               fill_url(body_gradient(s, 3, 0, 30, 9, straw), thin));
        // The fold meets the hat's real top. The curve above only reaches halfway to its control
        // point: edges at 7 and a control at -5 give 1 in the middle.
        seam(s, pen().move(10, 4.5 + b).line(16.5, 1 + b).line(23, 4.5 + b).str(), 0.8, 0.5);
    } else {
        straw_hat(s, p, straw);
    }
    return s.str();
}

// --- S.S.T men --------------------------------------------------------------------------

std::string trooper(int theme, int frame) {
    // Follows the policeman's back-to-front order, but the head splits three ways: the alien gets
    // a bubble and returns early, halloween a skull under a spiked helmet, and the rest a face
    // behind goggles. The suit colours are repeated in rifle_arm.
    const pose p = rig::pose_of(frame);
    svg s(rig::width, rig::height);
    const double b = p.bob;
    colour suit = rgb(0x2e3440), vest = rgb(0x5a6470), visor = rgb(0x3ab0f0);
    if (theme == alien) suit = rgb(0x30244c), vest = rgb(0x6a4fb0), visor = rgb(0x7cff4f);
    if (theme == halloween) suit = rgb(0x1e1a24), vest = rgb(0x4a2a5c), visor = pumpkin_orange;
    rig::swing_arm(s, p, suit, suit.shade(0.8), true);
    rig::legs(s, p, {suit, rgb(0x1a1a1e)});
    for (double x : {14.5, 17.5}) {
        // A pad sits midway between the top of its leg and the foot, nudged 0.8 towards the front.
        // A front foot offset of 6 gives fx 22 and a pad at 20.55. Only half the bob applies,
        // since the hips dip and the feet do not.
        const double fx = 16 + (x < 16 ? p.back_foot : p.front_foot);
        s.circle((x + fx) / 2 + 0.8, 35 + b * 0.5, 1.9, fill_ink(vest, 0.8));  // knee pads
    }
    rig::torso(s, p, suit);
    s.path(pen()
               .move(10.5, 20 + b)
               .quad(16, 17.5 + b, 22, 20 + b)
               .line(22.5, 29 + b)
               .line(10, 29 + b)
               .close()
               .str(),
           fill_url(body_gradient(s, 10, 18, 22, 29, vest), thin));
    for (double x : {12.5, 16.5})
        s.rect(x, 24 + b, 3, 4, fill_ink(vest.shade(0.75), 0.8), 0.8);
    s.path(pen().move(10, 29 + b).line(22.5, 29 + b).str(), line(rgb(0x1a1a1e), 2));
    if (theme == alien) {
        alien_head(s, p);
        // Glass bubble helmet.
        s.circle(16.5, 10 + b, 9.5, with_opacity(fill(rgb(0xc8f0ff)), 0.3));
        // The outline needs its own circle because the glass fill below it is mostly transparent
        // and the ink must stay solid.
        s.circle(16.5, 10 + b, 9.5, line(ink, thin));
        gloss(s, 12, 5 + b, 3.5, 1.5, 0.7);
        // The collar comes last to cover the bottom of the bubble, which ends at y 19.5, the
        // collar's own lower edge.
        s.rect(9, 16.5 + b, 15, 3, fill_ink(vest, 1.1), 1.5);
        return s.str();
    }
    if (theme == halloween) {
        skull_head(s, p);
        s.circle(19.6, 10.5 + b, 1.1, fill(visor));
        s.circle(15, 10.5 + b, 0.9, fill(visor));
    } else {
        // No eye is drawn, because the goggles strip from x 14.5 to 24.5 would cover it.
        rig::head(s, p, skin_mid);
        s.path(pen().move(18, 15 + b).line(21.5, 14.5 + b).str(), line(ink, 0.9));
    }
    // Helmet with goggles.
    pen helm;
    helm.move(8.5, 11 + b)
        .quad(8, 1 + b, 16.5, 1 + b)
        .quad(25, 1 + b, 24, 9 + b)
        .line(8.5, 9.5 + b)
        .close();
    s.path(helm, fill_url(body_gradient(s, 8, 1, 25, 11, suit.shade(1.35)), thin));
    if (theme == halloween) {
        for (double x : {12.0, 16.5, 21.0})
            s.polygon({{x - 1.5, 2.5 + b}, {x, -0.5 + b}, {x + 1.5, 2.5 + b}},
                      fill_ink(bone.shade(0.85), 0.8));
    } else {
        s.rect(14.5, 8 + b, 10, 3.6, fill_ink(rgb(0x1a1a1e), 1), 1.5);
        s.rect(18, 8.7 + b, 6, 2.2, fill(visor), 1.1);
        gloss(s, 20, 9.2 + b, 1.6, 0.6, 0.9, 0);
    }
    gloss(s, 13, 4 + b, 3, 1.2, 0.5);
    return s.str();
}

// --- gun arms (36 x 14, shoulder pivot at (6, 7), pointing right) -----------------------

void sleeve(svg& s, colour c, double to = 20) {
    // The shoulder circle is centred on the pivot that add_shooter_images registers for the arm,
    // so turning the arm leaves the joint in place. `to` is the x of the wrist.
    s.circle(6, 7, 3.6, fill_ink(c, thin));
    rig::limb(s, pen().move(6, 7).line(to, 7).str(), 4.4, c);
    s.path(pen().move(7, 6).line(to - 2, 6).str(), with_opacity(line(highlight, 1), 0.35));
}

void hand(svg& s, double x, colour skin) {
    // Call this after the gun is drawn, so that the hand closes over it.
    s.circle(x, 7.5, 2.4, fill_ink(skin, 1.1));
}

std::string pistol_arm(int theme) {
    svg s(36, 14);
    // The 36 x 14 canvas is shared by all three arms and repeated in add_shooter_images; the
    // alien's bulb at the muzzle already reaches x 35.1.
    colour c = rgb(0x2f4a8a), skin = skin_light, gun = rgb(0x3a3e48);
    if (theme == alien) c = rgb(0x5a4ab0), skin = alien_skin, gun = rgb(0xa8b8e0);
    if (theme == halloween) c = rgb(0x2e2a3a), skin = bone;
    sleeve(s, c);
    s.rect(21, 7.5, 3.2, 5.2, fill_ink(gun.shade(0.8), 1), 1);  // grip
    s.rect(20, 4.2, 12, 4.4, fill_url(body_gradient(s, 20, 4, 32, 9, gun), 1.2), 1.2);
    if (theme == alien) {
        s.circle(32.5, 6.4, 2.6, fill_ink(rgb(0x7cff4f), 1));
        s.rect(24, 5.3, 4, 2.2, fill(rgb(0xff5fd2)), 1);
    } else {
        s.rect(30, 5, 3, 2.4, fill_ink(gun.shade(0.7), 0.8), 0.6);
    }
    hand(s, 21.5, skin);
    return s.str();
}

std::string shotgun_arm(int theme) {
    svg s(36, 14);
    colour c = rgb(0xd04030), skin = skin_light, wood = rgb(0xa86a3a), steel = rgb(0x5a606a);
    if (theme == alien) c = rgb(0xff5fd2), skin = alien_skin, steel = rgb(0xa8b8e0);
    if (theme == halloween) c = rgb(0x6a4a86), skin = straw, wood = rgb(0x5a3a2a);
    if (theme == desert) c = rgb(0xf0e6d0), skin = skin_dark, steel = rgb(0xc8a040);
    // The arctic hand takes the brown of the farmer's fur hat and not his skin colour, so it looks
    // gloved.
    if (theme == arctic) c = rgb(0x2a7ad0), skin = rgb(0x8a5a3a);
    // Stock rests under the arm, barrels run past the hand.
    s.path("M8 9L18 7.5L20 11.5L10 13Z", fill_ink(wood, 1.2));
    // The sleeve is painted over the stock, which makes the stock appear tucked under the arm. It
    // stops at 17 so that the rear hand at 18 covers the cuff.
    sleeve(s, c, 17);
    s.rect(16, 5.5, 10, 4, fill_url(body_gradient(s, 16, 5, 26, 10, wood), 1.1), 1.2);
    s.rect(22, 4.4, 13, 2.4, fill_ink(steel, 1), 1);
    // The lower barrel starts at 6.8, exactly where the upper one ends (4.4 + 2.4).
    s.rect(22, 6.8, 13, 2.4, fill_ink(steel.shade(0.8), 1), 1);
    if (theme == halloween) s.path("M33 3L35.5 1.5L35.5 12.5L33 11Z", fill_ink(pumpkin_orange, 1));
    if (theme == alien) s.circle(34, 6.8, 2, fill(rgb(0x7cff4f)));
    hand(s, 18, skin);
    hand(s, 27, skin);
    return s.str();
}

std::string rifle_arm(int theme) {
    svg s(36, 14);
    colour c = rgb(0x2e3440), gun = rgb(0x3a3e48), glow = rgb(0xffc93c);
    if (theme == alien) c = rgb(0x30244c), gun = rgb(0x6a4fb0), glow = rgb(0x7cff4f);
    if (theme == halloween) c = rgb(0x1e1a24), gun = rgb(0x2a2232), glow = pumpkin_orange;
    sleeve(s, c, 18);
    s.rect(17, 3.6, 14, 6.2, fill_url(body_gradient(s, 17, 3, 31, 10, gun.shade(1.3)), 1.2), 1.5);
    s.rect(21, 9, 3.6, 4.4, fill_ink(gun, 1), 0.8);  // magazine
    s.rect(30, 5.2, 5.5, 2.6, fill_ink(gun.shade(0.8), 1), 0.8);
    s.rect(23, 5, 6, 1.6, fill(glow), 0.8);
    if (theme == alien) {
        // The rings go over the glowing strip and wrap the full height of the gun.
        for (double x : {25.0, 28.0})
            s.rect(x, 3, 1.5, 7.2, fill_ink(glow, 0.6), 0.5);
    }
    hand(s, 19, theme == alien ? alien_skin : rgb(0x1a1a1e).shade(1.6));
    return s.str();
}

// One row ties a body to its arm: both names, both drawing functions and the themes that have
// them. A new kind of shooter needs only a new row, with a body function taking theme then frame.
struct shooter_row {
    std::string_view body, arm;
    std::string (*draw_body)(int, int);
    std::string (*draw_arm)(int);
    // Indexed by theme number, so the order must follow the theme constants. Nothing is registered
    // for a false entry; index 4 is false in every row.
    std::array<bool, theme_count> owned;
};

constexpr std::array<shooter_row, 3> shooters = {{
    {"person2sprite",
     "person2hand",
     policeman,
     pistol_arm,
     {true, true, true, false, false, false}},
    {"person3sprite", "person3hand", farmer, shotgun_arm, {true, true, true, true, false, true}},
    {"person4sprite", "person4hand", trooper, rifle_arm, {true, true, true, false, false, false}},
}};

}  // namespace

// Registers two images for each owned pair of row and theme: a body with four frames and an arm
// with one. The table owns 3, 5 and 3 themes, which makes 22 images.
void add_shooter_images(engine::image_bank& bank) {
    for (const shooter_row& r : shooters) {
        for (int t = 0; t < theme_count; ++t) {
            if (!r.owned[static_cast<std::size_t>(t)]) continue;
            // Plain copies of the function pointers, captured by value with t, so the drawing
            // callbacks do not depend on the loop variables.
            auto body = r.draw_body;
            auto arm = r.draw_arm;
            add_image(bank, owned_name(r.body, t), rig::frames, rig::width, rig::height,
                      rig::origin_x, rig::origin_y, box(8, 1, 25, 44),
                      [body, t](int f) { return body(t, f); });
            // 6, 7 is the centre of the shoulder circle in sleeve; change both or the arm will
            // swing off the joint. The frame argument is ignored because an arm has a single
            // picture.
            add_image(bank, owned_name(r.arm, t), 1, 36, 14, 6, 7, box(2, 2, 36, 13),
                      [arm, t](int) { return arm(t); });
        }
    }
}

}  // namespace art::world
