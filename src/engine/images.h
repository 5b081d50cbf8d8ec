#pragma once
// Named images with frames, an origin and a collision shape. Pictures come as SVG text per
// frame and are turned into textures by the renderer; logic tests never rasterise.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class renderer;
}

namespace engine {

enum class shape_kind { box, ellipse };

// In the image's own units, measured from its top-left corner (not from the origin).
struct shape {
    shape_kind kind = shape_kind::box;
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct image {
    std::string name;
    int frames = 1;
    double width = 0, height = 0;       // logical units
    double origin_x = 0, origin_y = 0;  // from the top-left corner
    shape mask;                         // defaults to the whole box when left empty
    // SVG document of one frame; its viewBox is "0 0 width height" in logical units.
    std::function<std::string(int frame)> svg;
    std::vector<int> textures;  // one per frame once loaded into a renderer
    // Pictures of one group are rasterised together, when first needed ("" : at start-up).
    std::string group;
    double pixel_scale = 0;  // pixels per unit, at most the bank's; 0 takes the bank's
};

class image_bank {
  public:
    // Adds or replaces the image of that name; returns its handle.
    int add(image img);
    int find(std::string_view name) const;  // -1 when unknown
    bool has(std::string_view name) const { return find(name) >= 0; }
    const image& operator[](int id) const { return images_[static_cast<std::size_t>(id)]; }
    image& at(int id) { return images_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return images_.size(); }
    const std::vector<image>& all() const { return images_; }

    // Rasterises the images not loaded yet at pixel_scale pixels per unit (2: sharp on large
    // windows), all of them or those `which` picks.
    void load_into(platform::renderer& r, double pixel_scale = 2.0,
                   const std::function<bool(const image&)>& which = {});
    // Rasterises one group if it is not loaded yet (no-op without a renderer set by bind).
    void load_group(const std::string& group);
    void bind(platform::renderer* r, double pixel_scale) {
        renderer_ = r;
        default_scale_ = pixel_scale;
    }
    bool loaded() const { return loaded_; }
    // Makes the image's group now if it is not made yet and a renderer is bound: a picture
    // drawn before its screen asked for it still shows. False when it has no pictures.
    bool ensure(int id);
    double pixel_scale() const { return default_scale_; }
    // Makes every group loaded so far again at another density (a window grown or shrunk
    // for good), through the renderer set by bind.
    void remake(double pixel_scale);
    // Lets every group but the shared one ("") go; they are made again when next drawn.
    void let_go_of_groups();
    // Lets one group go if it is made (never the shared one), and whatever of it was made
    // alone. A picture another group's image lends or borrows stays.
    void let_go_of_group(const std::string& group);
    bool group_made(const std::string& group) const;
    // Makes these pictures now, not their whole groups (what one theme borrows of another's),
    // as one batch; a room change lets them go with the groups.
    void load_pictures(const std::vector<int>& ids);

  private:
    std::vector<image> images_;
    std::unordered_map<std::string, int> by_name_;
    bool loaded_ = false;
    platform::renderer* renderer_ = nullptr;
    std::vector<std::string> loaded_groups_;
    std::vector<int> loose_;  // made by load_pictures, their groups not made
    // Frees the handles of `going` (their textures cleared) that no other image holds.
    void free_pictures(const std::vector<int>& going);
    double default_scale_ = 2.0;
};

}  // namespace engine
