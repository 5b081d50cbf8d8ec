// Two minutes of game time under the bot with the dev wave key held: runs end and start again
// through the screens, the wave passes 700, and the number of entities stays bounded.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/core/assets.h"
#include "game/run/autoplay.h"
#include "game/run/generator.h"
#include "game_fixture.h"

namespace {

constexpr long soak_frames = 2 * 60 * 60;
// The late waves pile up uncapped kinds; the field must still level off well below this.
constexpr std::size_t entity_bound = 1500;

TEST(autoplay_soak, two_minutes_of_autoplay_up_to_wave_700_stay_bounded) {
    borvash::settings s;
    s.dev = true;
    headless_game h(s);
    borvash::game& g = *h.g;
    borvash::register_images(g);
    g.boot();
    borvash::autoplay bot(3);
    for (long f = 0; f < soak_frames && !g.ended(); ++f) {
        std::vector<platform::input_event> events;
        // Shift goes down once and stays down: the wave climbs a step every frame of a run.
        if (f == 0) events.push_back({platform::event_kind::key_down, engine::key::shift});
        bot.feed(g, events);
        g.frame(events);
        ASSERT_LE(g.all().size(), entity_bound) << "frame " << f;
    }
    EXPECT_FALSE(g.ended());
    EXPECT_GE(bot.seen().peak_welle, 700);
    EXPECT_GE(bot.seen().runs, 1);
    EXPECT_GE(bot.seen().breakouts, 1);
    RecordProperty("peak_entities", static_cast<int>(bot.seen().peak_entities));
    RecordProperty("runs", static_cast<int>(bot.seen().runs));
    std::printf(
        "soak: %ld frames, %ld runs, %ld break-outs, %ld powerdashes, wave %.0f, peak "
        "entities %zu\n",
        bot.seen().frames, bot.seen().runs, bot.seen().breakouts, bot.seen().powerdashes,
        bot.seen().peak_welle, bot.seen().peak_entities);
}

}  // namespace
