/*
 * Keeps named images under stable integer handles and turns their SVG frames into textures through
 * a renderer. Loading goes by group: ensure() or a caller asks for a group, load_group() remembers
 * it, and load_into() rasterises whatever in it lacks textures. The remembered list is what
 * remake() builds again at a new scale and what let_go_of_groups() empties.
 */
#include "engine/images.h"

#include <algorithm>
#include <cmath>

#include "platform/api/render.h"

namespace engine {

int image_bank::add(image img) {
    if (img.mask.right <= img.mask.left || img.mask.bottom <= img.mask.top)
        img.mask = shape{img.mask.kind, 0, 0, img.width, img.height};
    if (img.frames < 1) img.frames = 1;
    if (auto it = by_name_.find(img.name); it != by_name_.end()) {
        // Replacing in place keeps the old handle valid for entities that already store it.
        images_[static_cast<std::size_t>(it->second)] = std::move(img);
        loaded_ = false;
        return it->second;
    }
    const int id = static_cast<int>(images_.size());
    by_name_.emplace(img.name, id);
    images_.push_back(std::move(img));
    loaded_ = false;
    return id;
}

int image_bank::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? -1 : it->second;
}

void image_bank::load_group(const std::string& group) {
    if (!renderer_) return;
    // Each group is listed once, so remake() does not visit it twice.
    if (std::find(loaded_groups_.begin(), loaded_groups_.end(), group) == loaded_groups_.end())
        loaded_groups_.push_back(group);
    load_into(*renderer_, default_scale_, [&group](const image& im) { return im.group == group; });
}

bool image_bank::ensure(int id) {
    // The id is not range checked; it must be a handle given out by add().
    image& img = images_[static_cast<std::size_t>(id)];
    if (!img.textures.empty()) return true;
    if (!renderer_ || !img.svg) return false;
    load_group(img.group);
    return !img.textures.empty();
}

void image_bank::remake(double pixel_scale) {
    if (!renderer_) return;
    renderer_->free_images();
    // load_into() skips images with a full texture list, so the lists must be cleared before the
    // groups load again.
    for (image& img : images_)
        img.textures.clear();
    // Must come before the loop, because load_group() passes this scale on.
    default_scale_ = pixel_scale;
    for (const std::string& group : std::vector<std::string>(loaded_groups_))
        load_group(group);
}

void image_bank::let_go_of_groups() {
    if (!renderer_) return;
    // Walks a copy, since the erase below changes the list and would invalidate both the iteration
    // and the group reference.
    for (const std::string& group : std::vector<std::string>(loaded_groups_)) {
        if (group.empty()) continue;
        std::vector<int> handles;
        for (image& img : images_)
            if (img.group == group) {
                handles.insert(handles.end(), img.textures.begin(), img.textures.end());
                img.textures.clear();
            }
        renderer_->free_images(handles);
        std::erase(loaded_groups_, group);
    }
}

void image_bank::load_into(platform::renderer& r, double pixel_scale,
                           const std::function<bool(const image&)>& which) {
    std::vector<platform::vector_image> todo;
    std::vector<std::pair<int, int>> owner;  // image, frame
    for (std::size_t i = 0; i < images_.size(); ++i) {
        image& img = images_[i];
        if (!img.svg || static_cast<int>(img.textures.size()) == img.frames) continue;
        if (which && !which(img)) continue;
        // Placeholders give every frame a slot, so the handles can be written by index once the
        // whole batch returns.
        img.textures.assign(static_cast<std::size_t>(img.frames), -1);
        // An image's own scale may only ask for fewer pixels than the bank's.
        const double scale =
            img.pixel_scale > 0 ? std::min(img.pixel_scale, pixel_scale) : pixel_scale;
        // With a bank scale of 2, a 100-unit image becomes 200 pixels wide, or 100 if its own
        // scale is 1. At least one pixel remains for very small images.
        const int pw = std::max(1, static_cast<int>(std::lround(img.width * scale)));
        const int ph = std::max(1, static_cast<int>(std::lround(img.height * scale)));
        for (int f = 0; f < img.frames; ++f) {
            todo.push_back({img.svg(f), pw, ph});
            owner.emplace_back(static_cast<int>(i), f);
        }
    }
    if (todo.empty()) return;
    const std::vector<int> handles = r.load_vector_images(todo);
    for (std::size_t k = 0; k < handles.size() && k < owner.size(); ++k)
        images_[static_cast<std::size_t>(owner[k].first)]
            .textures[static_cast<std::size_t>(owner[k].second)] = handles[k];
    loaded_ = true;
}

}  // namespace engine
