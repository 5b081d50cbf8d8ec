/*
 * Gives the menu its own names for landscape pictures the bank already holds and draws one new
 * picture per theme, a deep earth strip. add_menu_landscape must run after the run's pictures are
 * in the bank, because it looks each one up by name and silently skips those it can't find.
 * menu_image_name builds names by the same route, theme_image_name and then menu_name_of, so
 * lookups match what was registered.
 */
#include "art/images/menu_landscape.h"

#include <array>

#include "art/images/theme_art.h"
#include "art/images/world_draw.h"
#include "art/palette.h"

namespace art {

namespace {

// The run's role each menu role borrows its drawing from.
constexpr std::array<std::string_view, 9> world_roles = {
    "background0", "bodensprite", "parallexback", "parallexfront", "person1sprite",
    "animal",      "bird1sprite", "dekosprite",   "skeletonsprite"};

std::string menu_name_of(const std::string& world_name) {
    // "spr_person1sprite_basic" -> "spr_menu_person1sprite_basic"
    return std::string(menu_prefix) + world_name.substr(4);
}

// Earth below the reach of the run's ground strip: darker with depth, old stones and roots.
std::string deep_earth(int theme) {
    const theme_palette& p = palettes[static_cast<std::size_t>(theme)];
    constexpr double w = 800, h = 360;
    svg s(w, h);
    s.rect(0, 0, w, h,
           world::paint(s.linear(0, 0, 0, h, {{0, p.earth_deep}, {1, p.earth_deep.shade(0.55)}})));
    // The seed depends on the theme alone, 5 for theme 0 and 18 for theme 1, so each theme has its
    // own fixed scatter.
    world::dice d(static_cast<unsigned>(theme) * 13 + 5);
    for (int i = 0; i < 5; ++i) {
        const double base = 60 + i * 70;
        const std::vector<world::wave> seam = {{6, 2.0 + i % 2, i * 1.7}, {2, 7, i * 0.9}};
        s.path(world::ridge(w, base, seam, base + 2.5, 10),
               with_opacity(fill(p.earth_deep.shade(1.4)), 0.25));
    }
    for (int i = 0; i < 160; ++i)
        s.circle(d.range(0, w), d.range(4, h - 4), d.range(0.8, 2),
                 with_opacity(fill(p.earth.shade(0.9)), 0.35));
    for (int i = 0; i < 26; ++i) {
        const double x = d.range(0, w), y = d.range(20, h - 20), r = d.range(6, 16);
        const double squash = d.range(0.55, 0.8);
        // Both ellipses must use the wx handed in here, not x, or body and light patch would come
        // apart.
        world::wrapped(x, r + 2, w, [&](double wx) {
            s.ellipse(wx, y, r, r * squash, fill_ink(p.stone_dark, world::thin));
            s.ellipse(wx - r * 0.25, y - r * squash * 0.3, r * 0.45, r * squash * 0.3,
                      with_opacity(fill(p.stone), 0.8));
        });
    }
    return s.str();
}

}  // namespace

std::string menu_image_name(menu_role role, int theme, bool destruction) {
    // The role is used as an index, so world_roles must keep the order of menu_role. Destruction
    // is passed on for the two hill roles only.
    const std::string world = theme_image_name(
        world_roles[static_cast<std::size_t>(role)], theme,
        destruction && (role == menu_role::paralback || role == menu_role::paralfront));
    return world.empty() ? std::string() : menu_name_of(world);
}

std::string menu_deep_name(int theme) {
    return std::string(menu_prefix) + "deep_" +
           std::string(theme_names[static_cast<std::size_t>(theme)]);
}

void add_menu_landscape(engine::image_bank& bank) {
    for (int t = 0; t < theme_count; ++t) {
        for (std::size_t r = 0; r < world_roles.size(); ++r) {
            for (bool ruined : {false, true}) {
                const std::string world = theme_image_name(world_roles[r], t, ruined);
                if (world.empty()) continue;
                const std::string name = menu_name_of(world);
                // Different themes or ruin states may resolve to one world name; the first
                // registers it and later ones stop here.
                if (bank.has(name)) continue;
                const int src = bank.find(world);
                if (src < 0) continue;
                // A copy, so the renaming and clearing below leave the run's entry as it was.
                engine::image copy = bank[src];
                copy.name = name;
                copy.textures.clear();
                copy.group.clear();
                bank.add(std::move(copy));
            }
        }
        world::add_image(bank, menu_deep_name(t), 1, 800, 360, 0, 0, world::box(0, 0, 800, 360),
                         [t](int) { return deep_earth(t); });
        // Soft and far down: fewer pixels do.
        bank.at(bank.find(menu_deep_name(t))).pixel_scale = 1;
    }
}

}  // namespace art
