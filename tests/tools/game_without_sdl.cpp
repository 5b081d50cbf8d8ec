// Links every object of the game library with the platform forms that have no SDL (see
// tests/CMakeLists.txt): a game file that reaches for SDL or a platform implementation breaks
// this link. Then it plays the start-up on those forms, to show the pieces fit.
#include <cstdio>
#include <vector>

#include "game/core/game.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/memory_storage.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/services/service_bundle.h"

int main() {
    const platform::display_size size{720, 480};
    platform::headless::null_renderer gfx(size.width, size.height);
    platform::headless::null_audio audio;
    platform::headless::headless_window win(size, size);
    platform::headless::memory_storage files;
    auto services =
        platform::services_impl::make_services(platform::platform_class::desktop, false);

    engine::platform_parts parts{};
    parts.gfx = &gfx;
    parts.audio = &audio;
    parts.window = &win;
    parts.storage = &files;
    parts.services = services->api;
    borvash::settings s;
    s.fixed_seed = true;
    borvash::game g(parts, s, 1);
    g.boot();
    for (int i = 0; i < 120; ++i)
        g.frame({});

    if (g.room() != g.rooms.menu) {
        std::fprintf(stderr, "game_without_sdl: the game did not reach the menu\n");
        return 1;
    }
    if (!files.read("savefile.ini")) {
        std::fprintf(stderr, "game_without_sdl: the start-up saved nothing\n");
        return 1;
    }
    std::puts("game_without_sdl: the game library runs on the forms without SDL");
    return 0;
}
