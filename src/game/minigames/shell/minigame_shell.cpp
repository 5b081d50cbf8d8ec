/*
 * Opens and closes the screens around a minigame and holds the rules for coins and score posting.
 * Each opener creates its screen at the centre, hands it the definition and, for pause and game
 * over, calls open() last. The existence checks keep an introduction or a pause from opening over
 * another overlay, and let a game end only once.
 */
#include <algorithm>

#include "engine/numbers.h"
#include "game/core/assets.h"
#include "game/core/minigame_registry.h"
#include "game/minigames/shell/minigame_def.h"
#include "game/minigames/shell/minigame_gameover.h"
#include "game/minigames/shell/minigame_intro.h"
#include "game/minigames/shell/minigame_pause.h"

namespace borvash {

void minigame_start(game& g, const minigame_def& def) {
    ensure_images(g, image_groups::minigame);
    ensure_images(g, def.room);  // a minigame's picture group is named after its room
    // The menu music and anything left over from the shop wait until the menu.
    g.sounds().stop_all();
    g.g.session.played = true;
    if (g.g.session.ownadallow) g.g.session.ownad = true;
    auto& v = g.view();
    // A room 800 wide with a view of 320 gives x = 240; a view wider than its room would go
    // negative and is held at 0.
    v.x = std::max(0.0, (g.room_width() - v.w) / 2);
    g.set_gui_size(v.w, 480);
}

bool minigame_overlay_open(game& g) {
    return g.exists<minigame_intro>() || g.exists<minigame_pause>() ||
           g.exists<minigame_gameover>();
}

void open_minigame_intro(game& g, const minigame_def& def) {
    if (minigame_overlay_open(g)) return;
    const auto& v = g.view();
    g.create<minigame_intro>(v.x + v.w / 2, v.y + v.h / 2).def = &def;
}

void open_minigame_pause(game& g, const minigame_def& def, double score) {
    if (minigame_overlay_open(g)) return;
    const auto& v = g.view();
    auto& p = g.create<minigame_pause>(v.x + v.w / 2, v.y + v.h / 2);
    p.def = &def;
    p.score = score;
    // open() reads def, so it comes after the fields are filled in.
    p.open();
}

void open_minigame_gameover(game& g, const minigame_def& def, double score) {
    // Without this a second call would pay and post the same game again. An open introduction or
    // pause does not stop it.
    if (g.exists<minigame_gameover>()) return;
    // A game that ends while paused (its "End") has closed the pause first.
    const auto& v = g.view();
    auto& e = g.create<minigame_gameover>(v.x + v.w / 2, g.room_height() / 2);
    e.def = &def;
    e.open(score);
}

namespace {
void stop_menu_music(game& g) {
    const int music = g.sound("mus_menu");
    if (music >= 0 && g.sounds().playing(music)) g.sounds().stop(music);
}
}  // namespace

void leave_minigame(game& g) {
    stop_menu_music(g);
    g.goto_room(g.rooms.menu);
}

void restart_minigame(game& g, const minigame_def& def) {
    stop_menu_music(g);
    g.goto_room(g.find_room(def.room));
}

double minigame_coins(double score, double factor) {
    return engine::round_even(score * factor);
}

double count_up_step(double& pending, double& balance) {
    double moved = 0;
    auto move = [&](double n) {
        // Never takes more than is waiting, so pending cannot fall below zero.
        n = std::min(n, pending);
        pending -= n;
        balance += n;
        moved += n;
    };
    // From 32, this moves 2 and leaves 30, so the next line moves 1 more in the same frame and
    // leaves 29; after that it is 1 a frame.
    if (engine::gt(pending, 30)) move(2);
    if (engine::le(pending, 30) && engine::gt(pending, 0)) move(1);
    return moved;
}

void post_minigame_score(game& g, int room, double score) {
    const int game = minigame_in_room(g, room);
    const auto& svc = g.services();
    if (game < 0 || !svc.games || !svc.games->available()) return;
    const leaderboard_ids& ids = minigame_table()[static_cast<std::size_t>(game)].board;
    // Stays null on platforms other than Android and iOS, and then nothing is posted.
    const char* board = nullptr;
    if (g.cfg.platform == platform::platform_class::android) board = ids.android;
    if (g.cfg.platform == platform::platform_class::ios) board = ids.ios;
    if (board) svc.games->post_score(board, score);
}

}  // namespace borvash
