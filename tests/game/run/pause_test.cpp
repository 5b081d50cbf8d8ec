// The pause screen, its buttons, the frozen scene picture and the two fades.
#include "game/run/pause.h"

#include <vector>

#include "engine/ui_actions.h"
#include "game/core/frozen_scene.h"
#include "game/run/camera.h"
#include "game/run/fades.h"
#include "game/run/gameover.h"
#include "game/run/player.h"
#include "game/run_fixture.h"
#include "game/still_fixture.h"

namespace {

using platform::event_kind;

struct pause_screen : run_fixture {
    int click_sound = -1, loop_sound = -1;
    void SetUp() override {
        run_fixture::SetUp();
        platform::pcm_sound pcm;
        pcm.samples.assign(44100, 0);  // half a second of stereo silence
        click_sound = g.sounds().add("snd_button", pcm);
        loop_sound = g.sounds().add("snd_test_loop", pcm, true);
        h.frames(5);
    }
    int plays(int snd) const { return h.audio.plays(g.sounds()[snd].device_handle); }
    borvash::pause* screen() { return g.first<borvash::pause>(); }
};

TEST_F(pause_screen, the_pause_key_and_leaving_the_app_open_it) {
    for (const auto how : {event_kind::key_down, event_kind::focus_lost, event_kind::background}) {
        if (how == event_kind::key_down)
            tap_key(engine::key::space);
        else
            send(how);
        ASSERT_EQ(g.count<borvash::pause>(), 1) << static_cast<int>(how);
        // A second reason while paused opens no second screen.
        send(event_kind::focus_lost);
        EXPECT_EQ(g.count<borvash::pause>(), 1);
        click(*g.first<borvash::pause_button_back>());
        EXPECT_EQ(g.count<borvash::pause>(), 0);
    }
}

TEST_F(pause_screen, not_over_a_start_screen_which_already_holds_the_world) {
    open_offer();
    for (const auto how : {event_kind::focus_lost, event_kind::background})
        send(how);
    tap_key(engine::key::space);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    ASSERT_TRUE(g.exists<borvash::powerups>());
    // Its Start still works and the run goes on unpaused.
    ASSERT_TRUE(g.first<borvash::powerups>()->start());
    ASSERT_TRUE(run_until([&] { return !g.exists<borvash::powerups>(); }, 5));
    h.frames(2);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    EXPECT_NE(g.first<borvash::player>(), nullptr);
}

TEST_F(pause_screen, the_pause_key_again_goes_back_to_the_run) {
    tap_key(engine::key::space);
    ASSERT_EQ(g.count<borvash::pause>(), 1);
    EXPECT_EQ(g.count<borvash::ui::button>(), 4);  // the opening press did not close it
    tap_key(engine::key::space);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
    EXPECT_EQ(g.count<borvash::ui::button>(), 0);
    EXPECT_NE(g.first<borvash::player>(), nullptr);
    EXPECT_GT(g.g.run.health, 0);
}

TEST_F(pause_screen, freezes_everything_but_itself_and_its_buttons_and_stops_the_sound) {
    g.sounds().play(loop_sound, true);
    ASSERT_TRUE(g.sounds().playing(loop_sound));
    const auto head_id = g.first<borvash::player>()->id();
    tap_key(engine::key::space);
    int active = 0;
    for (const auto& e : g.all())
        if (e->active()) {
            ++active;
            EXPECT_TRUE(dynamic_cast<borvash::pause*>(e.get()) ||
                        dynamic_cast<borvash::ui::button*>(e.get()))
                << typeid(*e).name();
        }
    EXPECT_EQ(active, 5);  // the screen and four buttons
    EXPECT_FALSE(g.sounds().playing(loop_sound));
    EXPECT_EQ(g.cursor_image(), g.image("spr_cursor"));  // desktop: the pointer comes back
    EXPECT_TRUE(h.gfx.surface_exists(screen()->surf.surface()));

    click(*g.first<borvash::pause_button_back>());
    EXPECT_NE(g.find(head_id), nullptr);  // the world runs again
    EXPECT_EQ(g.cursor_image(), -1);
    EXPECT_EQ(g.count<borvash::ui::button>(), 0);
}

TEST_F(pause_screen, return_frees_the_picture) {
    tap_key(engine::key::space);
    const int surf = screen()->surf.surface();
    ASSERT_TRUE(h.gfx.surface_exists(surf));
    click(*g.first<borvash::pause_button_back>());
    EXPECT_FALSE(h.gfx.surface_exists(surf));
}

TEST_F(pause_screen, a_discarded_picture_is_painted_again) {
    tap_key(engine::key::space);
    ASSERT_EQ(screen()->surf.paints(), 1);
    send(event_kind::device_lost);
    h.frames(1);
    EXPECT_EQ(screen()->surf.paints(), 2);
    EXPECT_TRUE(h.gfx.surface_exists(screen()->surf.surface()));
    h.frames(10);
    EXPECT_EQ(screen()->surf.paints(), 2);  // only when it is gone
}

TEST_F(pause_screen, buttons_act_on_a_release_on_them) {
    tap_key(engine::key::space);
    auto* music = g.first<borvash::pause_button_music>();
    ASSERT_NE(music, nullptr);
    const double mx = music->x, my = music->y;
    const double before = g.g.saved.music;
    const int clicks = plays(click_sound);

    press_at(mx, my);
    EXPECT_EQ(music->image_index, 1);
    release_at(mx + 300, my);  // slid off: no action, the normal frame again
    EXPECT_EQ(music->image_index, 0);
    EXPECT_EQ(g.g.saved.music, before);

    EXPECT_EQ(plays(click_sound), clicks);

    click(*music);
    EXPECT_EQ(g.g.saved.music, 1 - before);
    EXPECT_EQ(music->image_index, 0);
    EXPECT_EQ(plays(click_sound), clicks + 1);
    press_at(mx + 300, my);
    release_at(mx, my);  // a press from elsewhere, released on it, counts too
    EXPECT_EQ(g.g.saved.music, before);
    EXPECT_EQ(plays(click_sound), clicks + 2);
}

TEST_F(pause_screen, keys_alone_reach_every_button) {
    namespace k = engine::key;
    namespace pk = engine::pad_key;
    struct path {
        const char* name;
        std::vector<int> keys;  // after opening with the pause key
        bool paused, ended;
        double music, sounds;
    };
    const path paths[] = {
        {"Enter returns", {k::enter}, false, false, 1, 1},
        {"A returns", {pk::a}, false, false, 1, 1},
        {"Escape returns", {k::escape}, false, false, 1, 1},
        {"B returns", {pk::b}, false, false, 1, 1},
        {"right to End", {k::right, k::enter}, false, true, 1, 1},
        {"down to music", {k::down, k::enter}, true, false, 0, 1},
        {"pad down, right to sounds", {pk::down, k::right, pk::a}, true, false, 1, 0},
        {"the pause key returns from anywhere", {k::right, k::space}, false, false, 1, 1},
    };
    for (const path& p : paths) {
        SCOPED_TRACE(p.name);
        g.g.saved.music = g.g.saved.sounds = 1;
        tap_key(k::space);
        ASSERT_EQ(g.count<borvash::pause>(), 1);
        for (int key : p.keys)
            tap_key(key);
        EXPECT_EQ(g.count<borvash::pause>(), p.paused ? 1 : 0);
        EXPECT_EQ(g.g.run.health <= 0, p.ended);
        EXPECT_EQ(g.g.saved.music, p.music);
        EXPECT_EQ(g.g.saved.sounds, p.sounds);
        if (p.ended) return;  // the last path: the run is over
        if (p.paused) tap_key(k::escape);
        ASSERT_EQ(g.count<borvash::pause>(), 0);
    }
}

TEST_F(pause_screen, escape_and_the_pad_b_open_it_in_the_run) {
    for (int key : {engine::key::escape, engine::pad_key::b}) {
        tap_key(key);
        ASSERT_EQ(g.count<borvash::pause>(), 1) << key;
        // The opening press does not close it again; the next one does.
        h.frames(3);
        EXPECT_EQ(g.count<borvash::pause>(), 1);
        tap_key(key);
        EXPECT_EQ(g.count<borvash::pause>(), 0) << key;
    }
}

TEST_F(pause_screen, sounds_off_stays_off_after_return) {
    tap_key(engine::key::space);
    click(*g.first<borvash::pause_button_sounds>());
    EXPECT_EQ(g.g.saved.sounds, 0);
    click(*g.first<borvash::pause_button_back>());
    const int before = plays(click_sound);
    g.snd_play(click_sound);
    EXPECT_EQ(plays(click_sound), before);
    tap_key(engine::key::space);
    click(*g.first<borvash::pause_button_sounds>());
    EXPECT_EQ(g.g.saved.sounds, 1);
    EXPECT_EQ(plays(click_sound), before);  // its click came while sounds were still off
}

TEST_F(pause_screen, stays_closed_once_the_run_is_ending) {
    g.g.run.health = 0;
    h.frames(1);
    ASSERT_EQ(g.count<borvash::gameover>(), 1);
    tap_key(engine::key::space);
    send(event_kind::focus_lost);
    send(event_kind::background);
    EXPECT_EQ(g.count<borvash::pause>(), 0);
}

// A run drawn through the window's still-frame filter, past the power-up offer.
struct still_run : still_game {
    still_run() {
        g->g.saved.whichcontrol = 1;
        g->goto_room(g->rooms.play);
        frames(1);
        for (int i = 0; i < 5 && !g->exists<borvash::powerups>(); ++i)
            frames(1);
        if (auto* offer = g->first<borvash::powerups>()) offer->start();
        frames(3);
    }
};

TEST(pause_still, an_untouched_pause_screen_settles_and_a_key_stirs_it) {
    still_run r;
    ASSERT_FALSE(r.g->exists<borvash::powerups>());
    r.tap_key(engine::key::space);
    ASSERT_EQ(r.g->count<borvash::pause>(), 1);
    ASSERT_NE(r.g->first<borvash::pause>()->focused(), nullptr);
    // Just opened, the focus mark breathes: nearly every frame is new.
    EXPECT_GE(r.presented_of(30), 25);
    // Left alone for a few seconds it holds still: nothing new to present.
    r.frames(150);
    EXPECT_EQ(r.presented_of(60), 0);
    // A key, even one that moves nothing, wakes the breath; it settles again.
    for (const int key : {engine::key::down, engine::key::x}) {
        r.tap_key(key);
        EXPECT_GE(r.presented_of(30), 25) << key;
        r.frames(150);
        EXPECT_EQ(r.presented_of(60), 0) << key;
    }
    ASSERT_EQ(r.g->count<borvash::pause>(), 1);
}

TEST(fades, each_runs_fifteen_frames) {
    headless_game h;
    borvash::register_images(*h.g);
    h.g->boot();
    h.frames(1);
    // Inside the view: the menu freezes whatever stands outside it.
    const auto& v = h.g->view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    auto& in = h.g->create<borvash::fadein>(cx, cy);
    const auto in_id = in.id();
    auto& out = h.g->create<borvash::fadeouttoroom>(cx, cy);
    out.toroom = h.g->rooms.lvl;
    int frames = 0;
    while (h.g->find(in_id) && frames < 100) {
        h.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(h.g->room(), h.g->rooms.lvl);  // the fade-out went in the same frame
}

}  // namespace
