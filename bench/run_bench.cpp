// The heaviest run: wave 650 and up, the field kept at N entities of the late mix with five
// explosions burning in sight, the bot flying the worm, drawn with the SDL software renderer at
// 720 x 480 or twice that. The renderer is wrapped in a stopwatch: the span from the frame's first
// drawing call to its present, plus any drawing into pictures during the logic, is the drawing; the
// rest of the frame is the logic. Counters give milliseconds and shares of the 16.7 ms frame.
// BORVASH_BENCH_PROFILE=1 prints where the drawing time went, by image and by call;
// BORVASH_BENCH_SHOT=prefix keeps each size's last frame as prefix-N.png, to compare the look.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets.h"
#include "game/core/game.h"
#include "game/run/autoplay.h"
#include "game/run/control.h"
#include "game/run/generator.h"
#include "game/run/player.h"
#include "game/world/effects.h"
#include "game/world/world_kinds.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/null_audio.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/services/service_bundle.h"

namespace {

using clock_type = std::chrono::steady_clock;
// The share counters divide by this, so a share of 0.5 is about 8.3 ms and one above 1 is too slow
// for 60 frames a second.
constexpr double frame_ms = 1000.0 / 60.0;
constexpr double heavy_wave = 650;
// A floor, not a cap: `top_up` adds explosions until this many effects stand and removes none
// above it.
constexpr int explosions_kept = 5;

// The steady clock cannot be set back, so a span never comes out negative. The result keeps
// fractions of a millisecond.
double ms_since(clock_type::time_point t0) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

// A folder that already exists is kept with its contents, so pictures cached by an earlier run can
// still be there.
std::filesystem::path bench_folder(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(p);
    return p;
}

// Forwards to the real renderer and keeps time: the whole frame span, and each call by kind
// and by texture while profiling.
class timed_renderer final : public platform::renderer {
  public:
    explicit timed_renderer(std::unique_ptr<platform::renderer> inner) : r_(std::move(inner)) {}

    // Complete only after `end_frame`: calls outside the frame span are added one by one, the span
    // itself in one sum at the end.
    double draw_ms = 0;  // this frame's drawing
    // While on, each timed call reads the clock twice even inside the frame, so the drawing
    // figures then carry that extra cost.
    bool profiling = false;
    std::map<std::string, double> by_call;
    // Filled only by calls that name a texture. Text, shapes and surfaces pass -1 and appear in
    // `by_call` alone.
    std::map<int, std::pair<double, long>> by_texture;  // ms and calls

    // Has to run before the frame's logic, not in `begin_frame`, or the drawing into pictures done
    // by the logic would be wiped from the sum.
    void next_frame() { draw_ms = 0; }

    int output_width() const override { return r_->output_width(); }
    int output_height() const override { return r_->output_height(); }
    bool software() const override { return r_->software(); }
    void begin_frame(platform::rgb c) override {
        in_frame_ = true;
        // The clock starts before the call is forwarded, so the real renderer's own work in
        // `begin_frame` counts as drawing.
        frame_start_ = clock_type::now();
        r_->begin_frame(c);
    }
    void end_frame() override {
        // Forwarded before the clock is read, so the present falls inside the span.
        r_->end_frame();
        in_frame_ = false;
        draw_ms += ms_since(frame_start_);
    }
    void set_transform(const platform::view_transform& t) override { r_->set_transform(t); }
    platform::view_transform transform() const override { return r_->transform(); }
    void set_blend(platform::blend_mode m) override { r_->set_blend(m); }
    std::vector<int> load_vector_images(const std::vector<platform::vector_image>& v) override {
        return r_->load_vector_images(v);
    }
    void draw_texture(int tex, double x, double y, double w, double h, double ox, double oy,
                      double xs, double ys, double a, platform::rgb b, double al) override {
        timed("texture", tex, [&] { r_->draw_texture(tex, x, y, w, h, ox, oy, xs, ys, a, b, al); });
    }
    void draw_texture_part(int tex, double u0, double v0, double u1, double v1, double x, double y,
                           double w, double h, platform::rgb b, double al) override {
        timed("texture_part", tex,
              [&] { r_->draw_texture_part(tex, u0, v0, u1, v1, x, y, w, h, b, al); });
    }
    // Loading and measuring calls are forwarded without `timed`. Inside the frame span they still
    // count as drawing; outside it they fall to the logic.
    int load_font(const std::string& f, double s) override { return r_->load_font(f, s); }
    double text_width(int f, std::string_view l) override { return r_->text_width(f, l); }
    double line_height(int f) override { return r_->line_height(f); }
    void draw_text_line(int f, std::string_view l, double x, double y, platform::halign h,
                        platform::valign v, platform::rgb c, double a, double xs, double ys,
                        double an) override {
        timed("text", -1, [&] { r_->draw_text_line(f, l, x, y, h, v, c, a, xs, ys, an); });
    }
    void draw_text_outline(int f, std::string_view l, double x, double y, platform::halign h,
                           platform::valign v, platform::rgb c, double a, double xs, double ys,
                           double an, int t) override {
        timed("text_outline", -1,
              [&] { r_->draw_text_outline(f, l, x, y, h, v, c, a, xs, ys, an, t); });
    }
    void draw_rect(double x1, double y1, double x2, double y2, platform::rgb c, double a,
                   bool o) override {
        timed("rect", -1, [&] { r_->draw_rect(x1, y1, x2, y2, c, a, o); });
    }
    void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       platform::rgb c1, platform::rgb c2, platform::rgb c3, double a) override {
        timed("triangle", -1, [&] { r_->draw_triangle(x1, y1, x2, y2, x3, y3, c1, c2, c3, a); });
    }
    void draw_circle(double x, double y, double rad, platform::rgb c, double a, bool o) override {
        timed("circle", -1, [&] { r_->draw_circle(x, y, rad, c, a, o); });
    }
    void draw_line(double x1, double y1, double x2, double y2, double w, platform::rgb c,
                   double a) override {
        timed("line", -1, [&] { r_->draw_line(x1, y1, x2, y2, w, c, a); });
    }
    int surface_create(double w, double h) override {
        int s = 0;
        // `timed` returns nothing, so the new surface's number comes out through the captured `s`.
        timed("surface_create", -1, [&] { s = r_->surface_create(w, h); });
        return s;
    }
    bool surface_exists(int s) const override { return r_->surface_exists(s); }
    void surface_free(int s) override { r_->surface_free(s); }
    void surface_set_target(int s) override {
        // Setting and resetting the target share one label, so the profile shows their sum.
        timed("surface_target", -1, [&] { r_->surface_set_target(s); });
    }
    void surface_reset_target() override {
        timed("surface_target", -1, [&] { r_->surface_reset_target(); });
    }
    void clear(platform::rgb c, double a) override {
        timed("clear", -1, [&] { r_->clear(c, a); });
    }
    void draw_surface(int s, double x, double y, double xs, double ys, double a) override {
        timed("surface_draw", -1, [&] { r_->draw_surface(s, x, y, xs, ys, a); });
    }
    bool surface_save_png(int s, const std::string& p) override {
        return r_->surface_save_png(s, p);
    }
    bool screenshot_png(const std::string& p) override { return r_->screenshot_png(p); }
    void device_lost() override { r_->device_lost(); }

  private:
    // Runs `f` exactly once on either path, before returning, so the lambdas can capture the
    // caller's arguments by reference.
    template <class F>
    void timed(const char* kind, int tex, F&& f) {
        // Inside the frame span the stopwatch is already running; outside it (pictures drawn
        // during the logic) each call is added on its own.
        if (!profiling && in_frame_) {
            // The usual path while measuring: no clock is read, so the wrapper adds next to
            // nothing to the frame.
            f();
            return;
        }
        const auto t0 = clock_type::now();
        f();
        const double ms = ms_since(t0);
        // Adding an in-frame call here would count it twice, as `end_frame` adds the whole span. A
        // 2 ms circle in a 9 ms span leaves `draw_ms` at 9 and puts 2 in `by_call`.
        if (!in_frame_) draw_ms += ms;
        if (!profiling) return;
        by_call[kind] += ms;
        if (tex >= 0) {
            // A texture seen for the first time gets a slot of zero milliseconds and zero calls.
            auto& slot = by_texture[tex];
            slot.first += ms;
            slot.second += 1;
        }
    }

    std::unique_ptr<platform::renderer> r_;
    bool in_frame_ = false;
    // Has a meaning only while `in_frame_` is true.
    clock_type::time_point frame_start_;
};

// A game in the heavy run on the headless window and audio, drawing through the stopwatch.
struct run_scene {
    // The game is declared after the parts it runs on. Members are destroyed in reverse order, so
    // it goes first and its platform is still there while it shuts down.
    platform::headless::null_audio audio;
    platform::headless::headless_window win;
    platform::sdl::file_storage files;
    std::unique_ptr<platform::services_impl::service_bundle> services;
    // Does not own: it points at the object held by `owned_gfx`, under its real type, so that the
    // timing fields can be reached.
    timed_renderer* gfx = nullptr;
    std::unique_ptr<platform::renderer> owned_gfx;
    std::unique_ptr<borvash::game> g;
    borvash::autoplay bot{5};

    // The output is k times the 720 x 480 screen (2: a 1440 x 960 window).
    explicit run_scene(int k)
        : win({720 * k, 480 * k}, {720 * k, 480 * k}), files(bench_folder("borvash-bench-run")) {
        auto sdl = platform::sdl::sdl_renderer::offscreen(720 * k, 480 * k);
        // The cache folder is set while `sdl` still holds the renderer; the next line moves it
        // into the stopwatch and leaves `sdl` null.
        sdl->set_cache_folder(bench_folder("borvash-bench-run-cache").string());
        auto timed = std::make_unique<timed_renderer>(std::move(sdl));
        // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
        // object at its address, so the pointer stays good.
        gfx = timed.get();
        owned_gfx = std::move(timed);
        services = platform::services_impl::make_services(platform::platform_class::desktop, false);
        engine::platform_parts parts;
        // The parts take plain addresses of this scene's members, so the scene must stay where it
        // was built for as long as the game uses them.
        parts.gfx = owned_gfx.get();
        parts.audio = &audio;
        parts.window = &win;
        parts.storage = &files;
        parts.services = services->api;
        borvash::settings s;
        s.fixed_seed = true;
        s.headless = true;
        g = std::make_unique<borvash::game>(parts, s, 42);
        borvash::load_assets(*g, true);
        g->boot();
        step();
        g->g.saved.theme = 0;
        g->g.saved.whichcontrol = 1;
        g->goto_room(g->rooms.play);
        // The control and the generator are used right below without a null check, so the play
        // room has to have made both by the end of this frame.
        step();
        // Straight into the run: no start screen.
        g->first<borvash::control>()->alarm[borvash::control::overlay_timer] = 0;
        g->first<borvash::generator>()->welle = heavy_wave;
    }

    // Keeps the field at `entities` with the late mix, spread as the spawner spreads it, and
    // five explosions in sight.
    void top_up(std::size_t entities) {
        borvash::game& gm = *g;
        auto& r = gm.rng();
        const auto& v = gm.view();
        // Taken from the fixed wave, not from the generator's `welle`, so the choice of kinds
        // stays the same if the wave climbs during the run.
        const auto mix = borvash::wave_for(heavy_wave).mix();
        // The worm must live through the whole measurement.
        if (const auto* head = gm.first<borvash::player>()) gm.g.run.health = head->fullhealth;
        // Compares the size of the game's whole list and never removes anything, so the field can
        // stand above `entities`. The `entities` counter reports the real average.
        while (gm.all().size() < entities) {
            const double x = borvash::offscreen_x(r, v.x, gm.room_width(), 48);
            borvash::spawn(
                gm, mix[static_cast<std::size_t>(r.floor_random(static_cast<double>(mix.size())))],
                x, gm.g.run.erdheight);
        }
        // Counts the effects but creates explosions, so the loop ends only because explosions
        // bring effects with them. They are placed from 40 to 680 right of the view's left edge
        // and up to 200 above `erdheight`.
        while (gm.count<borvash::explosion_effect>() < explosions_kept)
            gm.create<borvash::explosion>(v.x + 40 + r.random(640),
                                          gm.g.run.erdheight - r.random(200));
    }

    // One frame: its whole time and the drawing in it, in milliseconds.
    std::pair<double, double> step() {
        std::vector<platform::input_event> events;
        // The bot decides before the clock starts, so its thinking counts neither as logic nor as
        // drawing.
        bot.feed(*g, events);
        gfx->next_frame();
        const auto t0 = clock_type::now();
        g->frame(events);
        const double total = ms_since(t0);
        // The drawing is part of the total; the caller subtracts it to get the logic.
        return {total, gfx->draw_ms};
    }

    // Checks the horizontal place only, with a margin of 64 on both sides for things partly in
    // view. A view at 1000 that is 720 wide counts x between 936 and 1784, both ends excluded.
    std::size_t in_sight() {
        const auto& v = g->view();
        std::size_t n = 0;
        for (const auto& e : g->all())
            if (e->alive() && e->x > v.x - 64 && e->x < v.x + v.w + 64) ++n;
        return n;
    }

    void print_profile(long frames) {
        // At least 1, so a run without frames does not divide by zero.
        const double f = static_cast<double>(std::max(1L, frames));
        std::fprintf(stderr, "drawing by call (ms a frame):\n");
        for (const auto& [kind, ms] : gfx->by_call)
            std::fprintf(stderr, "  %-16s %7.3f\n", kind.c_str(), ms / f);
        // Milliseconds come first in the pair, so sorting the pairs sorts by time.
        std::vector<std::pair<double, std::string>> images;
        for (const auto& [tex, slot] : gfx->by_texture) {
            // Stands when no registered image holds the texture; otherwise the image's name and
            // the index of the frame replace it.
            std::string name = "texture " + std::to_string(tex);
            for (const auto& im : g->images().all())
                for (std::size_t i = 0; i < im.textures.size(); ++i)
                    if (im.textures[i] == tex) name = im.name + "[" + std::to_string(i) + "]";
            // Whole-number division: 450 calls in 300 frames print as x1.
            images.push_back({slot.first, name + " x" + std::to_string(slot.second / frames)});
        }
        // Sorting through reverse iterators puts the largest time first, so the 25 lines printed
        // below are the costliest.
        std::sort(images.rbegin(), images.rend());
        std::fprintf(stderr, "drawing by image (ms a frame, calls a frame):\n");
        for (std::size_t i = 0; i < images.size() && i < 25; ++i)
            std::fprintf(stderr, "  %7.3f  %s\n", images[i].first / f, images[i].second.c_str());
    }
};

// The first argument is the number of entities, the second the scale of the output.
void heavy_run(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    run_scene scene(static_cast<int>(state.range(1)));
    // Let the field fill and settle before measuring.
    for (int i = 0; i < 240; ++i) {
        scene.top_up(n);
        scene.step();
    }
    const char* env = std::getenv("BORVASH_BENCH_PROFILE");
    // Read after the warm-up, so the profile holds measured frames only. Just the first character
    // is compared, and an unset variable leaves profiling off.
    scene.gfx->profiling = env && *env == '1';
    double logic_ms = 0, draw_ms = 0, full_ms = 0, entities = 0, sight = 0, particles = 0;
    long frames = 0;
    for (auto _ : state) {
        // Refilled before each frame to make up for what died in the last one. It lies outside the
        // time taken in `step`, so spawning is not measured.
        scene.top_up(n);
        const auto [total, drawing] = scene.step();
        full_ms += total;
        draw_ms += drawing;
        logic_ms += total - drawing;
        entities += static_cast<double>(scene.g->all().size());
        sight += static_cast<double>(scene.in_sight());
        particles += static_cast<double>(scene.g->particles().total());
        ++frames;
        // The library wants seconds: 12.5 ms is handed over as 0.0125.
        state.SetIterationTime(total / 1000.0);
    }
    const double fr = static_cast<double>(std::max(1L, frames));
    const double lm = logic_ms / fr, dm = draw_ms / fr, fm = full_ms / fr;
    state.counters["entities"] = entities / fr;
    state.counters["in_sight"] = sight / fr;
    state.counters["particles"] = particles / fr;
    state.counters["logic_ms"] = lm;
    state.counters["draw_ms"] = dm;
    state.counters["frame_ms"] = fm;
    state.counters["logic_share"] = lm / frame_ms;
    state.counters["draw_share"] = dm / frame_ms;
    state.counters["frame_share"] = fm / frame_ms;
    // Read at the end, so the counter shows the wave the run reached and not just the one it was
    // set to.
    const auto* gen = scene.g->first<borvash::generator>();
    state.counters["wave"] = gen ? gen->welle : 0;
    if (scene.gfx->profiling) scene.print_profile(frames);
    // An empty variable counts as unset. The picture is taken after the loop, so saving it costs
    // no measured time.
    if (const char* shot = std::getenv("BORVASH_BENCH_SHOT"); shot && *shot) {
        const std::string path = std::string(shot) + "-" + std::to_string(n) + ".png";
        if (!scene.gfx->screenshot_png(path)) std::fprintf(stderr, "no shot %s\n", path.c_str());
    }
}
// The last two pairs differ only in scale, so comparing them shows what four times the pixels
// cost. The fixed 300 iterations are five seconds of game time at 60 frames a second.
BENCHMARK(heavy_run)
    ->Args({100, 1})
    ->Args({200, 1})
    ->Args({300, 1})
    ->Args({400, 1})
    ->Args({400, 2})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
