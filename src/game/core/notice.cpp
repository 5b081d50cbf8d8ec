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
    depth = -1000000;  // over every screen
}

void notice::step() {
    if (--left > 0) return;
    messages.erase(messages.begin());
    left = shown_frames;
    if (messages.empty()) remove();
}

void notice::draw_gui() {
    if (messages.empty()) return;
    auto& d = G().draw();
    const std::string& m = messages.front();
    const auto nl = m.find('\n');
    const std::string heading = m.substr(0, nl);
    const std::string detail = nl == std::string::npos ? std::string() : m.substr(nl + 1);

    const double a =
        std::clamp(std::min(left, shown_frames - left) / double(fade_frames), 0.0, 1.0);
    const double cx = G().gui_width() / 2;
    const double w = std::min(620.0, G().gui_width() - 24), h = detail.empty() ? 50 : 74;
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
    d.text(bx, by, "!");

    const double tx = (bx + 24 + x2 - 12) / 2, text_w = x2 - 12 - (bx + 24);
    d.set_font("font_button");
    const double hy = detail.empty() ? by : y1 + 25;
    const double fit = std::min(1.0, text_w / std::max(1.0, d.string_width(heading)));
    draw_text_outline(d, tx, hy, 2, heading, fit, fit, ink, gold);
    if (!detail.empty()) {
        d.set_font("font_ingame_small");
        d.set_colour(ink);
        const double dfit = std::min(1.0, text_w / std::max(1.0, d.string_width(detail)));
        d.text_transformed(tx, y1 + 52, detail, dfit, dfit, 0);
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
