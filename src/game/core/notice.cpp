/*
 * Queues messages and shows them one after another in a banner that fades in and out. show_notice
 * finds or creates the notice entity and appends to its queue. From then on step counts the front
 * message down, drops it and removes the entity once the queue is empty, while draw_gui only reads
 * that state and lays the box out to suit the number of lines.
 */
#include "game/core/notice.h"

#include <algorithm>

#include "game/core/text_outline.h"

namespace borvash {

namespace {

constexpr platform::rgb ink{42, 29, 26};
constexpr platform::rgb rim{201, 138, 58};
constexpr platform::rgb face{255, 244, 214};
constexpr platform::rgb alert{200, 16, 46};
constexpr platform::rgb gold{255, 201, 60};

// Fills a middle column, two side strips and a circle at each corner. The radius r must be at most
// half the shorter side, or the strips turn inside out.
void rounded_box(engine::painter& d, double x1, double y1, double x2, double y2, double r,
                 platform::rgb c, double alpha) {
    d.rectangle_colour(x1 + r, y1, x2 - r, y2, c, alpha, false);
    d.rectangle_colour(x1, y1 + r, x1 + r, y2 - r, c, alpha, false);
    d.rectangle_colour(x2 - r, y1 + r, x2, y2 - r, c, alpha, false);
    d.set_colour(c);
    d.set_alpha(alpha);
    for (double cx : {x1 + r, x2 - r})
        for (double cy : {y1 + r, y2 - r})
            d.circle(cx, cy, r, false);
}

}  // namespace

void notice::create() {
    persistent = true;
    never_frozen = true;  // the menu freezes what lies outside its view, where this stands
    depth = -1000000;     // over every screen
}

void notice::step() {
    if (--left > 0) return;
    messages.erase(messages.begin());
    // The next message gets a full count of its own, both fades included.
    left = shown_frames;
    if (messages.empty()) remove();
}

void notice::draw_gui() {
    if (messages.empty()) return;
    auto& d = G().draw();
    std::vector<std::string> lines;
    // Splits at each '\n'. A message without one still yields a single line, so lines.front()
    // below is valid.
    for (std::size_t at = 0, nl = 0; nl != std::string::npos; at = nl + 1) {
        nl = messages.front().find('\n', at);
        lines.push_back(messages.front().substr(at, nl == std::string::npos ? nl : nl - at));
    }

    // Ramps at both ends of the count: left = 585 gives min(585, 15) / 30 = 0.5 on the way in, and
    // left = 15 gives 0.5 again on the way out.
    const double a =
        std::clamp(std::min(left, shown_frames - left) / double(fade_frames), 0.0, 1.0);
    const double cx = G().gui_width() / 2;
    const double w = std::min(620.0, G().gui_width() - 24);
    // A heading alone makes the box 50 high; with two detail lines it is 50 + 20 * 2 = 90.
    const double h = 50 + 20 * double(lines.size() - 1);
    const double x1 = cx - w / 2, x2 = cx + w / 2, y1 = 10, y2 = y1 + h;

    rounded_box(d, x1 + 3, y1 + 6, x2 + 3, y2 + 6, 14, ink, 0.3 * a);  // drop shadow
    rounded_box(d, x1, y1, x2, y2, 14, ink, a);
    rounded_box(d, x1 + 2, y1 + 2, x2 - 2, y2 - 2, 12, rim, a);
    rounded_box(d, x1 + 7, y1 + 7, x2 - 7, y2 - 7, 8, face, a);

    // A red warning badge with a white "!" at the left end.
    const double bx = x1 + 36, by = (y1 + y2) / 2;
    d.set_alpha(a);
    d.set_colour(ink);
    d.circle(bx, by, 19, false);
    d.set_colour(alert);
    d.circle(bx, by, 16, false);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_button");
    d.set_colour(platform::c_white);
    d.text(bx, by + 1, "!");

    // Long lines shrink to the banner rather than run past it.
    const double tx = (bx + 24 + x2 - 12) / 2, text_w = x2 - 12 - (bx + 24);
    auto fit = [&](const std::string& s) {
        return std::min(1.0, text_w / std::max(1.0, d.string_width(s)));
    };
    // fit measures in the painter's current font, so this has to run while font_button is still
    // set.
    const double k = fit(lines.front());
    draw_text_outline(d, tx, y1 + 25, 2, lines.front(), k, k, ink, gold);
    d.set_font("font_ingame_small");
    d.set_colour(ink);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double ki = fit(lines[i]);
        d.text_transformed(tx, y1 + 30 + 20 * double(i), lines[i], ki, ki, 0);
    }
    d.reset_text_state();
}

void show_notice(game& gm, const std::string& message) {
    if (message.empty()) return;
    notice* n = gm.first<notice>();
    if (!n) n = &gm.create<notice>(0, 0);
    n->messages.push_back(message);
}

}  // namespace borvash
