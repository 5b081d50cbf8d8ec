// The landscape behind the field: wherever the camera stands in the room, the drifting layers
// leave no gap in the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/backdrop.h"
#include "game/worm_fixture.h"

namespace {

// The room-x spans a layer's copies cover in one drawing of the layers.
std::vector<std::pair<double, double>> spans_of(worm_test::worm_run& w, int image) {
    const engine::image& im = w.g().images()[image];
    std::vector<std::pair<double, double>> out;
    for (const auto& call : w.gfx.sprites)
        if (w.texture_name(call.texture).first == im.name)
            out.emplace_back(call.x - im.origin_x, call.x - im.origin_x + im.width);
    std::sort(out.begin(), out.end());
    return out;
}

bool covers(std::vector<std::pair<double, double>> spans, double from, double to) {
    double reached = from;
    for (const auto& [l, r] : spans)
        if (l <= reached + 1e-6) reached = std::max(reached, r);
    return reached >= to - 1e-6;
}

TEST(landscape, both_layers_fill_the_view_at_the_room_ends_and_in_the_middle) {
    worm_test::worm_run w({}, 12345, true);
    auto& v = w.g().view();
    const double room = w.g().room_width();
    for (double x : {0.0, room / 2 - v.w / 2, room - v.w, 1234.5}) {
        v.x = x;
        w.gfx.forget();
        w.gfx.recording = true;
        borvash::draw_landscape_layers(w.g());
        w.gfx.recording = false;
        for (int image : {w.g().pictures["parallexback"], w.g().pictures["parallexfront"]}) {
            const auto spans = spans_of(w, image);
            ASSERT_FALSE(spans.empty()) << x;
            EXPECT_TRUE(covers(spans, v.x, v.x + v.w)) << "view at " << x << ", layer " << image;
        }
    }
}

}  // namespace
