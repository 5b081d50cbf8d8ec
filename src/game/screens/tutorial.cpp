/*
 * Shows the tutorial as one panel whose pages are leafed through in a ring. open_tutorial() adds
 * the panel and its two arrows to a screen and ties arrows and paging keys to page_left() and
 * page_right(). Those only change seite; draw() and draw_picture() read it through page() on each
 * frame and fetch heading, figures and text for the desktop or for the other platforms.
 */
#include "game/screens/tutorial.h"

#include <algorithm>
#include <string>

#include "art/images/theme_art.h"
#include "engine/numbers.h"
#include "game/core/assets.h"

namespace borvash {

namespace {

// The lower depth is in front, so the arrows stay visible on the panel they overlap.
constexpr double depth_panel = -2050, depth_arrows = -2100;
constexpr platform::rgb text_brown{74, 48, 30};
constexpr platform::rgb outline_ink{42, 29, 26};
constexpr double arrow_inset = 34;
// The picture's box on the panel, and how far small things are blown up in it.
constexpr double picture_w = 300, picture_h = 104, picture_gap = 20, picture_max_scale = 2.5;

int figure_image(game& g, const tutorial_figure& f, std::string_view name) {
    // -1 stands for no image: draw_picture() leaves out such a figure, or just its arm.
    if (name.empty()) return -1;
    // The world's pages always show Basic's look.
    return f.role ? g.image(art::theme_image_name(name, 0)) : g.image(name);
}

}  // namespace

void tutorial::create() {
    // The tutorial's images have to be there before the panel's image is looked up.
    ensure_images(G(), image_groups::tutorial);
    ui::panel::create();
    sprite_index = G().image("spr_tutorial_panel");
    header = "TUTORIAL";
    header_outline = true;
    outline_colour = outline_ink;
    header_dy = -half_h + 42;  // on the panel's header band
}

tutorial& open_tutorial(ui::screen& s, double x, double y) {
    auto& t = s.add<tutorial>(x, y);
    t.depth = depth_panel;
    const double ay = y + tutorial::half_h - arrow_inset;
    // Sets up either arrow; the member pointer says which way it turns.
    auto arrow = [&](tutorial_arrow& a, const char* image, void (tutorial::*turn)()) {
        a.look(image);
        a.depth = depth_arrows;
        a.panel = t.id();
        const engine::handle panel = t.id();
        // The captured reference is to the arrow that owns this callback, so the two end together.
        // The panel is found by id instead, and a press after it has gone does nothing.
        a.on_click = [&a, panel, turn] {
            if (auto* p = a.G().find_as<tutorial>(panel)) (p->*turn)();
        };
    };
    auto& left = s.add<tutorial_left>(x - tutorial::half_w + arrow_inset, ay);
    auto& right = s.add<tutorial_right>(x + tutorial::half_w - arrow_inset, ay);
    arrow(left, "spr_arrow_left", &tutorial::page_left);
    arrow(right, "spr_arrow_right", &tutorial::page_right);
    // Left and Right leaf through the pages wherever the focus rests.
    s.set_paging(left, right);
    return t;
}

int tutorial::page() const {
    // Rounded and held within the page table, so the result can be used as an index whatever seite
    // holds.
    return static_cast<int>(engine::clamp(engine::round_even(seite), 0, tutorial_page_count - 1));
}

void tutorial::page_left() {
    // Goes round in a ring: left of the first page comes the last, and page_right() leads from the
    // last to the first.
    seite = engine::le(seite, 0) ? maxseite : seite - 1;
}

void tutorial::page_right() {
    seite = engine::ge(seite, maxseite) ? 0 : seite + 1;
}

void tutorial::draw_picture(double cx, double cy) {
    game& gm = G();
    const auto& figures =
        tutorial_picture(tutorial_pages()[static_cast<std::size_t>(page())], gm.desktop());
    struct placed {
        int image;
        const tutorial_figure* f;
    };
    // There is room for two figures and no check on a third, so a page's picture must not have
    // more.
    std::array<placed, 2> shown{};
    int n = 0;
    double total_w = 0, max_h = 0;
    for (const auto& f : figures) {
        const int im = figure_image(gm, f, f.image);
        // A figure without an image takes neither a place nor a gap, so the rest is still centred.
        if (im < 0) continue;
        shown[static_cast<std::size_t>(n++)] = {im, &f};
        total_w += gm.images()[im].width;
        max_h = std::max(max_h, gm.images()[im].height);
    }
    if (n == 0) return;
    total_w += picture_gap * (n - 1);
    // The row is scaled as a whole to fit the box, but never beyond 2.5. Figures 60 and 80 wide
    // and 40 high make 160 with the gap: the limits are 2.5, 300 / 160 = 1.875 and 104 / 40 = 2.6,
    // so k is 1.875 and the row fills the 300. The floor of 1 keeps an image without size from
    // dividing by zero.
    const double k = std::min(
        {picture_max_scale, picture_w / std::max(1.0, total_w), picture_h / std::max(1.0, max_h)});
    double left = cx - total_w * k / 2;
    for (int i = 0; i < n; ++i) {
        const placed& p = shown[static_cast<std::size_t>(i)];
        const engine::image& im = gm.images()[p.image];
        // Each thing centred in the box by its own picture, wherever its origin lies.
        const double ax = left + im.origin_x * k;
        const double ay = cy - im.height * k / 2 + im.origin_y * k;
        gm.draw().sprite_ext(p.image, p.f->frame, ax, ay, k, k, 0, platform::c_white, 1);
        // The arm's offsets are in unscaled picture units from the figure's origin, so they grow
        // with k. It is drawn after the body and lies over it.
        const int arm = figure_image(gm, *p.f, p.f->arm);
        if (arm >= 0)
            gm.draw().sprite_ext(arm, p.f->arm_frame, ax + p.f->arm_dx * k, ay + p.f->arm_dy * k, k,
                                 k, p.f->arm_angle, platform::c_white, 1);
        left += (im.width + picture_gap) * k;
    }
}

void tutorial::draw() {
    game& gm = G();
    auto& d = gm.draw();
    const bool desktop = gm.desktop();
    const tutorial_page& p = tutorial_pages()[static_cast<std::size_t>(page())];
    ui::panel::draw();

    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    d.set_colour(text_brown);
    d.text(x, y - 94, tutorial_heading(p, desktop));

    // The picture's box is 104 high around y - 28, so it reaches from y - 80 to y + 24, just clear
    // of the text that starts at y + 30.
    draw_picture(x, y - 28);

    d.set_font("font_ingame_small");
    d.set_valign(platform::valign::top);
    // The first pages have centred text. The later ones are set from the left, and a value, where
    // there is one, takes its own line and pushes the text down by 26.
    if (page() < tutorial_centred_pages) {
        d.text(x, y + 30, tutorial_text(p, desktop));
    } else {
        d.set_halign(platform::halign::left);
        const double left = x - half_w + 48;
        double top = y + 30;
        if (!p.value.empty()) {
            d.set_font("font_powerups_button");
            d.text(left, top, p.value);
            top += 26;
            d.set_font("font_ingame_small");
        }
        d.text(left, top, tutorial_text(p, desktop));
        // Centring is restored for the page number below, which both branches share.
        d.set_halign(platform::halign::center);
    }
    d.set_valign(platform::valign::middle);
    d.text(x, y + half_h - arrow_inset,
           engine::num_text(seite + 1) + "/" + engine::num_text(maxseite + 1));
    d.reset_text_state();
}

}  // namespace borvash
