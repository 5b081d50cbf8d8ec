#pragma once
// A run in the play room with the worm in it: helpers to script its keys, to look at it from
// inside a frame, and a renderer that remembers what was drawn where.
#include <functional>
#include <map>
#include <utility>

#include "game/core/actor.h"
#include "game/core/assets.h"
#include "game/run/body.h"
#include "game/run/player.h"
#include "game/world/powerups.h"
#include "game_fixture.h"

namespace worm_test {

// Draws nothing, like the null renderer, but keeps a log of pictures and circles while asked.
class recording_renderer final : public platform::renderer {
  public:
    struct sprite_call {
        int target;  // 0: the screen, else the off-screen picture
        int texture;
        double x, y, xscale, yscale, angle;
    };
    struct circle_call {
        int target;
        double x, y, r;
    };
    bool recording = false;
    std::vector<sprite_call> sprites;
    std::vector<circle_call> circles;
    std::vector<int> clears;  // target of every clear
    std::vector<int> created;

    platform::headless::null_renderer inner;

    int output_width() const override { return inner.output_width(); }
    int output_height() const override { return inner.output_height(); }
    void begin_frame(platform::rgb c) override { inner.begin_frame(c); }
    void end_frame() override { inner.end_frame(); }
    void set_transform(const platform::view_transform& t) override { inner.set_transform(t); }
    platform::view_transform transform() const override { return inner.transform(); }
    void set_blend(platform::blend_mode m) override { inner.set_blend(m); }
    std::vector<int> load_vector_images(const std::vector<platform::vector_image>& v) override {
        return inner.load_vector_images(v);
    }
    void draw_texture(int tex, double x, double y, double, double, double, double, double xs,
                      double ys, double a, platform::rgb, double) override {
        if (recording) sprites.push_back({inner.current_target(), tex, x, y, xs, ys, a});
    }
    void draw_texture_part(int, double, double, double, double, double, double, double, double,
                           platform::rgb, double) override {}
    int load_font(const std::string& f, double s) override { return inner.load_font(f, s); }
    double text_width(int f, std::string_view l) override { return inner.text_width(f, l); }
    double line_height(int f) override { return inner.line_height(f); }
    void draw_text_line(int, std::string_view, double, double, platform::halign, platform::valign,
                        platform::rgb, double, double, double, double) override {}
    void draw_rect(double, double, double, double, platform::rgb, double, bool) override {}
    void draw_triangle(double, double, double, double, double, double, platform::rgb, platform::rgb,
                       platform::rgb, double) override {}
    void draw_circle(double x, double y, double r, platform::rgb, double, bool) override {
        if (recording) circles.push_back({inner.current_target(), x, y, r});
    }
    void draw_line(double, double, double, double, double, platform::rgb, double) override {}
    int surface_create(double w, double h) override {
        const int s = inner.surface_create(w, h);
        created.push_back(s);
        return s;
    }
    bool surface_exists(int s) const override { return inner.surface_exists(s); }
    void surface_free(int s) override { inner.surface_free(s); }
    void surface_set_target(int s) override { inner.surface_set_target(s); }
    void surface_reset_target() override { inner.surface_reset_target(); }
    void clear(platform::rgb, double) override {
        if (recording) clears.push_back(inner.current_target());
    }
    void draw_surface(int, double, double, double, double, double) override {}
    bool surface_save_png(int, const std::string&) override { return false; }
    bool screenshot_png(const std::string&) override { return false; }
    void device_lost() override { inner.device_lost(); }

    void forget() {
        sprites.clear();
        circles.clear();
        clears.clear();
    }
};

// Runs a check in its step, which comes after the head's step in the same frame (it is created
// later), so it sees the head before gravity and motion.
struct probe : borvash::actor {
    std::function<void()> check;
    void step() override {
        if (check) check();
    }
    void draw() override {}
};

struct worm_run {
    temp_folder folder;
    recording_renderer gfx;
    platform::headless::null_audio audio;
    platform::headless::headless_window win{{720, 480}, {720, 480}};
    platform::sdl::file_storage files{folder.path};
    std::unique_ptr<platform::services_impl::service_bundle> services;
    std::unique_ptr<borvash::game> game_;

    // setup adjusts the profile (upgrades, skin, gadgets) before the run starts; textures makes
    // every picture reach the renderer so the log can name it.
    explicit worm_run(const std::function<void(borvash::globals&)>& setup = {},
                      std::uint64_t seed = 12345, bool textures = false) {
        borvash::settings s;
        s.fixed_seed = true;
        services = platform::services_impl::make_services(s.platform, false);
        gfx.inner.set_output_size(720, 480);
        engine::platform_parts parts;
        parts.gfx = &gfx;
        parts.audio = &audio;
        parts.window = &win;
        parts.storage = &files;
        parts.services = services->api;
        game_ = std::make_unique<borvash::game>(parts, s, seed);
        borvash::register_images(*game_);
        if (textures) game_->images().load_into(gfx, 1);
        game_->boot();
        frames(1);
        game_->g.saved.whichcontrol = 1;  // a later run: no first-run screens
        if (setup) setup(game_->g);
        game_->goto_room(game_->rooms.play);
        frames(1);  // the room changes at the end of this frame
        // Takes "Start" on the power-up offer with nothing chosen; the world runs from here.
        for (int i = 0; i < 5 && !game_->exists<borvash::powerups>(); ++i)
            frames(1);
        if (auto* offer = game_->first<borvash::powerups>()) offer->start();
        for (int i = 0; i < 5 && game_->exists<borvash::powerups>(); ++i)
            frames(1);
    }
    borvash::game& g() { return *game_; }
    borvash::player& head() { return *game_->first<borvash::player>(); }
    double surface() const { return game_->g.run.erdheight; }

    void frames(int n, const std::vector<platform::input_event>& first = {}) {
        for (int i = 0; i < n; ++i)
            game_->frame(i == 0 ? first : std::vector<platform::input_event>{});
    }
    void key_down(int key) { frames(1, {{platform::event_kind::key_down, key, 0, 0, 0}}); }
    void key_up(int key) { frames(1, {{platform::event_kind::key_up, key, 0, 0, 0}}); }

    // Puts the head somewhere with a velocity, as the last frame's motion would have left it.
    void place(double x, double y, double dir, double spd) {
        borvash::player& p = head();
        p.x = x;
        p.y = y;
        p.motion_set(dir, spd);
    }
    // Keeps the head where it is, with a new velocity (the chain stays behind it).
    void steer_to(double dir, double spd) { place(head().x, head().y, dir, spd); }
    // Puts the head in the air as if it had been flying for a while.
    void place_in_air(double x, double y, double dir, double spd) {
        place(x, y, dir, spd);
        head().erdetouched = 0;
        head().extrajump = 0;
    }
    // Steps until the condition holds; false when it never did within `limit` frames.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    probe& watch(std::function<void()> check) {
        probe& p = game_->create<probe>(0, 0);
        p.check = std::move(check);
        return p;
    }
    std::vector<borvash::body*> segments() {
        std::vector<borvash::body*> out;
        for (engine::handle id : head().segments)
            out.push_back(game_->find_as<borvash::body>(id));
        return out;
    }
    // Image and frame behind a texture handle (textures must be loaded).
    std::pair<std::string, int> texture_name(int texture) const {
        for (const auto& im : game_->images().all())
            for (std::size_t f = 0; f < im.textures.size(); ++f)
                if (im.textures[f] == texture) return {im.name, static_cast<int>(f)};
        return {"", -1};
    }
};

}  // namespace worm_test
