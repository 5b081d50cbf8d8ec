#pragma once
// What the worn theme gives every role: the run's pictures (dressed at the start of a run), the
// menu's landscape (dressed when the menu opens) and the guns' sounds. -1 until dressed.
#include <array>
#include <cstddef>

#include "art/images/menu_landscape.h"
#include "art/images/theme_art.h"

namespace borvash {

// A role of the world's theme pictures by its name in the art's role table; a name that is no
// role does not compile.
class theme_role {
  public:
    constexpr theme_role() = default;  // none: wears nothing
    consteval theme_role(const char* name) : index_(art::theme_role_index(name)) {}
    constexpr std::size_t index() const { return index_; }
    constexpr bool none() const { return index_ >= art::theme_role_count; }

  private:
    std::size_t index_ = art::theme_role_count;
};

struct theme_pictures {
    std::array<int, art::theme_role_count> run;
    std::array<int, art::menu_role_count> menu;

    theme_pictures() {
        run.fill(-1);
        menu.fill(-1);
    }
    int operator[](theme_role r) const { return r.none() ? -1 : run[r.index()]; }
    int operator[](art::menu_role r) const { return menu[static_cast<std::size_t>(r)]; }
    int& operator[](art::menu_role r) { return menu[static_cast<std::size_t>(r)]; }
};

// The sounds the theme's guns make, and the eggs' splash.
struct theme_sounds {
    int pistol = -1, shotgun = -1, machinegun = -1, rocket = -1, egg_splash = -1;
};

}  // namespace borvash
