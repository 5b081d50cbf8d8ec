#pragma once
// The game process: the runtime plus the game-wide record, the save file, the rooms and the
// sound routines every entity uses.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "game/state/globals.h"
#include "game/state/save_file.h"
#include "game/state/theme_pictures.h"

namespace borvash {

// Store and social pages the game may open: build settings (empty: not configured, nothing
// opens).
struct store_links {
    std::string plindor_android;  // the maker's other game
    std::string game_android, game_ios;
    std::string maker_android;  // the maker's developer page in the Android store
    std::string social_page, social_app_link;
    std::array<std::string, 6> all() const {
        return {plindor_android, game_android, game_ios,
                maker_android,   social_page,  social_app_link};
    }
};

struct settings {
    platform::platform_class platform = platform::platform_class::desktop;
    bool dev = false;          // development keys (Shift: coins, D: reset)
    std::optional<int> today;  // day of the month instead of the clock's
    bool headless = false;
    bool fixed_seed = false;  // --seed given: never reseed from the clock
    store_links links;
};

struct room_ids {
    int init = -1, menu = -1, play = -1, gameover = -1, lvl = -1;
    std::array<int, minigame_count> minigames = filled(-1);  // as minigame_table() lists them

  private:
    static constexpr std::array<int, minigame_count> filled(int v) {
        std::array<int, minigame_count> a{};
        a.fill(v);
        return a;
    }
};

class game : public engine::runtime {
  public:
    game(engine::platform_parts parts, settings s, std::uint64_t seed);

    globals g;
    theme_pictures pictures;  // of the worn theme
    theme_sounds gun_sounds;
    settings cfg;
    save_store store;
    room_ids rooms;

    bool mobile() const { return platform::is_mobile(cfg.platform); }
    bool desktop() const { return !mobile(); }
    int today() const;
    // Every save goes through here, and what the player must hear of it is shown.
    void save_variablen();

    int image(std::string_view name) const { return const_cast<game*>(this)->images().find(name); }
    int sound(std::string_view name) const { return const_cast<game*>(this)->sounds().find(name); }

    // Sound routines: play only while sounds are on.
    void snd_play(int snd);
    void snd_playloop(int snd);
    // Heard only near the view: the nominal 800 x 480 view grown by 64 on every side.
    void snd_distance_play(int snd, double x, double y);

    // Starts the first room (the start-up room with the persistent controller).
    void boot();

  protected:
    void before_restart() override;
};

}  // namespace borvash
