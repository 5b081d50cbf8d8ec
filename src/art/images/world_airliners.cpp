// Big aircraft: the passenger plane (beacon blinking over two frames) and the news
// helicopter (rotor turning over four frames), whole and wrecked.
#include <array>
#include <cmath>
#include <string>

#include "art/images/world_draw.h"
#include "art/images/world_families.h"

namespace art::world {

namespace {

void snow_ridge(svg& s, double x0, double x1, double y) {
    pen p;
    p.move(x0, y + 1)
        .quad(x0 + 4, y - 4, (x0 + x1) * 0.5, y - 3.5)
        .quad(x1 - 4, y - 4.5, x1, y + 1);
    p.quad((x0 + x1) * 0.5, y + 2, x0, y + 1).close();
    s.path(p, fill_ink(snow, 1.5));
}

// Draws letters as strokes, with (x, y) as the top left corner and h as the height. Just 'B' and
// 'N' have shapes; another character gets an empty path but still takes up its width. At h = 8 a
// letter is 4.8 wide and the gap 2, so "BNN" starting at 64 ends at 82.4.
void stroke_text(svg& s, std::string_view text, double x, double y, double h, colour c) {
    const double w = h * 0.6, gap = h * 0.25;
    for (char ch : text) {
        pen p;
        if (ch == 'B') {
            // The B is one unbroken line: up the stem, round the upper bowl to just under half
            // height, then round the lower bowl, whose control point lies further out so that it
            // is fuller.
            p.move(x, y + h).line(x, y).quad(x + w * 1.05, y, x + w, y + h * 0.25);
            p.quad(x + w, y + h * 0.48, x, y + h * 0.48)
                .quad(x + w * 1.15, y + h * 0.5, x + w, y + h * 0.8);
            p.quad(x + w * 0.9, y + h, x, y + h);
        } else if (ch == 'N') {
            p.move(x, y + h).line(x, y).line(x + w, y + h).line(x + w, y);
        }
        // Ink twice as wide as the colour leaves a rim of a tenth of h on each side, 0.8 at h = 8.
        s.path(p, line(ink, h * 0.4));
        s.path(p, line(c, h * 0.2));
        x += w + gap;
    }
}

// --- passenger plane --------------------------------------------------------------------

std::string airliner(int theme, int frame, bool wreck) {
    svg s(224, 72);
    colour body = rgb(0xf4f6fa), stripe = rgb(0x2f6fd0), tail = rgb(0x2f6fd0);
    // Halloween replaces all three colours, while arctic changes the stripe and tail and keeps the
    // pale body.
    if (theme == halloween) body = rgb(0xc8bce0), stripe = rgb(0x6a4a86), tail = rgb(0x4a2a5c);
    if (theme == arctic) stripe = rgb(0xe8443a), tail = rgb(0xe8443a);
    // Wear comes after the theme's choice, so it acts on the final colours and the parts below
    // need no wreck test for them.
    body = worn(body, wreck);
    stripe = worn(stripe, wreck);
    tail = worn(tail, wreck);
    // Far wing and engine first, then the fuselage, then the near wing.
    s.path("M118 30L146 30L170 14L160 14Z", fill_ink(darker(body), bold));
    pen fin;
    fin.move(14, 30).line(6, 4).quad(6, 1, 10, 1).line(22, 1).line(56, 26).close();
    shaded_path(s, fin, 6, 1, 56, 30, tail);
    pen f;
    f.move(10, 30).quad(14, 23, 32, 24).line(188, 24).quad(212, 25, 221, 37).quad(214, 48, 188, 48);
    f.line(50, 48).quad(26, 47, 10, 35).close();
    shaded_path(s, f, 10, 23, 221, 48, body, heavy);
    // The stripe goes on before the windows and the near wing, so the wing crosses over it.
    s.path("M24 38L212 38", line(stripe, 3.5));
    s.path("M40 44Q120 47 200 43", with_opacity(line(ink, 1), 0.3));
    // Sixteen windows, from x 56 to 176. The last ends at 180, short of the seam at 186, and the
    // first starts after the seam at 50.
    for (double x = 56; x < 184; x += 8)
        s.rect(x, 29, 4, 5, fill_ink(wreck ? rgb(0x2a2630) : glass.shade(0.95), 0.8), 1.6);
    s.path("M198 29L209 29L215 34L201 34Z", fill_ink(wreck ? rgb(0x2a2630) : rgb(0x2a3a58), 1.2));
    seam(s, "M50 27L50 44M186 27L186 44", 1, 0.5);
    s.ellipse(24, 36, 16, 4, fill_ink(darker(tail), 1.5));
    pen w;
    // The near wing and its engine follow the fuselage so that they stand in front of it. The
    // engine's gradient box matches its ellipse, 122 - 15 = 107 to 122 + 15 = 137, and the dark
    // intake sits at its front end.
    w.move(98, 41).line(146, 41).line(112, 64).line(96, 64).close();
    shaded_path(s, w, 96, 41, 146, 64, body.shade(0.92));
    s.ellipse(122, 56, 15, 6, fill_url(body_gradient(s, 107, 50, 137, 62, stripe), 1.5));
    s.ellipse(136, 56, 2.5, 5, fill_ink(worn(rgb(0x3a4048), wreck), 1));
    if (theme == halloween && !wreck) {
        // A ghostly face on the nose and a tattered tail trail.
        s.ellipse(204, 38, 2.2, 3, fill(rgb(0x2a2232)));
        s.ellipse(212, 38, 2, 2.8, fill(rgb(0x2a2232)));
        s.ellipse(209, 44, 2.5, 1.6, fill(rgb(0x2a2232)));
        s.path("M10 34Q4 40 8 44Q2 46 4 52Q8 48 12 44Z", with_opacity(fill_ink(body, 1.2), 0.7));
    }
    if (theme == arctic) {
        // The first ridge follows the flat top of the fuselage at y 24, and the second the tip of
        // the fin. Both must move with those outlines.
        snow_ridge(s, 60, 180, 24);
        snow_ridge(s, 10, 22, 2);
    }
    // With two frames the beacon is on in frame 0 and off in frame 1, and a wreck's stays off. The
    // light on the fin uses the same flag, so the two blink together.
    const bool lit = !wreck && frame % 2 == 0;
    s.circle(110, 22, 2.2, fill_ink(lit ? rgb(0xff4040) : rgb(0x7a2a2a), 1));
    if (lit) s.circle(110, 22, 6, with_opacity(fill(rgb(0xff4040)), 0.35));
    s.circle(8, 4, 1.8, fill(lit ? rgb(0xffffff) : rgb(0x9aa0a8)));
    if (wreck) {
        scorch(s, 80, 34, 16, 6);
        scorch(s, 150, 36, 12, 5);
        smoke(s, 70, 14, 8, 0.6);
        smoke(s, 150, 16, 7, 0.5);
        s.path("M124 24L128 32L122 40L127 48", line(ink, 1.5));
    } else {
        gloss(s, 100, 27, 60, 1.6, 0.55, 0);
    }
    return s.str();
}

std::string mothership(int frame, bool wreck) {
    svg s(224, 72);
    const colour hull = worn(rgb(0x8a7ac8), wreck), rim = worn(rgb(0x4b3f70), wreck);
    // A wreck keeps this plain dark dome. On a whole ship the glowing one of the same size is
    // painted over it, followed by the crew.
    s.ellipse(120, 18, 40, 14, fill_ink(wreck ? rgb(0x2a2630) : glow_green.shade(0.75), bold));
    if (!wreck) {
        s.ellipse(120, 18, 40, 14,
                  fill_url(s.radial(108, 10, 40, {{0, rgb(0xe0ffd0)}, {1, rgb(0x3fae8a)}}), bold));
        for (double x : {104.0, 120.0, 136.0}) {
            s.circle(x, 20, 5, fill_ink(glow_green.shade(0.8), 1.2));
            // The eye sits 1.5 to the right of the head's centre, so the crew look the way the
            // aircraft point.
            s.ellipse(x + 1.5, 19, 1.4, 2, fill(rgb(0x1a1430)));
        }
        gloss(s, 104, 10, 12, 3, 0.6, -5);
    }
    pen d;
    // The disc starts at y 22 and covers the foot of the dome, which reaches down to 32, along
    // with anything of the crew below that edge.
    d.move(4, 38).quad(30, 22, 112, 22).quad(194, 22, 220, 38).quad(194, 56, 112, 56);
    d.quad(30, 56, 4, 38).close();
    shaded_path(s, d, 4, 22, 220, 56, hull, heavy);
    s.path("M10 38Q112 30 214 38", with_opacity(line(highlight, 2), 0.5));
    s.path("M14 42Q112 52 210 42", line(rim, 4));
    for (int i = 0; i < 9; ++i) {
        // Neighbouring lamps alternate: frame 0 lights the five even ones and frame 1 the four odd
        // ones.
        const bool lit = !wreck && (i + frame) % 2 == 0;
        const double x = 30 + i * 20.5;
        // The sine lowers the lamps by up to half a unit, most at the middle one, to follow the
        // sag of the belt they sit on.
        s.circle(x, 43 + std::sin(i * 0.35) * 0.5, 3,
                 fill_ink(lit ? rgb(0xff5fd2) : rim.shade(1.2), 1));
        if (lit) s.circle(x, 43, 6, with_opacity(fill(rgb(0xff5fd2)), 0.3));
    }
    s.ellipse(112, 59, 30, 6, fill_ink(rim, bold));
    // The glow under the hull brightens from 1.0 to 1.15 on odd frames, in step with the lamps.
    if (!wreck) s.ellipse(112, 60, 18, 3, fill(glow_green.shade(1.0 + 0.15 * (frame % 2))));
    if (wreck) {
        scorch(s, 70, 40, 16, 6);
        scorch(s, 160, 38, 12, 5);
        smoke(s, 60, 18, 8, 0.6);
        smoke(s, 176, 20, 7, 0.5);
    }
    return s.str();
}

// --- news helicopter --------------------------------------------------------------------

// The rotor blade, seen edge-on, sweeps from full length to a stub over four frames.
void rotor(svg& s, double cx, double y, double reach, int frame, bool wreck) {
    // The broken blade is an open line, so its outline is made by stroking the same path twice,
    // ink at 3.2 and then grey at 1.6. The two paths must stay identical. The frame is not used
    // here.
    if (wreck) {
        s.path(pen().move(cx - 20, y + 3).quad(cx - 8, y - 2, cx, y).line(cx + 14, y + 5).str(),
               line(ink, 3.2));
        s.path(pen().move(cx - 20, y + 3).quad(cx - 8, y - 2, cx, y).line(cx + 14, y + 5).str(),
               line(rgb(0x5a5656), 1.6));
        return;
    }
    // The blade shortens and lengthens again, so the last frame leads back to the first. These are
    // shares of the reach to one side of the hub: with 45 the half-length is 45, 27, 8.1 and 27.
    constexpr std::array<double, 4> len = {1.0, 0.6, 0.18, 0.6};
    s.ellipse(cx, y, reach, 2.6, with_opacity(fill(rgb(0xd8e4ea)), 0.35));
    const double l = reach * len[static_cast<std::size_t>(frame % 4)];
    // The blade is centred by starting at cx - l and being 2 * l wide. The hub comes after it and
    // covers the middle.
    s.rect(cx - l, y - 1.6, 2 * l, 3.2, fill_ink(rgb(0x3a4048), 1.2), 1.6);
    s.rect(cx - 3, y - 2.5, 6, 5, fill_ink(rgb(0x68747c), 1), 1.5);
}

std::string helicopter(int theme, int frame, bool wreck) {
    svg s(128, 60);
    colour body = rgb(0x2f6fd0), trim = rgb(0xf4f6fa), bubble = glass;
    // Arctic keeps the clear glass bubble, and Halloween turns it orange to carry the pumpkin
    // face.
    if (theme == halloween) body = rgb(0x5a3a7a), trim = rgb(0x9be04a), bubble = pumpkin_orange;
    if (theme == arctic) body = rgb(0xe8443a), trim = rgb(0xf4f6fa);
    // The bubble is not worn with the other two, because a wreck paints its window in a fixed dark
    // colour.
    body = worn(body, wreck);
    trim = worn(trim, wreck);
    // Tail boom with its fin and the small rotor.
    pen boom;
    // The boom ends at x 58, behind the cabin that starts at 52, so its joint is hidden once the
    // cabin is painted.
    boom.move(58, 27).line(16, 26).line(12, 21).line(8, 21).line(10, 33).line(58, 37).close();
    shaded_path(s, boom, 8, 21, 58, 37, body.shade(0.9));
    s.path("M36 29L56 30", line(trim, 2));
    if (wreck) {
        s.path("M12 22L4 30M10 28L16 20", line(ink, 2));
    } else {
        // The blade stands at 0, 45, 90 and 135 degrees. A straight bar looks the same after 180,
        // so four frames make a full loop.
        const double a = 45.0 * (frame % 4);
        s.circle(12, 25, 7, with_opacity(fill(rgb(0xd8e4ea)), 0.35));
        // The move to the hub stands before the turn, so the bar, drawn around (0, 0), spins about
        // its own middle and not about the corner of the canvas.
        s.begin_group("translate(12 25) rotate(" + num(a) + ")");
        s.rect(-7, -1.1, 14, 2.2, fill_ink(rgb(0x3a4048), 0.8), 1);
        s.end_group();
        s.circle(12, 25, 1.8, fill_ink(rgb(0x68747c), 0.8));
    }
    // Skids.
    const colour skid = theme == halloween ? rgb(0xf4eddc) : rgb(0x56606e);
    // The legs start at y 44, just above the cabin's lower edge at 45, and are painted before it
    // so that it covers their tops.
    s.path("M66 44L62 52M98 44L102 52", line(ink, 3.4));
    s.path("M66 44L62 52M98 44L102 52", line(skid, 1.6));
    if (theme == arctic) {
        // Arctic swaps the skids for thicker skis with a higher front curl. In both cases a wide
        // ink line lies under a narrower coloured one to give the outline.
        s.path("M52 54L108 54Q116 54 118 48", line(ink, 5));
        s.path("M52 54L108 54Q116 54 118 48", line(rgb(0xd8e4ea), 2.6));
    } else {
        s.path("M54 53L110 53Q114 53 115 50", line(ink, 4));
        s.path("M54 53L110 53Q114 53 115 50", line(skid, 2));
    }
    pen cab;
    // The cabin is painted over the boom's end and the tops of the legs, so it has to follow both.
    cab.move(52, 34).quad(52, 16, 74, 15).line(92, 16).quad(112, 18, 116, 33).quad(114, 45, 96, 45);
    cab.line(62, 45).quad(52, 45, 52, 34).close();
    shaded_path(s, cab, 52, 15, 116, 45, body);
    pen win;
    win.move(92, 18).quad(108, 20, 113, 32).line(96, 32).quad(92, 26, 92, 18).close();
    // A wrecked window is a dark hole with a cracked edge; a whole one gets a gradient from light
    // to dark and a shine.
    if (wreck) {
        s.path(win, fill_ink(rgb(0x2a2630), 1.5));
        s.path("M96 30L102 22L108 30", with_opacity(line(highlight, 0.8), 0.7));
    } else {
        s.path(win, fill_url(s.linear(92, 18, 113, 32,
                                      {{0, bubble.shade(1.35)}, {1, bubble.shade(0.8)}}),
                             1.5));
        gloss(s, 101, 23, 4, 1.5, 0.7, 30);
    }
    s.rect(64, 20, 10, 8, fill_ink(wreck ? rgb(0x2a2630) : glass.shade(0.9), 1.2), 2);
    // Halloween shows the face in place of the lettering and loses it when wrecked. The other
    // themes keep their lettering on a wreck, in the worn trim colour.
    if (theme == halloween) {
        if (!wreck) {
            s.polygon({{98, 25}, {102, 22}, {102, 27}}, fill(rgb(0x3a2010)));
            s.polygon({{108, 25}, {105, 22}, {105, 27}}, fill(rgb(0x3a2010)));
            s.path("M97 29Q103 33 110 29", line(rgb(0x3a2010), 1.4));
        }
    } else {
        stroke_text(s, "BNN", 64, 32, 8, trim);
    }
    // Camera pod under the nose, mast above the cabin.
    s.rect(102, 42, 8, 5, fill_ink(rgb(0x3a4048), 1.2), 1.5);
    s.circle(111, 44.5, 2, fill_ink(wreck ? soot : rgb(0x2a9ae8), 1));
    // The mast overlaps the cabin roof at y 15 by one unit so that no gap shows, and the rotor's
    // hub at y 7 covers its upper end.
    s.rect(78, 9, 6, 7, fill_ink(rgb(0x68747c), 1.2), 1);
    if (theme == arctic) {
        snow_ridge(s, 64, 92, 16);
        s.rect(72, 36, 10, 3, fill(trim), 0.5);  // the rescue cross
        s.rect(75.5, 32.5, 3, 10, fill(trim), 0.5);
    }
    // The rotor is centred over the mast, 78 + 6 / 2 = 81. A reach of 45 spans x 36 to 126, which
    // just fits the canvas of 128.
    rotor(s, 81, 7, 45, frame, wreck);
    if (wreck) {
        scorch(s, 76, 36, 10, 5);
        smoke(s, 60, 12, 6, 0.6);
    } else {
        gloss(s, 66, 19, 6, 1.5, 0.5, -10);
    }
    return s.str();
}

// The alien newsroom sends a jellyfish pod whose ring of lamps turns slowly.
std::string alien_pod(int frame, bool wreck) {
    // The canvas equals the helicopter's, 128 x 60, since both are registered with the same size
    // and origin.
    svg s(128, 60);
    const colour bell = worn(rgb(0xff5fd2), wreck), ring = worn(rgb(0x56608a), wreck);
    for (int i = 0; i < 4; ++i) {
        // Neighbouring tentacles bend opposite ways and swap on the next frame; an even number of
        // frames keeps the loop smooth. On a wreck the sway is 0 and they hang straight.
        const double x = 48 + i * 10, sway = ((frame + i) % 2 ? 2.5 : -2.5) * (wreck ? 0 : 1);
        pen t;
        // The middle is pulled one way and the tip half as far the other way, which gives the
        // bend. With a sway of 2.5 the tip ends 1.25 to the opposite side.
        t.move(x, 40).quad(x + sway, 48, x - sway * 0.5, 57);
        s.path(t, line(ink, 4));
        s.path(t, line(bell.shade(0.8), 2));
    }
    pen b;
    // The bell follows the tentacles and hides their upper ends.
    b.move(30, 38).quad(30, 8, 64, 8).quad(98, 8, 98, 38).quad(64, 46, 30, 38).close();
    // A wreck gets ordinary shading, while a whole bell gets a radial gradient that makes it seem
    // lit from inside.
    if (wreck) {
        shaded_path(s, b, 30, 8, 98, 42, bell);
    } else {
        s.path(b, fill_url(s.radial(54, 16, 46,
                                    {{0, bell.shade(1.5)}, {0.6, bell}, {1, bell.shade(0.7)}}),
                           bold));
    }
    // The camera eye that films for the news.
    s.circle(86, 26, 8, fill_ink(rgb(0xf4f6fa), 1.5));
    s.circle(88, 26, 4.5, fill(wreck ? soot : rgb(0x2a9ae8)));
    s.circle(89, 26, 2, fill(ink));
    if (!wreck) gloss(s, 84, 22, 2.4, 1.2, 0.8, 0);
    // The ring covers the bell's lower edge, and the lamps must come after it to lie on top.
    s.ellipse(64, 38, 38, 7, fill_ink(ring, bold));
    for (int i = 0; i < 8; ++i) {
        // Lamps i and i + 4 are lit together, such as 0 and 4 on frame 0, so the two lit ones lie
        // opposite each other on the ring.
        const bool lit = !wreck && (i + frame) % 4 == 0;
        // Lamps stand 45 degrees apart and move on by 11.25 a frame. After four frames each has
        // reached its neighbour's place, so the turn repeats without a jump.
        const double a = (i * 45.0 + 11.25 * (frame % 4)) * 3.14159265358979 / 180.0;
        // The lamps' path of 34 by 4.5 lies within the ring's 38 by 7, so their centres stay on
        // it.
        const double x = 64 + std::cos(a) * 34, y = 38 + std::sin(a) * 4.5;
        // Since y grows downwards, a negative sine means the far side. The limit is -0.2 and not 0
        // so that lamps at the ends of the ring stay: on frame 0 lamps 5, 6 and 7 are skipped,
        // while on frame 3 lamp 7, at -0.195, is still drawn.
        if (std::sin(a) < -0.2) continue;  // behind the bell
        s.circle(x, y, 2.6, fill_ink(lit ? glow_green : ring.shade(1.4), 1));
        if (lit) s.circle(x, y, 5, with_opacity(fill(glow_green), 0.35));
    }
    if (!wreck) gloss(s, 48, 17, 9, 3, 0.6, -25);
    if (wreck) {
        scorch(s, 54, 26, 10, 6);
        smoke(s, 40, 10, 7, 0.6);
        s.path("M60 10L64 20L58 30", line(ink, 1.3));
    }
    return s.str();
}

}  // namespace

void add_airliner_images(engine::image_bank& bank) {
    for (int t : {basic, alien, halloween, arctic}) {
        // The theme and then this lambda are captured by value, so the drawing functions passed on
        // do not depend on variables that end with the loop's pass.
        auto big = [t](int f, bool w) { return t == alien ? mothership(f, w) : airliner(t, f, w); };
        // Two frames are enough here because the pictures depend on whether the frame is even or
        // odd.
        add_image(bank, owned_name("plane3sprite", t), 2, 224, 72, 112, 36, box(6, 8, 222, 62),
                  [big](int f) { return big(f, false); });
        // A wreck is one still picture: it ignores the number it is given and draws frame 0, with
        // the size, origin and mask of the whole aircraft.
        add_image(bank, owned_name("plane3spritedestroyed", t), 1, 224, 72, 112, 36,
                  box(6, 8, 222, 62), [big](int) { return big(0, true); });
        auto heli = [t](int f, bool w) {
            return t == alien ? alien_pod(f, w) : helicopter(t, f, w);
        };
        // The pod's bell spans x 30 to 98, much narrower than the helicopter with its tail boom,
        // so each gets its own box. The pod's box reaches down to y 56 to take in nearly all of
        // the tentacles.
        const engine::shape heli_mask = t == alien ? box(28, 8, 100, 56) : box(8, 12, 118, 54);
        add_image(bank, owned_name("helicopter1sprite", t), 4, 128, 60, 64, 30, heli_mask,
                  [heli](int f) { return heli(f, false); });
        add_image(bank, owned_name("helicopter1spritedestroyed", t), 1, 128, 60, 64, 30, heli_mask,
                  [heli](int) { return heli(0, true); });
    }
}

}  // namespace art::world
