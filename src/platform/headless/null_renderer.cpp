/*
 * Hands out handles and font metrics by arithmetic, with no file or image opened. Textures are
 * numbered from a running counter, fonts index their stored sizes, and surfaces are ids in a set.
 * The target is 0 or an id in that set, a rule that targeting, freeing and losing surfaces all
 * keep.
 */
#include "platform/headless/null_renderer.h"

namespace platform::headless {

void null_renderer::begin_frame(rgb) {
    target_ = 0;
}

std::vector<int> null_renderer::load_vector_images(const std::vector<vector_image>& images) {
    std::vector<int> handles;
    handles.reserve(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        handles.push_back(next_texture_++);
    return handles;
}

int null_renderer::load_font(const std::string&, double size) {
    font_sizes_.push_back(size);
    return static_cast<int>(font_sizes_.size() - 1);
}

double null_renderer::text_width(int font, std::string_view line) {
    if (font < 0 || static_cast<std::size_t>(font) >= font_sizes_.size()) return 0;
    // Counts code points, not bytes, so accented text measures like the real fonts.
    std::size_t chars = 0;
    for (char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    // At size 20, "né" is three bytes but two characters: 0.5 * 20 * 2 = 20.
    return 0.5 * font_sizes_[static_cast<std::size_t>(font)] * static_cast<double>(chars);
}

double null_renderer::line_height(int font) {
    if (font < 0 || static_cast<std::size_t>(font) >= font_sizes_.size()) return 0;
    return 1.2 * font_sizes_[static_cast<std::size_t>(font)];
}

int null_renderer::surface_create(double w, double h) {
    // Negated so that NaN is refused too.
    if (!(w > 0) || !(h > 0)) return -1;
    const int id = next_surface_++;
    surfaces_.insert(id);
    return id;
}

void null_renderer::surface_free(int s) {
    if (target_ == s) target_ = 0;
    surfaces_.erase(s);
}

void null_renderer::surface_set_target(int s) {
    if (surfaces_.count(s)) target_ = s;
}

void null_renderer::device_lost() {
    surfaces_.clear();
    target_ = 0;
}

}  // namespace platform::headless
