/*
 * Shows the credits as a panel that is leafed through page by page. seite holds the current page,
 * counted from 0: the arrows change it through page_left and page_right, and draw reads it to
 * choose the text and the page number. build_credits_page puts the panel and its two arrows on the
 * menu screen and ties them together.
 */
#include "game/screens/credits.h"

#include "engine/numbers.h"
#include "game/core/paging.h"
#include "game/core/text_outline.h"
#include "game/screens/menu.h"
#include "game/screens/menu_pages.h"

namespace borvash {

namespace {

constexpr platform::rgb text_brown{74, 48, 30};
constexpr platform::rgb outline_ink{42, 29, 26};
constexpr double arrow_inset = 34;

// The page order here is the order on screen. draw limits its index to 0..5, the six entries of
// this table, so a change in their number must be carried over there.
constexpr std::array<credits_page, credits_page_count> pages = {{
    {"Programming: ", {"The Borvash team"}},
    {"Graphics: ", {"The Borvash team"}},
    {"Sounds: ",
     {"Made by the game's own synthesiser", "Played through SDL_mixer",
      "Autor: ", "The Borvash team"}},
    {"Font: ",
     {"Comic Neue (SIL Open Font License)", "DejaVu Sans (when Comic Neue is missing)",
      "Autor: ", "Craig Rozynski; OTF by Hrant Papazian"}},
    {"Extra help: ", {"SDL 2 (libsdl.org)", "SDL_image, SDL_mixer and SDL_ttf"}},
    {"Special thanks to: ",
     {"Our players", "Our testers", "The SDL developers", "The Comic Neue designers",
      "The DejaVu font makers"}},
}};

}  // namespace

const std::array<credits_page, credits_page_count>& credits_pages() {
    return pages;
}

void credits::create() {
    sprite_index = G().image("spr_tutorial_panel");
    image_speed = 0;
    seite = 0;
}

void credits::page_left() {
    seite = leaf_left(seite, maxseite);
}

void credits::page_right() {
    seite = leaf_right(seite, maxseite);
}

void credits::draw() {
    game& gm = G();
    auto& d = gm.draw();
    d.sprite(sprite_index, 0, x, y);
    d.set_halign(platform::halign::center);
    d.set_valign(platform::valign::middle);
    d.set_font("font_header");
    draw_text_outline(d, x, y - half_h + 42, 2, "CREDITS", 1, 1, outline_ink, platform::c_white);
    d.set_colour(text_brown);
    d.set_font("font_button");
    // The number sits at the same height as the arrows, since both use half_h - arrow_inset; seite
    // 0 shows as page 1.
    d.text(x, y + half_h - arrow_inset,
           engine::num_text(seite + 1) + "/" + engine::num_text(maxseite + 1));
    // seite is rounded and clamped before the cast, because a negative or too large value would
    // index outside the table.
    const auto& p = pages[static_cast<std::size_t>(engine::clamp(engine::round_even(seite), 0, 5))];
    d.set_halign(platform::halign::left);
    d.text(x - half_w + 48, y - 96, p.heading);
    d.set_font("font_ingame");
    double top = y - 56;
    for (std::string_view line : p.lines) {
        // Blank entries are skipped before top moves on, so they leave no gap; four lines stand at
        // y - 56, -26, +4 and +34.
        if (line.empty()) continue;
        d.text(x - half_w + 64, top, line);
        top += 30;
    }
    d.reset_text_state();
}

void build_credits_page(game& g, ui::screen& s) {
    const page_centre c = centre_of(g, menu_page::credits);
    auto& p = s.add<credits>(c.x, c.y - 24);
    // The click handlers keep the panel's handle and look it up on each click, so a click after
    // the panel is gone does nothing. The game is held by reference and must outlive the buttons.
    const engine::handle pid = p.id();
    auto arrow = [&](const char* kind, double dx, const char* image) -> menu_button& {
        auto& b = s.add<menu_button>(p.x + dx, p.y + credits::half_h - arrow_inset);
        b.kind = kind;
        b.look(image);
        return b;
    };
    auto& left = arrow("credits_left", -credits::half_w + arrow_inset, "spr_arrow_left");
    left.on_click = [&g, pid] {
        if (auto* q = g.find_as<credits>(pid)) q->page_left();
    };
    auto& right = arrow("credits_right", credits::half_w - arrow_inset, "spr_arrow_right");
    right.on_click = [&g, pid] {
        if (auto* q = g.find_as<credits>(pid)) q->page_right();
    };
    // Left and Right leaf through the pages; the focus rests on Back.
    s.set_paging(left, right);
    if (ui::button* back = s.back_button()) s.set_main(*back);
}

}  // namespace borvash
