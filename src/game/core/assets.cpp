#include "game/core/assets.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>
#include <utility>

#include "art/fonts/fonts.h"
#include "art/images/effects_images.h"
#include "art/images/menu_landscape.h"
#include "art/images/menu_ui.h"
#include "art/images/minigame_shell_images.h"
#include "art/images/screens_images.h"
#include "art/images/shop_images.h"
#include "art/images/theme_art.h"
#include "art/images/tutorial_images.h"
#include "art/images/ui_images.h"
#include "art/images/worm_images.h"
#include "art/palette.h"
#include "art/sound/synthesis.h"
#include "game/core/game.h"
#include "game/core/minigame_registry.h"

namespace borvash {

namespace {

bool ends_with(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A theme's pictures are only needed while it is worn, so they are made on first use. The far
// sky layers are soft gradients and clouds: they need fewer pixels than the sharp-edged art.
void sort_into_groups(engine::image_bank& bank) {
    for (std::size_t i = 0; i < bank.size(); ++i) {
        engine::image& im = bank.at(static_cast<int>(i));
        // The menu's landscape pictures form a small group per theme of their own.
        const bool menu = im.name.rfind(art::menu_prefix, 0) == 0;
        const std::string own = menu ? "spr_" + im.name.substr(art::menu_prefix.size()) : im.name;
        for (std::string_view theme : art::theme_names)
            if (ends_with(im.name, "_" + std::string(theme)))
                im.group = (menu ? "menu_" : "") + std::string(theme);
        if (own.rfind("spr_background", 0) == 0) im.pixel_scale = 1;
        if (own.rfind("spr_parallex", 0) == 0) im.pixel_scale = 1.5;
    }
}

}  // namespace

// What the output shows, in half steps: sharp at any window size where a GPU draws (never
// under 2, up to 4), and where the CPU draws every pixel no more than it shows (at most 2,
// so most pictures are copied unscaled and a huge window does not cost a huge atlas).
double picture_density(game& g) {
    constexpr double sharp = 2.0, sharpest = 4.0;
    platform::renderer& r = g.gfx();
    const double k =
        std::min(r.output_width() / g.screen_width(), r.output_height() / g.screen_height());
    const double needed = std::ceil(k * 2 - 1e-6) / 2;
    if (!r.software()) return std::clamp(needed, sharp, sharpest);
    return std::clamp(needed, 1.0, sharp);
}

bool refresh_picture_density(game& g) {
    engine::image_bank& bank = g.images();
    if (!bank.loaded()) return false;
    const double d = picture_density(g);
    if (d == bank.pixel_scale()) return false;
    bank.remake(d);
    return true;
}

namespace {

// Pictures of a screen the player may never open this time are made when it opens.
void add_in_group(engine::image_bank& bank, const char* group, void (*add)(engine::image_bank&)) {
    const std::size_t first = bank.size();
    add(bank);
    for (std::size_t i = first; i < bank.size(); ++i)
        bank.at(static_cast<int>(i)).group = group;
}

}  // namespace

void register_images(game& g) {
    auto& bank = g.images();
    art::add_world_images(bank);
    art::add_worm_images(bank);
    art::add_effect_images(bank);
    art::add_ui_images(bank);
    add_in_group(bank, image_groups::tutorial, art::add_tutorial_images);
    add_in_group(bank, image_groups::results, art::add_screens_images);
    // Pictures some screens show without the rest of their table: the menu's profile page the
    // level bar (the newspaper pages wait for the results), a box's show and the day's bonus
    // their confetti, and a phone's run (or one steered by the stick) the on-screen keys.
    constexpr std::pair<const char*, const char*> own_groups[] = {
        {"spr_level_bar", image_groups::level_bar},
        {"spr_confetti_big", image_groups::confetti},
        {"spr_key_left", image_groups::touch_keys},
        {"spr_key_right", image_groups::touch_keys},
        {"spr_key_accelerate", image_groups::touch_keys},
        {"spr_key_shoot", image_groups::touch_keys},
        {"spr_analog_pad", image_groups::touch_keys},
        {"spr_analog_knob", image_groups::touch_keys},
    };
    for (const auto& [name, group] : own_groups)
        if (const int i = bank.find(name); i >= 0) bank.at(i).group = group;
    add_in_group(bank, image_groups::menu, art::add_menu_ui_images);
    add_in_group(bank, image_groups::menu_popups, art::add_menu_popup_images);
    add_in_group(bank, image_groups::shop, art::add_shop_images);
    add_in_group(bank, image_groups::minigame, art::add_minigame_shell_images);
    for (const minigame_entry& m : minigame_table())
        add_in_group(bank, m.room, m.add_images);
    art::add_menu_landscape(bank);  // borrows the world's drawings, so after them
    sort_into_groups(bank);
}

namespace {

// The menu's landscape pictures are the run's drawings under a second name: whichever of the
// two is made first lends its pictures to the other instead of drawing them again.
void borrow_twins(engine::image_bank& bank, const std::string& group) {
    const std::string_view menu = art::menu_prefix;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        engine::image& im = bank.at(static_cast<int>(i));
        if (im.group != group || !im.textures.empty()) continue;
        const bool is_menu = im.name.rfind(menu, 0) == 0;
        const std::string twin =
            is_menu ? "spr_" + im.name.substr(menu.size()) : std::string(menu) + im.name.substr(4);
        const int t = bank.find(twin);
        if (t < 0 || t == static_cast<int>(i)) continue;
        const engine::image& other = bank[t];
        if (other.frames == im.frames && !other.textures.empty()) im.textures = other.textures;
    }
}

}  // namespace

void ensure_theme_images(game& g, int theme) {
    if (theme < 0 || theme >= art::theme_count) return;
    const std::string group(art::theme_names[static_cast<std::size_t>(theme)]);
    borrow_twins(g.images(), group);
    g.images().load_group(group);
}

std::string menu_images_group(int theme) {
    return "menu_" + std::string(art::theme_names[static_cast<std::size_t>(theme)]);
}

void ensure_menu_images(game& g, int theme) {
    if (theme < 0 || theme >= art::theme_count) return;
    ensure_images(g, image_groups::menu);
    // What a theme borrows of Basic's is made with the pictures it wears (design_menu).
    const std::string group = menu_images_group(theme);
    borrow_twins(g.images(), group);
    g.images().load_group(group);
}

void ensure_images(game& g, const char* group) {
    g.images().load_group(group);
}

asset_report load_assets(game& g, bool rasterise, const std::vector<std::string>& font_folders,
                         const std::function<void(double)>& progress) {
    asset_report r;
    // Sounds are pure arithmetic: they are made while the pictures load, where a second
    // thread can be had (one core, or a browser page without threads, makes them after).
    const auto policy =
        std::thread::hardware_concurrency() == 1 ? std::launch::deferred : std::launch::async;
    auto sounds = std::async(policy, art::make_sounds);
    const auto done = [&](double part) {
        if (progress) progress(part);
    };
    register_images(g);
    if (rasterise) {
        g.images().bind(&g.gfx(), picture_density(g));
        // A theme's pictures wait for the first run that wears it (the title shows none).
        g.images().load_group("");
        done(0.8);
    }
    r.images = static_cast<int>(g.images().size());
    for (const auto& im : g.images().all())
        r.frames += im.frames;

    // A file that will not open (a broken download, the wrong format) leaves the next one.
    std::vector<std::string> broken;
    for (const auto& f : art::font_table())
        for (const std::string& file : art::font_candidates(f.bold, font_folders)) {
            if (std::find(broken.begin(), broken.end(), file) != broken.end()) continue;
            if (g.draw().add_font(std::string(f.name), file, f.size) >= 0) {
                ++r.fonts;
                r.fonts_found = true;
                break;
            }
            broken.push_back(file);
        }

    for (auto& s : sounds.get()) {
        g.sounds().add(s.name, s.pcm, s.loop);
        ++r.sounds;
    }
    return r;
}

}  // namespace borvash
