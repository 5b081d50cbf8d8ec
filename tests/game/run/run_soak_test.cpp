// A minute of play driven by a small steering bot: dives, climbs, break-outs, powerdashes,
// earthquakes, a pause and a lost focus. Nothing may crash, pile up or leak pictures, and the
// death at the end must still lead to the gameover room.
#include <algorithm>
#include <set>

#include "engine/geometry.h"
#include "engine/input.h"
#include "game/run/body.h"
#include "game/run/gameover.h"
#include "game/run/pause.h"
#include "game/run/player.h"
#include "game/run/steering.h"
#include "game/run/wormtrack.h"
#include "game/run_fixture.h"
#include "game/world/add.h"
#include "game/world/dirt.h"
#include "game/world/satellite.h"

namespace {

namespace key = engine::key;
using platform::event_kind;

// Holds keys like a player would: emits the downs and ups between what was and what is wanted.
struct key_hands {
    std::set<int> held;
    void want(const std::set<int>& next, std::vector<platform::input_event>& out) {
        for (int k : held)
            if (!next.count(k)) out.push_back({event_kind::key_up, k});
        for (int k : next)
            if (!held.count(k)) out.push_back({event_kind::key_down, k});
        held = next;
    }
};

struct soak : run_fixture {
    key_hands hands;
    enum class mode { dive, climb, fly } m = mode::dive;
    int jumps = 0, dives = 0, dashes = 0, quake_tries = 0;
    int frame_in_mode = 0;
    double last_earth = 1;

    // The keys for this frame: dive deep, turn up toward the room's middle, dash on every
    // second flight, double-tap for an earthquake on every third dive.
    std::set<int> bot(const borvash::player& p) {
        const double surface = g.g.run.erdheight;
        const double dir = p.direction();
        ++frame_in_mode;
        std::set<int> keys;
        auto aim = [&](double target) {
            const double next = borvash::turn_towards_direction(dir, target, 4);
            const double d = engine::angle_difference(next, dir);
            if (d > 0.5) keys.insert(key::left);
            if (d < -0.5) keys.insert(key::right);
        };
        const double toward_middle = p.x < g.room_width() / 2 ? 70 : 110;
        switch (m) {
            case mode::dive:
                keys.insert(key::up);
                aim(p.x < g.room_width() / 2 ? 300 : 240);
                if (dives % 3 == 1 && frame_in_mode > 30 && frame_in_mode < 40 &&
                    frame_in_mode % 4 < 2) {
                    keys.erase(key::up);  // the gaps between the taps
                    ++quake_tries;
                }
                if (p.y > surface + 330) {
                    m = mode::climb;
                    frame_in_mode = 0;
                }
                break;
            case mode::climb:
                keys.insert(key::up);
                aim(toward_middle);
                if (p.erdetouched == 0) {
                    m = mode::fly;
                    frame_in_mode = 0;
                    ++jumps;
                }
                break;
            case mode::fly:
                aim(270);
                if (jumps % 2 == 0 && frame_in_mode >= 20 && frame_in_mode < 26) {
                    if (frame_in_mode % 3 == 0) keys.insert(key::up);
                    if (frame_in_mode == 25) ++dashes;
                }
                if (p.erdetouched == 1) {
                    m = mode::dive;
                    frame_in_mode = 0;
                    ++dives;
                }
                break;
        }
        return keys;
    }

    // Pictures alive, but for the share picture the game keeps for the whole process.
    int live_surfaces() const {
        int n = 0;
        for (int s = 1; s < 20000; ++s)
            n += s != g.g.ui.tempsurface && h.gfx.surface_exists(s);
        return n;
    }
};

TEST_F(soak, a_minute_of_play_stays_bounded_and_still_ends_in_the_gameover_room) {
    constexpr int seconds = 60, fps = 60;
    std::vector<std::size_t> per_second;
    std::size_t most_entities = 0;
    int most_dirt = 0, most_satellites = 0, most_tracks = 0, most_popups = 0;
    int start_surfaces = -1;
    const int segments = static_cast<int>(g.first<borvash::player>()->bodyamount);

    for (int f = 0; f < seconds * fps; ++f) {
        std::vector<platform::input_event> events;
        // The pause key half-way and a lost window later; each time "Return" a second after.
        if (f == 30 * fps) events.push_back({event_kind::key_down, key::space});
        if (f == 30 * fps + 1) events.push_back({event_kind::key_up, key::space});
        if (f == 45 * fps) events.push_back({event_kind::focus_lost});
        if (auto* back = g.first<borvash::pause_button_back>();
            back && (f == 31 * fps || f == 46 * fps)) {
            h.frames(1, {pointer(event_kind::pointer_down, back->x, back->y)});
            events.push_back(pointer(event_kind::pointer_up, back->x, back->y));
        }
        if (const borvash::player* p = g.first<borvash::player>()) {
            hands.want(bot(*p), events);
            // Whatever the field does to it, the worm lives through the minute.
            if (g.g.run.health < p->fullhealth / 2) g.g.run.health = p->fullhealth;
        }
        h.frames(1, events);
        ASSERT_EQ(g.room(), g.rooms.play) << "frame " << f;
        if (f == fps) start_surfaces = live_surfaces();

        most_entities = std::max(most_entities, g.all().size());
        most_dirt = std::max(most_dirt, g.count<borvash::dirt>());
        most_satellites = std::max(most_satellites, g.count<borvash::satellite>());
        most_tracks = std::max(most_tracks, g.count<borvash::track_base>());
        most_popups = std::max(most_popups, g.count<borvash::add>());
        if (f % fps == fps - 1) per_second.push_back(g.all().size());
        if (!g.exists<borvash::pause>()) {
            ASSERT_EQ(g.count<borvash::body>(), segments) << "frame " << f;
        }
    }

    // The bot really played: it jumped, dived, dashed and tried to quake.
    EXPECT_GE(jumps, 6);
    EXPECT_GE(dives, 5);
    EXPECT_GE(dashes, 2);
    EXPECT_GT(quake_tries, 0);
    EXPECT_GT(most_dirt, 0);
    EXPECT_GE(most_satellites, 4);
    EXPECT_LE(most_satellites, 7);
    EXPECT_EQ(most_tracks, 2);
    EXPECT_LE(most_popups, 1);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    EXPECT_EQ(g.count<borvash::ui::button>(), 0);

    // No growth: the last third of the minute holds no more than the middle third did, give or
    // take a batch of the spawner.
    ASSERT_EQ(per_second.size(), static_cast<std::size_t>(seconds));
    const auto middle = std::max_element(per_second.begin() + 20, per_second.begin() + 40);
    const auto last = std::max_element(per_second.begin() + 40, per_second.end());
    EXPECT_LE(*last, *middle + *middle / 4 + 10);
    EXPECT_LT(most_entities, 1500u);
    // Pictures: the two tracks' halves come and go, the pause pictures are freed.
    EXPECT_LE(live_surfaces(), start_surfaces + 2);

    // The death still runs its course.
    g.g.run.health = 0;
    std::vector<platform::input_event> let_go;
    hands.want({}, let_go);
    h.frames(1, let_go);
    ASSERT_TRUE(run_until([&] { return g.room() == g.rooms.gameover; }, 1200));
    EXPECT_EQ(g.count<borvash::player>(), 0);
    EXPECT_EQ(g.count<borvash::body>(), 0);
    EXPECT_EQ(g.count<borvash::track_base>(), 0);
    EXPECT_EQ(live_surfaces(), 0);
}

}  // namespace
