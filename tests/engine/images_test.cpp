// The image bank: groups made when first needed, and made again at another density.
#include "engine/images.h"

#include "engine/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_renderer.h"

namespace {

// Remembers the pixel boxes it was asked to make, and when it forgot them all.
struct sizing_renderer : recording_renderer {
    // Makings and frees share one list, so a test can check their order as well as their number.
    std::vector<std::string> made;
    // Never goes back, not even after a free, so a handle from a later making is always higher
    // than those before it.
    int next = 0;
    // Hands back one handle for each picture asked for, in the same order.
    std::vector<int> load_vector_images(const std::vector<platform::vector_image>& v) override {
        std::vector<int> out;
        for (const auto& im : v) {
            made.push_back(std::to_string(im.pixel_width) + "x" + std::to_string(im.pixel_height));
            out.push_back(next++);
        }
        return out;
    }
    void free_images() override { made.push_back("free"); }
    // Keeps only how many handles were given up, not which.
    void free_images(const std::vector<int>& handles) override {
        made.push_back("free " + std::to_string(handles.size()));
    }
};

// The drawing function gives the same text for every frame, since the recorder looks only at
// sizes. The frame count decides how many boxes are asked for.
engine::image picture(const char* name, const char* group, double w, double h, int frames = 1) {
    engine::image im;
    im.name = name;
    im.group = group;
    im.width = w;
    im.height = h;
    im.frames = frames;
    im.svg = [](int) { return std::string("<svg/>"); };
    return im;
}

TEST(images, remade_at_another_density_only_the_groups_made_so_far) {
    sizing_renderer r;
    engine::image_bank bank;
    bank.add(picture("spr_button", "", 40, 20, 2));
    auto sky = picture("spr_sky", "", 100, 50);
    sky.pixel_scale = 1;  // soft: never more than one pixel a unit
    bank.add(sky);
    bank.add(picture("spr_theme", "desert", 10, 10));
    bank.add(picture("spr_page", "tutorial", 30, 30));
    bank.bind(&r, 1.5);
    bank.load_group("");
    bank.load_group("desert");
    // At 1.5 pixels a unit, 40x20 becomes 60x30, once for each of the button's two frames. The sky
    // is held at 1 and stays 100x50, and 10x10 becomes 15x15. The tutorial page was not loaded, so
    // it is absent.
    EXPECT_EQ(r.made, (std::vector<std::string>{"60x30", "60x30", "100x50", "15x15"}));
    r.made.clear();

    // Everything is freed first, then the two loaded groups are made again at 3. The sky's own
    // limit still holds, so its size does not change.
    bank.remake(3);
    EXPECT_DOUBLE_EQ(bank.pixel_scale(), 3);
    EXPECT_EQ(r.made, (std::vector<std::string>{"free", "120x60", "120x60", "100x50", "30x30"}));
    EXPECT_TRUE(bank[bank.find("spr_page")].textures.empty()) << "not opened yet: not made";
    for (const char* name : {"spr_button", "spr_sky", "spr_theme"}) {
        const auto& t = bank[bank.find(name)].textures;
        ASSERT_FALSE(t.empty()) << name;
        // The first making used up handles 0 to 3, so 4 or more can only come from the remake.
        EXPECT_GE(t[0], 4) << name << " holds a handle of the new making";
    }
    // A group opened later is made at the new density too.
    r.made.clear();
    bank.load_group("tutorial");
    EXPECT_EQ(r.made, (std::vector<std::string>{"90x90"}));
}

TEST(images, a_picture_drawn_before_its_group_was_made_makes_it) {
    sizing_renderer r;
    engine::image_bank bank;
    const int page = bank.add(picture("spr_page", "tutorial", 30, 30));
    bank.add(picture("spr_other", "results", 10, 10));
    engine::painter p(&r, &bank);
    p.sprite(page, 0, 5, 5);  // nothing bound yet: nothing made, nothing drawn
    EXPECT_TRUE(r.made.empty());
    bank.bind(&r, 1);
    // Drawing makes the page's own group and leaves the results group alone. The handle is 0
    // because the unbound call above made nothing.
    p.sprite(page, 0, 5, 5);
    EXPECT_EQ(r.made, (std::vector<std::string>{"30x30"}));
    EXPECT_EQ(r.log.back(), "tex 0 5,5");
    EXPECT_TRUE(bank[bank.find("spr_other")].textures.empty());
}

TEST(images, a_room_change_lets_go_of_all_but_the_shared_pictures_and_they_come_back_drawn) {
    sizing_renderer r;
    engine::image_bank bank;
    const int button = bank.add(picture("spr_button", "", 40, 20, 2));
    const int page = bank.add(picture("spr_page", "tutorial", 30, 30, 3));
    bank.bind(&r, 1);
    bank.load_group("");
    bank.load_group("tutorial");
    r.made.clear();
    bank.let_go_of_groups();
    // The page's three frames are given up in one call, while the button in the unnamed group
    // keeps its handles.
    EXPECT_EQ(r.made, (std::vector<std::string>{"free 3"}));
    EXPECT_FALSE(bank[button].textures.empty());
    EXPECT_TRUE(bank[page].textures.empty());
    // Drawn again, made again; a remake no longer makes what was let go.
    engine::painter p(&r, &bank);
    p.sprite(page, 1, 0, 0);
    EXPECT_EQ(r.made.back(), "30x30");
    // Let go once more, so that the remake below finds only the unnamed group made: two button
    // frames, 40x20 doubled to 80x40.
    bank.let_go_of_groups();
    r.made.clear();
    bank.remake(2);
    EXPECT_EQ(r.made, (std::vector<std::string>{"free", "80x40", "80x40"}));
}

TEST(images, pictures_made_alone_go_with_the_room_and_a_lent_picture_outlives_its_group) {
    sizing_renderer r;
    engine::image_bank bank;
    const int own = bank.add(picture("spr_tree_alien", "alien", 20, 20));
    const int borrowed = bank.add(picture("spr_car_basic", "basic", 30, 10, 2));
    const int rest = bank.add(picture("spr_tank_basic", "basic", 40, 40));
    const int twin = bank.add(picture("spr_menu_tree_alien", "menu_alien", 20, 20));
    bank.bind(&r, 1);
    bank.load_group("alien");
    bank.load_pictures({own, borrowed, -1, 99});  // what a theme wears: only the one missing
    EXPECT_EQ(r.made, (std::vector<std::string>{"20x20", "30x10", "30x10"}));
    EXPECT_TRUE(bank[rest].textures.empty()) << "the lender's group stays unmade";
    bank.at(twin).textures = bank[own].textures;  // a menu twin borrowing the run's picture
    bank.load_group("menu_alien");
    r.made.clear();
    // Letting the run's group go keeps what the twin still shows.
    bank.let_go_of_group("alien");
    EXPECT_EQ(r.made, (std::vector<std::string>{"free 0"}));
    EXPECT_TRUE(bank[own].textures.empty());
    EXPECT_FALSE(bank[twin].textures.empty());
    EXPECT_FALSE(bank[borrowed].textures.empty());
    // The room change takes the twin and what was made alone.
    r.made.clear();
    bank.let_go_of_groups();
    EXPECT_EQ(r.made, (std::vector<std::string>{"free 1", "free 2"}));
    EXPECT_TRUE(bank[twin].textures.empty());
    EXPECT_TRUE(bank[borrowed].textures.empty());
    // A remake makes only what is still held, the loose pictures included.
    bank.load_pictures({rest});
    r.made.clear();
    bank.remake(2);
    EXPECT_EQ(r.made, (std::vector<std::string>{"free", "80x80"}));
}

}  // namespace
