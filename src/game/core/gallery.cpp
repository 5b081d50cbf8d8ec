/*
 * Lays every frame of every image into a grid of labelled cells and saves the result as a PNG.
 * plan_gallery sizes the sheet from the frame count alone, and write_gallery uses the same plan to
 * check the output and place each cell. The pictures must be loaded into the renderer before the
 * drawing starts.
 */
#include "game/core/gallery.h"

#include <algorithm>
#include <cstdio>

#include "engine/images.h"
#include "game/core/game.h"

namespace borvash {

gallery_layout plan_gallery(const engine::image_bank& images) {
    gallery_layout l;
    int frames = 0;
    for (const auto& im : images.all())
        frames += im.frames;
    l.width = l.columns * l.cell;
    // Rounds the rows up: 41 frames in 20 columns give (41 + 19) / 20 = 3 rows, 420 pixels. An
    // empty bank still gets one row.
    l.height = std::max(1, (frames + l.columns - 1) / l.columns) * l.cell;
    return l;
}

bool write_gallery(game& g, const std::string& path) {
    const gallery_layout l = plan_gallery(g.images());
    auto& r = g.gfx();
    g.images().load_into(r, 2.0);  // every theme, not only the one worn at start
    auto& d = g.draw();
    if (r.output_width() < l.width || r.output_height() < l.height) {
        std::fprintf(stderr, "borvash: the gallery needs %d x %d pixels\n", l.width, l.height);
        return false;
    }
    r.begin_frame({70, 70, 78});
    platform::view_transform t;
    t.port_w = r.output_width();
    t.port_h = r.output_height();
    r.set_transform(t);
    d.set_font("font_very_small");
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::top);
    // Counts frames across all images, so a long animation simply wraps into the next row.
    int n = 0;
    const auto& bank = g.images();
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const engine::image& im = bank[static_cast<int>(i)];
        for (int f = 0; f < im.frames; ++f, ++n) {
            const double cx = (n % l.columns) * l.cell + l.cell / 2.0;
            const double top = (n / l.columns) * l.cell;
            // Checker behind the picture so light and dark art both read.
            d.rectangle_colour(cx - l.picture / 2.0, top + 2, cx + l.picture / 2.0,
                               top + 2 + l.picture,
                               ((n / l.columns + n) % 2) ? platform::rgb{96, 96, 104}
                                                         : platform::rgb{120, 120, 130},
                               1, false);
            // Shrinks to fit but does not enlarge: 400 x 200 gets 0.25, 50 x 50 stays at 1. The
            // inner max keeps a zero size from dividing.
            const double s = std::min(
                {1.0, l.picture / std::max(1.0, im.width), l.picture / std::max(1.0, im.height)});
            // Sprites are placed by their origin, so its distance from the middle, scaled, is
            // added to centre the picture.
            const double x = cx + (im.origin_x - im.width / 2) * s;
            const double y = top + 2 + l.picture / 2.0 + (im.origin_y - im.height / 2) * s;
            d.sprite_ext(static_cast<int>(i), f, x, y, s, s, 0, platform::c_white, 1);
            // Two lines: what it is, then its theme (or group) and frame.
            std::string name = im.name.rfind("spr_", 0) == 0 ? im.name.substr(4) : im.name;
            // The group moves to the second line; its length plus one separator is cut from the
            // name's end, without comparing the text.
            std::string second = im.group;
            if (!im.group.empty() && name.size() > im.group.size() + 1)
                name.resize(name.size() - im.group.size() - 1);
            if (im.frames > 1) second += (second.empty() ? "" : " ") + std::to_string(f);
            d.set_colour(platform::c_white);
            d.text(cx, top + l.picture + 2, name);
            d.set_colour({255, 220, 120});
            d.text(cx, top + l.picture + 14, second);
        }
    }
    r.end_frame();
    d.reset_text_state();
    return r.screenshot_png(path);
}

}  // namespace borvash
