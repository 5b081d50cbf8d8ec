/*
 * Stores images by handle, which is their index in images_, and has the renderer make their
 * textures when asked. Loading goes through load_into, which batches the missing pictures into one
 * renderer call. Whole groups asked for are remembered in loaded_groups_ and single pictures in
 * loose_, so remake can repeat both at a new scale. An empty textures list means an image is not
 * made. Without a renderer, loading and freeing do nothing.
 */
#include "engine/images.h"

#include <algorithm>
#include <cmath>

#include "platform/api/render.h"

namespace engine {

int image_bank::add(image img) {
    // An empty or inverted mask becomes the whole image.
    if (img.mask.right <= img.mask.left || img.mask.bottom <= img.mask.top)
        img.mask = shape{img.mask.kind, 0, 0, img.width, img.height};
    if (img.frames < 1) img.frames = 1;
    // A known name is overwritten in its slot, so handles already given out now lead to the new
    // image.
    if (auto it = by_name_.find(img.name); it != by_name_.end()) {
        images_[static_cast<std::size_t>(it->second)] = std::move(img);
        loaded_ = false;
        return it->second;
    }
    const int id = static_cast<int>(images_.size());
    // The name is copied into the map before the image is moved from.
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
    // Recorded once, even if the group has nothing to make, so that remake will ask for it again.
    if (std::find(loaded_groups_.begin(), loaded_groups_.end(), group) == loaded_groups_.end())
        loaded_groups_.push_back(group);
    load_into(*renderer_, default_scale_, [&group](const image& im) { return im.group == group; });
}

// Makes an image on first need by loading its whole group, so its neighbours come in the same
// batch. The id must be valid, as it is not checked.
bool image_bank::ensure(int id) {
    image& img = images_[static_cast<std::size_t>(id)];
    if (!img.textures.empty()) return true;
    if (!renderer_ || !img.svg) return false;
    load_group(img.group);
    return !img.textures.empty();
}

void image_bank::remake(double pixel_scale) {
    if (!renderer_) return;
    renderer_->free_images();
    // load_into skips images whose textures are complete, so the old handles must be cleared
    // before the groups are loaded again.
    for (image& img : images_)
        img.textures.clear();
    default_scale_ = pixel_scale;
    for (const std::string& group : std::vector<std::string>(loaded_groups_))
        load_group(group);
    // Passes a copy because load_pictures may append to loose_ while reading its ids.
    load_pictures(std::vector<int>(loose_));
}

void image_bank::let_go_of_groups() {
    // Walks a copy, since let_go_of_group erases from loaded_groups_.
    for (const std::string& group : std::vector<std::string>(loaded_groups_))
        let_go_of_group(group);
    // What remains are pictures loaded singly. Those belonging to a group go too, while those
    // without one stay made.
    std::vector<int> going;
    for (const int id : loose_)
        if (!images_[static_cast<std::size_t>(id)].group.empty()) going.push_back(id);
    free_pictures(going);
    std::erase_if(loose_, [this](int id) { return images_[static_cast<std::size_t>(id)].textures.empty(); });
}

// Makes just the given pictures. Ids out of range, already made or without an svg are skipped, and
// duplicates fall on the same mark.
void image_bank::load_pictures(const std::vector<int>& ids) {
    if (!renderer_) return;
    std::vector<char> wanted(images_.size(), 0);
    bool any = false;
    for (const int id : ids)
        if (id >= 0 && static_cast<std::size_t>(id) < images_.size() &&
            images_[static_cast<std::size_t>(id)].textures.empty() &&
            images_[static_cast<std::size_t>(id)].svg) {
            wanted[static_cast<std::size_t>(id)] = 1;
            any = true;
        }
    if (!any) return;
    load_into(*renderer_, default_scale_, [this, &wanted](const image& im) {
        // Recovers the index from the address, which works only because load_into passes elements
        // of images_ itself, not copies.
        return wanted[static_cast<std::size_t>(&im - images_.data())] != 0;
    });
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] && std::find(loose_.begin(), loose_.end(), static_cast<int>(i)) == loose_.end())
            loose_.push_back(static_cast<int>(i));
}

// Clears the given images but frees only handles that no staying image holds. If images 3 and 7
// share handle 12 and only 3 goes, 12 survives for 7. The ids must be in range.
void image_bank::free_pictures(const std::vector<int>& going) {
    if (!renderer_ || going.empty()) return;
    std::vector<char> leaving(images_.size(), 0);
    for (const int id : going)
        leaving[static_cast<std::size_t>(id)] = 1;
    std::vector<int> kept;  // handles an image that stays holds (twins lend their pictures)
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (!leaving[i]) kept.insert(kept.end(), images_[i].textures.begin(), images_[i].textures.end());
    // The binary search below needs sorted handles.
    std::sort(kept.begin(), kept.end());
    std::vector<int> handles;
    for (const int id : going) {
        image& img = images_[static_cast<std::size_t>(id)];
        for (const int t : img.textures)
            if (!std::binary_search(kept.begin(), kept.end(), t)) handles.push_back(t);
        img.textures.clear();
    }
    renderer_->free_images(handles);
}

// Tells whether the group was asked for and not let go since, not whether its textures exist.
bool image_bank::group_made(const std::string& group) const {
    return std::find(loaded_groups_.begin(), loaded_groups_.end(), group) != loaded_groups_.end();
}

void image_bank::let_go_of_group(const std::string& group) {
    // The empty name stands for images without a group, which are not let go this way.
    if (!renderer_ || group.empty()) return;
    std::vector<int> going;
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i].group == group && !images_[i].textures.empty())
            going.push_back(static_cast<int>(i));
    free_pictures(going);
    std::erase(loaded_groups_, group);
    // Pictures of this group loaded singly have just lost their textures, so they are forgotten
    // too and remake will not bring them back.
    std::erase_if(loose_, [this](int id) { return images_[static_cast<std::size_t>(id)].textures.empty(); });
}

void image_bank::load_into(platform::renderer& r, double pixel_scale,
                           const std::function<bool(const image&)>& which) {
    std::vector<platform::vector_image> todo;
    std::vector<std::pair<int, int>> owner;  // image, frame
    for (std::size_t i = 0; i < images_.size(); ++i) {
        image& img = images_[i];
        if (!img.svg || static_cast<int>(img.textures.size()) == img.frames) continue;
        if (which && !which(img)) continue;
        // Every frame gets a slot first; -1 stays where the renderer returns no handle.
        img.textures.assign(static_cast<std::size_t>(img.frames), -1);
        // An image's own scale may only ask for fewer pixels than the bank's.
        const double scale =
            img.pixel_scale > 0 ? std::min(img.pixel_scale, pixel_scale) : pixel_scale;
        // With a bank scale of 2, a width of 100 gives 150 pixels if the image asks for 1.5, but
        // 200 if it asks for 3. Sizes that round to 0 become 1.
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
