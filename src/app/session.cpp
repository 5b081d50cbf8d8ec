#include "app/session.h"

#include <algorithm>
#include <cstdio>

#include "engine/numbers.h"
#include "engine/utf8_path.h"
#include "game/core/assets.h"
#include "game/core/gallery.h"
#include "game/core/game.h"
#include "game/run/pause.h"
#include "game/screens/menu.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/os_files.h"
#include "platform/sdl/virtual_pad.h"
#include "store_links_config.h"

namespace borvash {

namespace {

// Logical window size: 720 x 480 on a desktop, a 16:9 phone for the phone form.
void window_shape(const options& o, int& w, int& h) {
    w = 720;
    h = 480;
    if (platform::is_mobile(o.platform)) w = 854;
}

constexpr long autoplay_report_every = 60 * 60;

struct pad_row {
    engine::pad_control control;
    int sdl;  // the controller's button or axis
};
constexpr pad_row pad_rows[] = {
    {engine::pad_control::a, SDL_CONTROLLER_BUTTON_A},
    {engine::pad_control::b, SDL_CONTROLLER_BUTTON_B},
    {engine::pad_control::x, SDL_CONTROLLER_BUTTON_X},
    {engine::pad_control::y, SDL_CONTROLLER_BUTTON_Y},
    {engine::pad_control::back, SDL_CONTROLLER_BUTTON_BACK},
    {engine::pad_control::start, SDL_CONTROLLER_BUTTON_START},
    {engine::pad_control::up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {engine::pad_control::down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {engine::pad_control::left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {engine::pad_control::right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {engine::pad_control::stick_x, SDL_CONTROLLER_AXIS_LEFTX},
    {engine::pad_control::stick_y, SDL_CONTROLLER_AXIS_LEFTY},
};

int sdl_control(engine::pad_control c) {
    for (const pad_row& r : pad_rows)
        if (r.control == c) return r.sdl;
    return 0;
}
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

session::session(const options& o, backend_maker make)
    : o_(o), make_backend_(make), bot_(o.seed.value_or(1)) {}

session::~session() = default;

// Told in a window too: a game started from a launcher has no console.
int session::stop(const std::string& why, int code) {
    std::fprintf(stderr, "borvash: %s\n", why.c_str());
    if (tell_player)
        tell_player(why);
    else if (!bo_.headless)
        platform::sdl::show_error("Borvash worm", why);
    return code;
}

std::optional<int> session::start() {
    std::string bad = check_outputs(o_);
    if (bad.empty() && !o_.script.empty()) bad = load_script(o_.script, script_);
    if (!bad.empty()) {
        std::fprintf(stderr, "borvash: %s\n", bad.c_str());
        return exit_bad_input;
    }
    platform::os::catch_stop_requests();
    const bool pad_steps =
        std::any_of(script_.events.begin(), script_.events.end(),
                    [](const engine::scripted_event& e) { return e.pad.has_value(); });
    // The pad comes through the window's own events: a window there must be.
    if (pad_steps && (o_.headless || !o_.gallery.empty())) {
        std::fprintf(stderr, "borvash: the script's pad needs a window (not --headless)\n");
        return exit_bad_input;
    }

    const bool offscreen = !o_.screenshots.empty() || !o_.gallery.empty();
    bo_.headless = o_.headless || !o_.gallery.empty();
    bo_.headless_drawing = bo_.headless && offscreen;
    int lw = 720, lh = 480;
    window_shape(o_, lw, lh);
    bo_.width = lw;  // a window opens at the largest whole multiple that fits
    bo_.height = lh;
    if (!o_.gallery.empty()) {
        game sizing({}, {}, 1);
        register_images(sizing);
        const gallery_layout l = plan_gallery(sizing.images());
        bo_.width = l.width;
        bo_.height = l.height;
    }
    bo_.save_dir = o_.save_dir;
    bo_.platform = o_.platform;
    bo_.simulated_phone = platform::is_mobile(o_.platform);
    // The desktop opens only the game's own configured pages.
    const store_links links{build_links::plindor_android, build_links::game_android,
                            build_links::game_ios,        build_links::maker_android,
                            build_links::social_page,     build_links::social_app_link};
    for (const std::string& a : links.all())
        if (!a.empty()) bo_.web_addresses.push_back(a);
    // Headless runs with a save folder use it for real; without one they keep files in memory.
    backend_ = make_backend_(bo_);
    if (!backend_) {
        std::fprintf(stderr, "borvash: no window could be opened (no display?); try --headless\n");
        return 1;
    }

    platform::storage& files = *backend_->files;
    const platform::folder_claim claim = files.claim();
    if (claim == platform::folder_claim::in_use)
        return stop("the game is already running with the save folder " + files.folder() +
                        "; close it first (or start this one with another --save-dir)",
                    exit_save_folder_in_use);
    // Without a lock a second copy could not be kept out, and one of them would lose progress.
    if (claim == platform::folder_claim::unavailable) {
        const std::string lock = files.path_of(platform::sdl::file_storage::lock_name);
        return stop("the save folder " + files.folder() + " cannot be locked: the lock file " +
                        lock +
                        " cannot be used (a folder, another user's or unreadable) and the folder "
                        "itself cannot be locked either; remove " +
                        lock + " or make it yours, or start the game with another --save-dir",
                    exit_save_folder_in_use);
    }

    engine::platform_parts parts;
    parts.gfx = backend_->gfx.get();
    parts.audio = backend_->audio.get();
    parts.window = backend_->win.get();
    parts.storage = backend_->files.get();
    parts.services = backend_->services->api;

    settings s;
    s.platform = o_.platform;
    s.dev = o_.dev;
    s.today = o_.today;
    s.headless = o_.headless;
    s.fixed_seed = o_.seed.has_value();
    s.links = links;
    g_ = std::make_unique<game>(parts, s, o_.seed.value_or(1));
    game& g = *g_;

    rasterise_ = !bo_.headless || bo_.headless_drawing;
    const auto font_folders =
        art::font_folders(engine::path_utf8(platform::sdl::file_storage::program_folder()));
    if (!bo_.headless) show_progress(g, 0);
    const asset_report made = load_assets(g, rasterise_, font_folders, [&](double done) {
        if (!bo_.headless) show_progress(g, done);
    });
    if (!made.fonts_found && rasterise_)
        return stop(art::missing_fonts_message(font_folders), exit_no_font);

    if (!o_.gallery.empty()) {
        if (write_gallery(g, o_.gallery)) return 0;
        std::fprintf(stderr, "borvash: cannot write the gallery '%s'\n", o_.gallery.c_str());
        return 1;
    }

    if (pad_steps) pad_ = std::make_unique<platform::sdl::virtual_pad>();
    platform::note_game_start(*backend_);
    g.boot();
    booted_ = true;
    window().on_session_end([&g] { g.save_variablen(); });
    pacer_.restart(window().seconds());
    return std::nullopt;
}

void session::drive_pad() {
    if (!pad_) return;
    const long frame = g_->frame_number() + 1;
    for (; next_pad_ < script_.events.size() && script_.events[next_pad_].frame <= frame;
         ++next_pad_) {
        const std::optional<engine::pad_step>& p = script_.events[next_pad_].pad;
        if (!p) continue;
        using kind = engine::pad_step::kind;
        switch (p->what) {
            case kind::plug:
                if (!pad_->plug()) std::fprintf(stderr, "borvash: no pad: %s\n", SDL_GetError());
                break;
            case kind::unplug:
                pad_->unplug();
                break;
            case kind::button:
                pad_->button(static_cast<SDL_GameControllerButton>(sdl_control(p->control)),
                             p->value > 0.5);
                break;
            case kind::stick:
                pad_->axis(static_cast<SDL_GameControllerAxis>(sdl_control(p->control)), p->value);
                break;
        }
    }
}

void session::poll() {
    drive_pad();
    platform::window& win = window();
    const std::size_t before = events_.size();
    win.poll(events_);
    for (std::size_t i = before; i < events_.size(); ++i) {
        const auto& e = events_[i];
        if (e.kind == platform::event_kind::background) away_ = true;
        if (e.kind == platform::event_kind::foreground) away_ = false;
        if (e.kind == platform::event_kind::resized) resized_at_ = win.seconds();
    }
    // A window dragged bigger sends sizes all the way; pictures are made again for the size
    // it keeps, once it has kept it a moment.
    if (resized_at_ >= 0 && win.seconds() - resized_at_ >= resize_settle_seconds) {
        resized_at_ = -1;
        if (rasterise_) refresh_picture_density(*g_);
        pacer_.not_before(win.seconds());  // the pause to make them is not caught up
    }
}

bool session::idle() const {
    return away_ && events_.empty() && !bo_.headless && !platform::os::stop_requested();
}

bool session::run_frame() {
    game& g = *g_;
    const long frame = g.frame_number() + 1;
    while (next_script_ < script_.events.size() && script_.events[next_script_].frame <= frame) {
        if (script_.events[next_script_].pad) {  // driven before the poll
            ++next_script_;
            continue;
        }
        platform::input_event e = script_.events[next_script_++].event;
        if (e.kind != platform::event_kind::tilt && e.kind != platform::event_kind::key_down &&
            e.kind != platform::event_kind::key_up)
            g.gui_to_pixel(e.x, e.y, e.x, e.y);
        events_.push_back(e);
    }
    // A quit from the window or from the script ends the game after this frame.
    for (const auto& e : events_) {
        if (e.kind == platform::event_kind::quit) g.end_game();
        // A phone may end a process in the background without a word.
        if (e.kind == platform::event_kind::background) g.save_variablen();
    }
    if (platform::os::stop_requested()) g.end_game();
    if (o_.autoplay) bot_.feed(g, events_);
    g.frame(events_);
    events_.clear();
    // The first frame has run the start-up and entered the menu.
    if (frame == 1 && !o_.room.empty()) {
        const int r = g.find_room(o_.room);
        if (r < 0) {
            std::fprintf(stderr, "borvash: no room '%s'\n", o_.room.c_str());
            exit_code_ = 2;
            return false;
        }
        g.goto_room(r);
    }
    // A line a minute of game time, for soak runs to watch the field for growth.
    if (o_.autoplay && g.frame_number() % autoplay_report_every == 0) {
        const auto& t = bot_.seen();
        std::printf("autoplay: frame %ld, entities %zu, wave %.0f, runs %ld\n", g.frame_number(),
                    t.entities, t.welle, t.runs);
        std::fflush(stdout);
    }
    for (const auto& shot : o_.screenshots)
        if (shot.frame == g.frame_number() && !g.gfx().screenshot_png(shot.path)) {
            std::fprintf(stderr, "borvash: cannot write screenshot '%s'\n", shot.path.c_str());
            ++failed_shots_;
        }
    if (o_.frames && g.frame_number() >= *o_.frames) return false;
    return !g.ended();
}

void session::save_now() {
    if (booted_) g_->save_variablen();
}

std::string session::where() {
    game& g = *g_;
    std::string w = g.room_info().name;
    if (g.room() == g.rooms.play && g.exists<pause>()) return w + "/pause";
    if (g.room() != g.rooms.menu) return w;
    menu* m = g.first<menu>();
    if (!m) return w;
    if (engine::truthy(m->start) && !g.exists<logo>()) return w + "/title";
    return w + "/page " + std::to_string(static_cast<int>(m->page));
}

int session::finish() {
    // A room that does not exist ends the start-up before anything is worth keeping.
    window().on_session_end({});
    if (exit_code_) return *exit_code_;
    g_->save_variablen();  // every way out keeps the progress
    g_->sounds().stop_all();
    if (o_.autoplay) {
        const auto& t = bot_.seen();
        std::printf(
            "autoplay: frames %ld, runs %ld, break-outs %ld, powerdashes %ld, highest "
            "wave %.0f, peak entities %zu, rooms %ld, shop visits %ld, purchases %ld, "
            "boxes opened %ld, runs ended %ld\n",
            t.frames, t.runs, t.breakouts, t.powerdashes, t.peak_welle, t.peak_entities, t.rooms,
            t.shop_visits, t.purchases, t.boxes_opened, t.runs_ended);
    }
    return failed_shots_ ? 1 : 0;
}

}  // namespace borvash
