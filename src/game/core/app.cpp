#include "game/core/app.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/utf8_path.h"
#include "game/core/assets.h"
#include "game/core/gallery.h"
#include "game/core/game.h"
#include "game/core/version.h"
#include "game/run/autoplay.h"
#include "platform/backend.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/os_files.h"

namespace borvash {

namespace {

// Logical window size: 720 x 480 on a desktop, a 16:9 phone for the phone form.
void window_shape(const options& o, int& w, int& h) {
    w = 720;
    h = 480;
    if (platform::is_mobile(o.platform)) w = 854;
}

constexpr long autoplay_report_every = 60 * 60;
constexpr double resize_settle_seconds = 0.4;

// Something to look at while the pictures are made (a first start makes them all): the
// title's sky and earth, and a bar of what is done.
void show_progress(game& g, double done) {
    platform::renderer& r = g.gfx();
    r.begin_frame(platform::c_black);
    platform::view_transform t = g.port();
    t.origin_x = t.origin_y = 0;
    r.set_transform(t);
    constexpr platform::rgb sky{94, 200, 255}, grass{107, 196, 58}, earth{155, 106, 60};
    r.draw_rect(0, 0, 720, 330, sky, 1, false);
    r.draw_rect(0, 330, 720, 350, grass, 1, false);
    r.draw_rect(0, 350, 720, 480, earth, 1, false);
    r.draw_rect(240, 236, 480, 244, platform::c_white, 0.35, false);
    r.draw_rect(240, 236, 240 + 240 * std::clamp(done, 0.0, 1.0), 244, platform::c_white, 1, false);
    r.end_frame();
}

}  // namespace

int run_app(const options& o) {
    engine::script_result script;
    std::string bad = check_outputs(o);
    if (bad.empty() && !o.script.empty()) bad = load_script(o.script, script);
    if (!bad.empty()) {
        std::fprintf(stderr, "borvash: %s\n", bad.c_str());
        return exit_bad_input;
    }
    platform::os::catch_stop_requests();

    const bool offscreen = !o.screenshots.empty() || !o.gallery.empty();
    platform::backend_options bo;
    bo.headless = o.headless || !o.gallery.empty();
    bo.headless_drawing = bo.headless && offscreen;
    int lw = 720, lh = 480;
    window_shape(o, lw, lh);
    bo.width = lw;  // a window opens at the largest whole multiple that fits
    bo.height = lh;
    if (!o.gallery.empty()) {
        game sizing({}, {}, 1);
        register_images(sizing);
        const gallery_layout l = plan_gallery(sizing.images());
        bo.width = l.width;
        bo.height = l.height;
    }
    bo.save_dir = o.save_dir;
    bo.platform = o.platform;
    bo.simulated_phone = platform::is_mobile(o.platform);
    // The desktop opens only the game's own configured pages.
    const store_links links;
    for (const std::string* a : {&links.plindor_android, &links.game_android, &links.game_ios,
                                 &links.maker_android, &links.social_page, &links.social_app_link})
        if (!a->empty()) bo.web_addresses.push_back(*a);
    // Headless runs with a save folder use it for real; without one they keep files in memory.
    auto be = platform::make_backend(bo);
    if (!be) {
        std::fprintf(stderr, "borvash: no window could be opened (no display?); try --headless\n");
        return 1;
    }

    // Told in a window too: a game started from a launcher has no console.
    auto stop = [&bo](const std::string& why, int code) {
        std::fprintf(stderr, "borvash: %s\n", why.c_str());
        if (!bo.headless) platform::sdl::show_error("Borvash worm", why);
        return code;
    };
    const platform::folder_claim claim = be->files->claim();
    if (claim == platform::folder_claim::in_use)
        return stop("the game is already running with the save folder " + be->files->folder() +
                        "; close it first (or start this one with another --save-dir)",
                    exit_save_folder_in_use);
    // Without a lock a second copy could not be kept out, and one of them would lose progress.
    if (claim == platform::folder_claim::unavailable) {
        const std::string lock = be->files->path_of(platform::sdl::file_storage::lock_name);
        return stop("the save folder " + be->files->folder() + " cannot be locked: the lock file " +
                        lock +
                        " cannot be used (a folder, another user's or unreadable) and the folder "
                        "itself cannot be locked either; remove " +
                        lock + " or make it yours, or start the game with another --save-dir",
                    exit_save_folder_in_use);
    }

    engine::platform_parts parts;
    parts.gfx = be->gfx.get();
    parts.audio = be->audio.get();
    parts.window = be->win.get();
    parts.storage = be->files.get();
    parts.services = be->services->api;

    settings s;
    s.platform = o.platform;
    s.dev = o.dev;
    s.today = o.today;
    s.headless = o.headless;
    s.fixed_seed = o.seed.has_value();
    s.links = links;
    game g(parts, s, o.seed.value_or(1));

    const bool rasterise = !bo.headless || bo.headless_drawing;
    const auto font_folders =
        art::font_folders(engine::path_utf8(platform::sdl::file_storage::program_folder()));
    if (!bo.headless) show_progress(g, 0);
    const asset_report made = load_assets(g, rasterise, font_folders, [&](double done) {
        if (!bo.headless) show_progress(g, done);
    });
    if (!made.fonts_found && rasterise)
        return stop(art::missing_fonts_message(font_folders), exit_no_font);

    if (!o.gallery.empty()) {
        if (write_gallery(g, o.gallery)) return 0;
        std::fprintf(stderr, "borvash: cannot write the gallery '%s'\n", o.gallery.c_str());
        return 1;
    }

    platform::note_game_start(*be);
    g.boot();
    be->win->on_session_end([&g] { g.save_variablen(); });
    std::vector<platform::input_event> events;
    std::size_t next_script = 0;
    platform::window& win = *be->win;
    const double step = 1.0 / 60.0;
    double next = win.seconds();
    int failed_shots = 0;
    autoplay bot(o.seed.value_or(1));
    bool away = false;       // minimised or hidden: nobody sees a frame
    double resized_at = -1;  // the last size change not yet answered
    while (!g.ended()) {
        events.clear();
        win.poll(events);
        for (const auto& e : events) {
            if (e.kind == platform::event_kind::background) away = true;
            if (e.kind == platform::event_kind::foreground) away = false;
            if (e.kind == platform::event_kind::resized) resized_at = win.seconds();
        }
        // A window dragged bigger sends sizes all the way; pictures are made again for the
        // size it keeps, once it has kept it a moment.
        if (resized_at >= 0 && win.seconds() - resized_at >= resize_settle_seconds) {
            resized_at = -1;
            if (rasterise) refresh_picture_density(g);
            next = std::max(next, win.seconds());  // the pause to make them is not caught up
        }
        // Away, the game stands still (the run is paused) and waits for the window to come
        // back instead of making frames; the clock starts afresh on return.
        if (away && events.empty() && !bo.headless && !platform::os::stop_requested()) {
            win.wait_events(0.5);
            next = win.seconds();
            continue;
        }
        const long frame = g.frame_number() + 1;
        while (next_script < script.events.size() && script.events[next_script].frame <= frame) {
            platform::input_event e = script.events[next_script++].event;
            if (e.kind != platform::event_kind::tilt && e.kind != platform::event_kind::key_down &&
                e.kind != platform::event_kind::key_up)
                g.gui_to_pixel(e.x, e.y, e.x, e.y);
            events.push_back(e);
        }
        // A quit from the window or from the script ends the game after this frame.
        for (const auto& e : events) {
            if (e.kind == platform::event_kind::quit) g.end_game();
            // A phone may end a process in the background without a word.
            if (e.kind == platform::event_kind::background) g.save_variablen();
        }
        if (platform::os::stop_requested()) g.end_game();
        if (o.autoplay) bot.feed(g, events);
        g.frame(events);
        // The first frame has run the start-up and entered the menu.
        if (frame == 1 && !o.room.empty()) {
            const int r = g.find_room(o.room);
            if (r < 0) {
                std::fprintf(stderr, "borvash: no room '%s'\n", o.room.c_str());
                return 2;
            }
            g.goto_room(r);
        }
        // A line a minute of game time, for soak runs to watch the field for growth.
        if (o.autoplay && g.frame_number() % autoplay_report_every == 0) {
            const auto& t = bot.seen();
            std::printf("autoplay: frame %ld, entities %zu, wave %.0f, runs %ld\n",
                        g.frame_number(), t.entities, t.welle, t.runs);
            std::fflush(stdout);
        }
        for (const auto& shot : o.screenshots)
            if (shot.frame == g.frame_number() && !g.gfx().screenshot_png(shot.path)) {
                std::fprintf(stderr, "borvash: cannot write screenshot '%s'\n", shot.path.c_str());
                ++failed_shots;
            }
        if (o.frames && g.frame_number() >= *o.frames) break;
        next += step;
        const double now = win.seconds();
        if (now > next + 0.25) next = now;  // far behind (a stall): do not race to catch up
        win.sleep_until(next);
    }
    be->win->on_session_end({});
    g.save_variablen();  // every way out keeps the progress
    g.sounds().stop_all();
    if (o.autoplay) {
        const auto& t = bot.seen();
        std::printf(
            "autoplay: frames %ld, runs %ld, break-outs %ld, powerdashes %ld, highest "
            "wave %.0f, peak entities %zu, rooms %ld, shop visits %ld, purchases %ld, "
            "boxes opened %ld, runs ended %ld\n",
            t.frames, t.runs, t.breakouts, t.powerdashes, t.peak_welle, t.peak_entities, t.rooms,
            t.shop_visits, t.purchases, t.boxes_opened, t.runs_ended);
    }
    return failed_shots ? 1 : 0;
}

}  // namespace borvash
