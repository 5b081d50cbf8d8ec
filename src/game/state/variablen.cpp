/*
 * Starts the game through one long-lived actor and then serves it from room to room. At game start
 * the saved profile is loaded first, because the window mode depends on it; screen size, random
 * seed, services and pointer follow, and the jump to the menu comes last. After that, the
 * per-frame handlers collect video rewards and test achievements, while room starts and fullscreen
 * changes trigger a save.
 */
#include "game/state/variablen.h"

#include <chrono>

#include "engine/input.h"
#include "engine/numbers.h"
#include "game/core/rooms.h"
#include "game/state/achievements.h"
#include "game/state/display.h"

namespace borvash {

service_ids reward_video_ids(platform::platform_class p) {
    switch (p) {
        case platform::platform_class::android:
            return {"borvash.android.app", "android-rewards"};
        case platform::platform_class::ios:
            return {"borvash.ios.app", "ios-rewards"};
        default:
            return {"", ""};
    }
}

void layout_init(engine::runtime& rt) {
    rt.create<variablen>(0, 0);
}

void variablen::create() {
    persistent = true;
    depth = -100000;
}

void variablen::game_start() {
    game& gm = G();
    globals& g = gm.g;
    auto* win = gm.parts().window;
    if (win) win->keep_awake();

    g.session.ownad = false;
    g.session.ownadallow = true;
    g.session.played = false;
    // Must run before the window setup below, which reads saved.fullscreen; load also repairs
    // out-of-range values, so later code can use the profile directly.
    gm.store.load(g.saved);

    // These values stand when there is no window or when the desktop game runs windowed; only
    // fullscreen or a phone replaces them with the real window size.
    double dw = 720, dh = 480;
    if (win) {
        if (gm.desktop()) {
            if (engine::truthy(g.saved.fullscreen)) {
                const auto ws = win->window_size();
                dw = ws.width;
                dh = ws.height;
                win->set_fullscreen(true);
            } else {
                win->set_fullscreen(false);
            }
        } else {
            const auto ws = win->window_size();  // a phone's display is its window
            dw = ws.width;
            dh = ws.height;
        }
    }
    const display_metrics m = measure_display(dw, dh);
    g.ui.width = m.width;
    g.ui.smallration = m.smallration;
    // Only the width follows the display. The height stays 480 for both screen and GUI, so layouts
    // can rely on it.
    gm.set_screen_size(g.ui.width, 480);
    gm.set_gui_size(g.ui.width, 480);
    set_room_views(gm, gm.room_height());

    // With fixed_seed set, the generator is left as it is, which keeps runs repeatable.
    if (!gm.cfg.fixed_seed)
        gm.rng().reseed(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));

    const auto& svc = gm.services();
    if (gm.mobile()) {
        const service_ids ids = reward_video_ids(gm.cfg.platform);
        g.session.AppId = ids.app_id;
        g.session.ZoneId = ids.zone_id;
        if (svc.videos) svc.videos->init(g.session.AppId, g.session.ZoneId);
    }
    if (svc.games && !svc.games->logged_in()) svc.games->login();
    if (gm.desktop()) {
        if (win) win->set_system_cursor(false);
        gm.set_pointer_image(gm.image("spr_cursor"));
        // During play proper the pointer stays hidden; overlays of the run bring it back.
        gm.room_def_of(gm.rooms.play).shows_pointer = false;
    }
    if (gm.cfg.platform == platform::platform_class::android && svc.stats) {
        svc.stats->init(analytics_tracking_id);
        svc.stats->event("Game", "Start");
    }
    g.ui.tempsurface = gm.draw().surface_create(480, 360);
    gm.goto_room(gm.rooms.menu);
}

void variablen::begin_step() {
    game& gm = G();
    // Reports of any type but "reward" are dropped. Amounts add up within a frame: rewards of 1
    // and 2 raise mysteryboxen by 3.
    if (auto* videos = gm.services().videos)
        for (const auto& report : videos->poll(1.0 / 60.0))
            if (report.type == "reward") gv().saved.mysteryboxen += report.amount;
}

void variablen::step() {
    // Earned anywhere, awarded on the next menu frame.
    if (G().room() == G().rooms.menu) achievements_test(G());
}

void variablen::room_start() {
    G().save_variablen();
}

void variablen::toggle_fullscreen() {
    // Live, anywhere; the choice is kept for the next start.
    game& gm = G();
    // Flipped before the window call, which reads the new value; without a window the choice is
    // still stored.
    gv().saved.fullscreen = engine::truthy(gv().saved.fullscreen) ? 0 : 1;
    if (auto* win = gm.parts().window) win->set_fullscreen(engine::truthy(gv().saved.fullscreen));
    gm.save_variablen();
}

void variablen::key_pressed(int key) {
    game& gm = G();
    // Enter counts only if Alt is already down when it is pressed.
    const bool alt_enter = key == engine::key::enter && gm.input().held(engine::key::alt);
    if (gm.desktop() && (key == engine::key::f11 || alt_enter)) toggle_fullscreen();
    if (!gm.cfg.dev) return;  // development keys exist only with --dev
    if (key == engine::key::shift) {
        gv().saved.mysteryboxen += 5;
        gv().saved.allcoins += 100000;
    } else if (key == engine::key::d) {
        gm.store.remove_file();
        gm.restart_game();
    }
}

}  // namespace borvash
