/*
 * Shows the player's saved statistics as a panel of sub-pages on the menu's profile page.
 * build_profile_page() places the panel and two arrows, whose presses change seite; draw() turns
 * seite into a page on each frame, paints the level and its bar itself for page 0 and takes ready
 * lines from profil_lines() for the others. Nothing here changes the save.
 */
#include "game/screens/profil.h"

#include <algorithm>

#include "engine/numbers.h"
#include "game/core/minigame_registry.h"
#include "game/core/paging.h"
#include "game/core/text_outline.h"
#include "game/screens/lvlroom.h"
#include "game/screens/menu.h"
#include "game/screens/menu_pages.h"

namespace borvash {

namespace {

constexpr platform::rgb text_brown{74, 48, 30};
constexpr platform::rgb outline_ink{42, 29, 26};
constexpr double half_w = 280, half_h = 180, arrow_inset = 34;

// The statistics are held as doubles; rounding first keeps fractions out of the shown text.
std::string n(double v) {
    return engine::num_text(engine::round_even(v));
}

}  // namespace

std::string game_time_line(const globals& g) {
    return "Game time: " + n(g.saved.hour) + ":" + n(g.saved.minu) + ":" + n(g.saved.sec);
}

std::vector<std::string> profil_lines(const globals& g, int seite) {
    switch (seite) {
        case 1:
            return {"Highest Combo: " + n(g.saved.highestcombo),
                    "Highscore: " + n(g.saved.highscore), "Games played: " + n(g.saved.gamesplayed),
                    game_time_line(g), "Coins collected: " + n(g.saved.allcoinsallways)};
        case 2:
            return {"Eggs eaten: " + n(g.saved.eggseaten),
                    "Humans eaten: " + n(g.saved.humaneaten),
                    "Cars destroyed: " + n(g.saved.carseaten),
                    "Airplanes destroyed: " + n(g.saved.airplaneseaten),
                    "Satelites destroyed: " + n(g.saved.satelliteeaten),
                    "Balloons bursted: " + n(g.saved.ballonsbursted),
                    "Gems collected: " + n(g.saved.gemscollected)};
        case 3: {
            std::vector<std::string> lines;
            const auto games = minigame_table();
            // The table and saved.minigames are read with the same index, so their order must
            // match. Games without a profile line are skipped, but still count in the index.
            for (std::size_t i = 0; i < games.size(); ++i)
                if (games[i].profile_line)
                    lines.push_back(games[i].profile_line + std::string(": ") +
                                    n(g.saved.minigames[i].highscore));
            return lines;
        }
        // Sub-page 0 and any unknown number give no lines, and draw() paints page 0 without
        // asking.
        default:
            return {};
    }
}

void profil::create() {
    sprite_index = G().image("spr_panel");
    image_speed = 0;
    seite = 0;
}

void profil::page_left() {
    seite = leaf_left(seite, maxseite);
}

void profil::page_right() {
    seite = leaf_right(seite, maxseite);
}

void profil::draw() {
    game& gm = G();
    const globals& v = gv();
    auto& d = gm.draw();
    d.sprite(sprite_index, 0, x, y);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_header");
    draw_text_outline(d, x, y - half_h + 34, 2, "Profile", 1, 1, outline_ink, platform::c_white);
    d.set_colour(text_brown);
    d.set_font("font_button");
    // seite counts from 0 and the player from 1: with seite 0 and maxseite 3 this reads "1/4".
    d.text(x, y + half_h - arrow_inset, n(seite + 1) + "/" + n(maxseite + 1));
    // seite is a double, so it is rounded and held within 0 to 3 before it chooses what to draw.
    const int page = static_cast<int>(engine::clamp(engine::round_even(seite), 0, 3));
    if (page == 0) {
        d.text(x, y - 100, "Level");
        d.set_font("font_level");
        draw_text_outline(d, x, y - 40, 2, n(v.saved.lvl), 1, 1, outline_ink, platform::c_white);
        d.set_font("font_button");
        d.set_colour(text_brown);
        d.text(x, y + 22, lvl_name(v.saved.lvl));
        const int bar = gm.image("spr_level_bar");
        // A negative index means there is no bar image; the trough then takes 320 by 24, and the
        // text below still has its place.
        const double bw = bar >= 0 ? gm.images()[bar].width : 320;
        const double bh = bar >= 0 ? gm.images()[bar].height : 24;
        const double bx = x - bw / 2, by = y + 52;
        // The empty trough, then as much of the bar as the level is done.
        d.rectangle_colour(bx, by, bx + bw, by + bh, text_brown, 0.25, false);
        d.rectangle_colour(bx, by, bx + bw, by + bh, text_brown, 0.8, true);
        // Both values must be above 0, which also keeps the division from meeting a zero. The
        // share is held to 1 so that surplus xp can't run past the trough: 150 of 600 xp on a bar
        // 320 wide shows its left 80.
        if (engine::gt(v.saved.xp, 0) && engine::gt(v.saved.xpend, 0))
            d.sprite_part(bar, 0, 0, 0, bw * engine::clamp(v.saved.xp / v.saved.xpend, 0, 1), bh,
                          bx, by);
        d.set_font("font_ingame_small");
        draw_text_outline(d, x, by + bh / 2, 1, n(v.saved.xp) + "/" + n(v.saved.xpend), 1, 1,
                          outline_ink, platform::c_white);
    } else {
        d.set_halign(platform::halign::left);
        d.set_font("font_ingame");
        const auto lines = profil_lines(v, page);
        // Lines go down in steps of 29 from y - 100. The seven of sub-page 2 end at y + 74, well
        // above the page number at y + 146; a much longer list would run into it.
        double top = y - 100;
        for (const std::string& line : lines) {
            d.text(x - half_w + 60, top, line);
            top += 29;
        }
    }
    d.reset_text_state();
}

void build_profile_page(game& g, ui::screen& s) {
    const page_centre c = centre_of(g, menu_page::profile);
    auto& p = s.add<profil>(c.x, g.room_height() / 2 - 16);
    // Both arrows sit on the page number's line, 246 to either side of the panel's centre, and are
    // placed from the panel's own position, so moving the panel here moves them too.
    auto arrow = [&](const char* kind, double dx, const char* image) -> menu_button& {
        auto& b = s.add<menu_button>(p.x + dx, p.y + half_h - arrow_inset);
        b.kind = kind;
        b.look(image);
        return b;
    };
    // The arrows keep the panel's id and look it up at each press, so a press does nothing once
    // the panel is gone.
    const engine::handle pid = p.id();
    auto& left = arrow("profil_left", -half_w + arrow_inset, "spr_arrow_left");
    left.on_click = [&g, pid] {
        if (auto* q = g.find_as<profil>(pid)) q->page_left();
    };
    auto& right = arrow("profil_right", half_w - arrow_inset, "spr_arrow_right");
    right.on_click = [&g, pid] {
        if (auto* q = g.find_as<profil>(pid)) q->page_right();
    };
    // Left and Right leaf through the sub-pages; the focus rests on Back.
    s.set_paging(left, right);
    // Back has to be on the screen before this function runs; otherwise the main button is left as
    // it was.
    if (ui::button* back = s.back_button()) s.set_main(*back);
}

}  // namespace borvash
