#include "game/core/assets.h"

#include "art/fonts/fonts.h"
#include "art/images/effects_images.h"
#include "art/images/theme_art.h"
#include "art/images/ui_images.h"
#include "art/images/worm_images.h"
#include "art/sound/sounds.h"
#include "game/core/game.h"

namespace borvash {

void register_images(game& g) {
    auto& bank = g.images();
    art::add_world_images(bank);
    art::add_worm_images(bank);
    art::add_effect_images(bank);
    art::add_ui_images(bank);
}

asset_report load_assets(game& g, bool rasterise) {
    asset_report r;
    register_images(g);
    if (rasterise) g.images().load_into(g.gfx());
    r.images = static_cast<int>(g.images().size());
    for (const auto& im : g.images().all())
        r.frames += im.frames;

    const std::string regular = art::find_font_file(false);
    const std::string bold = art::find_font_file(true);
    r.fonts_found = !regular.empty() || !bold.empty();
    for (const auto& f : art::font_table()) {
        const std::string& file =
            f.bold && !bold.empty() ? bold : (regular.empty() ? bold : regular);
        if (file.empty()) continue;
        if (g.draw().add_font(std::string(f.name), file, f.size) >= 0) ++r.fonts;
    }

    for (auto& s : art::make_sounds()) {
        g.sounds().add(s.name, s.pcm, s.loop);
        ++r.sounds;
    }
    return r;
}

}  // namespace borvash
