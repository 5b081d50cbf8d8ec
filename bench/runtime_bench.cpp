// Cost of one logic frame of the runtime: a room of moving, colliding entities of a few kinds.
#include <benchmark/benchmark.h>

#include "engine/runtime.h"

namespace {

// Common base of the kinds below. Their create() and step() call its versions explicitly, since an
// override would otherwise replace the sprite, the random motion and the bouncing.
struct mover : engine::entity {
    void create() override {
        sprite_index = 0;
        motion_set(rt().rng().random(360), 1 + rt().rng().random(3));
    }
    void step() override {
        if (x < 0 || x > rt().room_width()) set_hspeed(-hspeed());
        if (y < 0 || y > rt().room_height()) set_vspeed(-vspeed());
    }
};
struct walker : mover {
    void create() override {
        mover::create();
        gravity = 0.1;
    }
    void step() override {
        mover::step();
        // Gravity keeps pulling walkers down, so below 1200 they are thrown up again, 60 short of
        // the room's height of 1260. It runs after mover::step() and so overrides a bounce made
        // there.
        if (y > 1200) set_vspeed(-4);
    }
};
struct flyer : mover {
    int hits = 0;
    void create() override {
        mover::create();
        on_collision(&flyer::bump);
        alarm[0] = 30;
    }
    void bump(walker&) { ++hits; }
    // Sets the alarm again each time it fires, so flyers keep the timer code busy throughout the
    // run.
    void timer(int) override { alarm[0] = 30; }
};
struct hunter : mover {
    int eaten = 0;
    void create() override {
        mover::create();
        on_collision(&hunter::eat);
    }
    void eat(mover& m) {
        // A hunter is a mover as well, so the check keeps it from counting itself.
        if (&m != this) ++eaten;
    }
};

void logic_frame(benchmark::State& state) {
    engine::runtime rt({}, 99);
    engine::image img;
    img.name = "box";
    img.width = 48;
    img.height = 32;
    img.origin_x = 24;
    img.origin_y = 16;
    rt.images().add(img);
    engine::room_def room;
    room.name = "field";
    room.width = 6400;
    room.height = 1260;
    rt.start(rt.add_room(room));
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const double x = rt.rng().random(6400), y = rt.rng().random(1260);
        // Of 100 entities, 10 become hunters, 30 flyers and 60 walkers.
        switch (i % 10) {
            case 0:
                rt.create<hunter>(x, y);
                break;
            case 1:
            case 2:
            case 3:
                rt.create<flyer>(x, y);
                break;
            default:
                rt.create<walker>(x, y);
                break;
        }
    }
    const std::vector<platform::input_event> none;
    for (auto _ : state)
        rt.frame(none);
    state.counters["entities"] = static_cast<double>(rt.all().size());
}
BENCHMARK(logic_frame)->Arg(100)->Arg(300)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
