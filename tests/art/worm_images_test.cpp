// The worm's pictures, effects, pickups and masks: every skin the run can dress the worm in
// resolves to pictures with the frames the run shows, and every frame draws something.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "art/images/effects_images.h"
#include "art/images/screens_images.h"
#include "art/images/worm_images.h"
#include "engine/images.h"

namespace {

using surface_ptr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rasterised at the game's 2x, as RGBA bytes.
surface_ptr rasterise(const engine::image& img, int frame) {
    // SDL_RWFromConstMem keeps only a pointer into the text, so the string needs a name that
    // outlives the load below.
    const std::string text = img.svg(frame);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // The casts cut off any fraction of a pixel, so a picture 20.3 units wide is asked for at 40
    // pixels, not 41.
    SDL_Surface* raw =
        IMG_LoadSizedSVG_RW(rw, static_cast<int>(img.width * 2), static_cast<int>(img.height * 2));
    // The sized SVG loader leaves its source open, so it is closed here whether or not the load
    // worked.
    SDL_RWclose(rw);
    // A failed load comes back as a null pointer, which callers must test before reading pixels.
    // The deleter is still named because a unique_ptr with a function pointer for its deleter
    // cannot be made without one.
    if (!raw) return {nullptr, SDL_FreeSurface};
    // RGBA32 fixes the bytes in memory as red, green, blue, alpha on either endianness, and
    // pixel() relies on that. The conversion makes a second surface, so the raw one is freed
    // straight after.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {rgba, SDL_FreeSurface};
}

// Expects four bytes a pixel, as rasterise() delivers, and checks no bounds. Rows are stepped by
// pitch, since a row may be longer in memory than its pixels: with a pitch of 256, pixel 3 of row
// 2 starts at byte 2 * 256 + 3 * 4 = 524.
const Uint8* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

// Counts every pixel with any alpha at all, so a faint smoothed edge counts as much as a solid
// one.
int opaque_pixels(const SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            n += pixel(s, x, y)[3] > 0;
    return n;
}

// Compares row by row rather than in one block, because padding bytes at the end of a row are not
// part of the picture and may differ. Surfaces of different sizes are never the same.
bool same_pixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(pixel(a, 0, y), pixel(b, 0, y), static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Fixture that fills one image bank and lends it to the tests, which only read from it.
// Registering the pictures once keeps that work out of each single test.
class WormArt : public ::testing::Test {
  protected:
    // The three aliases below are separate suites to GoogleTest, so this runs once for each suite
    // name and every suite gets a bank of its own, deleted again by TearDownTestSuite.
    static void SetUpTestSuite() {
        bank_ = new engine::image_bank;
        art::add_worm_images(*bank_);
        art::add_effect_images(*bank_);
        art::add_screens_images(*bank_);  // the level pop-up's confetti lives with its screen
    }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    // Looks a picture up by name. An unknown name marks the test as failed but still has to return
    // something, as ASSERT cannot be used in a function with a result, so a static blank image
    // stands in and keeps the reference valid.
    static const engine::image& image(std::string_view name) {
        const int id = bank_->find(name);
        EXPECT_GE(id, 0) << name;
        static const engine::image none;
        return id >= 0 ? (*bank_)[id] : none;
    }
    // Static because the suite's set-up and tear-down are static and run without a test object.
    static engine::image_bank* bank_;
};
engine::image_bank* WormArt::bank_ = nullptr;

using WormSkins = WormArt;
using WormImages = WormArt;
using EffectImages = WormArt;

// Walks the skin table and holds each entry against the bank. The mix skin is left out because its
// keys are empty and so name no pictures.
TEST_F(WormSkins, EverySkinResolvesToPicturesWithTheFramesTheRunShows) {
    for (int i = 0; i < art::skin_count; ++i) {
        if (i == art::mix_skin) continue;
        const art::skin_info& s = art::skins()[static_cast<std::size_t>(i)];
        SCOPED_TRACE("skin " + std::to_string(i));
        // These stop the test at the first missing picture, before image() would hand out its
        // blank one and set off a row of misleading frame failures.
        ASSERT_TRUE(bank_->has(art::worm_image_name(s.head_key, "head")));
        ASSERT_TRUE(bank_->has(art::worm_image_name(s.body_key, "body")));
        ASSERT_TRUE(bank_->has(art::worm_image_name(s.tail_key, "tail")));
        const engine::image& head = image(art::worm_image_name(s.head_key, "head"));
        EXPECT_GE(head.frames, 2);
        EXPECT_GE(s.head_frames_closed_count, 1);
        EXPECT_GE(s.head_frames_open_count, 1);
        // A range's first frame plus its count is one past its last frame, so it may equal the
        // frame count. In a head of 2 frames, an open mouth starting at 1 with 1 frame gives 2 and
        // just fits.
        EXPECT_LE(s.head_frames_closed_first + s.head_frames_closed_count, head.frames);
        EXPECT_LE(s.head_frames_open_first + s.head_frames_open_count, head.frames);
        // An animated head must really animate: its speed moves it through a cycle.
        EXPECT_EQ(s.head_image_speed > 0, s.head_frames_closed_count > 1);
        EXPECT_GE(image(art::worm_image_name(s.body_key, "body")).frames, 3);
        EXPECT_GT(s.body_spacing, 0);
        EXPECT_GT(s.tail_spacing, 0);
        // Checked both ways: a skin flagged for legs needs the picture, and a legs picture under
        // the body's key needs the flag.
        EXPECT_EQ(s.legs, bank_->has(art::worm_image_name(s.body_key, "legs")));
        if (s.legs) {
            EXPECT_GE(image(art::worm_image_name(s.body_key, "legs")).frames, 5);
        }
    }
}

TEST_F(WormSkins, RandomSkinHasNoPicturesAndOnlySkin26IsNotSold) {
    const art::skin_info& mix = art::skins()[art::mix_skin];
    EXPECT_TRUE(mix.head_key.empty() && mix.body_key.empty() && mix.tail_key.empty());
    // The comparison also works both ways: an empty shop name at any other index fails, and so
    // does a filled one at 26.
    for (int i = 0; i < art::skin_count; ++i)
        EXPECT_EQ(art::skins()[static_cast<std::size_t>(i)].shop_name.empty(), i == 26) << i;
    // Skin 26 wears the knight's head and tail around its own armoured, legged body.
    const art::skin_info& s26 = art::skins()[26];
    EXPECT_EQ(s26.head_key, art::skins()[25].head_key);
    EXPECT_EQ(s26.tail_key, art::skins()[25].tail_key);
    EXPECT_NE(s26.body_key, art::skins()[25].body_key);
    EXPECT_TRUE(s26.legs && art::skins()[20].legs);
}

TEST_F(WormImages, MouthFramesDiffer) {
    for (int i = 0; i < art::skin_count; ++i) {
        if (i == art::mix_skin) continue;
        const art::skin_info& s = art::skins()[static_cast<std::size_t>(i)];
        const engine::image& head = image(art::worm_image_name(s.head_key, "head"));
        const int closed = s.head_frames_closed_first, open = s.head_frames_open_first;
        if (closed == open) continue;  // one cycle either way
        // Only the first frame of each range is compared, which is enough to show that opening the
        // mouth changes the picture.
        auto a = rasterise(head, closed), b = rasterise(head, open);
        ASSERT_TRUE(a && b) << head.name;
        EXPECT_FALSE(same_pixels(a.get(), b.get())) << head.name;
    }
}

TEST_F(WormImages, EveryFrameOfACycleOrVariantSetIsItsOwnPicture) {
    std::vector<std::string> names = {"spr_worm_tazer_head",    "spr_worm_lawnmower_head",
                                      "spr_worm_chainsaw_head", "spr_worm_spider_legs",
                                      "spr_worm_borvash_legs",  "spr_gem",
                                      "spr_material",           "spr_confetti",
                                      "spr_parts_car",          "spr_parts_helicopter"};
    // Bodies are gathered from the bank by the end of their name, so a newly registered body is
    // checked without being listed above.
    for (const engine::image& img : bank_->all())
        if (img.name.ends_with("_body")) names.push_back(img.name);
    for (const std::string& name : names) {
        const engine::image& img = image(name);
        // Each frame is rasterised once and kept. Sixteen frames make 120 pairs, which would take
        // 240 rasterisations if each pair drew its own.
        std::vector<surface_ptr> frames;
        for (int f = 0; f < img.frames; ++f)
            frames.push_back(rasterise(img, f));
        for (int f = 0; f < img.frames; ++f)
            for (int g = f + 1; g < img.frames; ++g)
                EXPECT_FALSE(same_pixels(frames[static_cast<std::size_t>(f)].get(),
                                         frames[static_cast<std::size_t>(g)].get()))
                    << name << " frames " << f << " and " << g;
    }
}

TEST_F(WormImages, AlienEyesLookAroundAndBlinkOverSixteenFrames) {
    const engine::image& eyes = image("spr_alien_eyes");
    ASSERT_EQ(eyes.frames, 16);
    auto first = rasterise(eyes, 0);
    // Both extremes start from frame 0, so the loop can begin at 1 and still cover all sixteen
    // frames.
    int changed = 0, least = opaque_pixels(first.get()), most = least;
    for (int f = 1; f < eyes.frames; ++f) {
        auto now = rasterise(eyes, f);
        // A true result adds one, so this counts the frames that differ from the first, out of
        // fifteen.
        changed += !same_pixels(first.get(), now.get());
        least = std::min(least, opaque_pixels(now.get()));
        most = std::max(most, opaque_pixels(now.get()));
    }
    EXPECT_GE(changed, 8);
    EXPECT_LT(least, most / 2);  // a closed blink covers far less than open eyes
}

// Both bounds are inclusive. Equal bounds ask for an exact frame count, as 5 and 5 do for the
// vehicle parts.
struct named_frames {
    const char* name;
    int min_frames, max_frames;
};

// What the game asks of each effect, pickup and mask picture.
constexpr named_frames effect_table[] = {
    {"spr_blood_extra", 3, 4},
    {"spr_confetti", 6, 16},
    {"spr_confetti_big", 4, 16},
    {"spr_flame", 1, 1},
    {"spr_flame_big", 1, 1},
    {"spr_flame_small", 1, 1},
    {"spr_smoke", 1, 1},
    {"spr_smoke_big", 1, 1},
    {"spr_smoke_small", 1, 1},
    {"spr_parts_car", 5, 5},
    {"spr_parts_policecar", 5, 5},
    {"spr_parts_armored", 5, 5},
    {"spr_parts_helicopter", 5, 5},
    {"spr_shield", 1, 1},
    {"spr_track_circle", 1, 1},
    {"spr_explosion_emitter", 1, 1},
    {"spr_gem", 3, 3},
    {"spr_material", 3, 3},
    {"spr_ballon", 1, 1},
    {"spr_mysterybox_small", 1, 1},
    {"spr_mysterybox_medium", 1, 1},
    {"spr_powerjump", 1, 1},
    {"spr_detector", 1, 1},
    {"spr_bomb3_target", 1, 1},
    {"spr_rocket", 1, 1},
    {"spr_rocket_launcher", 1, 1},
    {"spr_playerbullet", 1, 1},
    {"spr_mask_worm_small", 1, 1},
    {"spr_mask_worm1", 1, 1},
    {"spr_mask_worm2", 1, 1},
    {"spr_mask_worm3", 1, 1},
    {"spr_mask_power1", 1, 1},
    {"spr_mask_power2", 1, 1},
    {"spr_mask_power3", 1, 1},
    {"spr_mask_power4", 1, 1},
    {"spr_mask_power5", 1, 1},
    {"spr_wings", 2, 8},
    {"spr_alien_eyes", 16, 16},
    {"spr_worm_spider_legs", 5, 5},
    {"spr_worm_borvash_legs", 6, 6},
};

TEST_F(EffectImages, EveryEffectPickupAndMaskExistsWithItsFrames) {
    for (const named_frames& e : effect_table) {
        ASSERT_TRUE(bank_->has(e.name)) << e.name;
        const engine::image& img = image(e.name);
        EXPECT_GE(img.frames, e.min_frames) << e.name;
        EXPECT_LE(img.frames, e.max_frames) << e.name;
    }
}

TEST_F(EffectImages, MasksGrowWithTheirLevel) {
    // Area of the mask's bounding box, whatever its shape: from 4,4 to 20,12 it is 16 * 8 = 128.
    auto area = [&](const std::string& name) {
        const engine::shape& m = image(name).mask;
        return (m.right - m.left) * (m.bottom - m.top);
    };
    EXPECT_LT(area("spr_mask_worm_small"), area("spr_mask_worm1"));
    // Each level is compared with the next, so together with the line above this proves the whole
    // chain: small, 1, 2, 3.
    for (int i = 1; i < 3; ++i)
        EXPECT_LT(area("spr_mask_worm" + std::to_string(i)),
                  area("spr_mask_worm" + std::to_string(i + 1)));
    // Stops one short of the count because the body looks at i + 1; with five masks the last pair
    // is 4 and 5.
    for (int i = 1; i < art::power_mask_count; ++i)
        EXPECT_LT(area("spr_mask_power" + std::to_string(i)),
                  area("spr_mask_power" + std::to_string(i + 1)));
    // The smallest landing still reaches past the head's own shape.
    EXPECT_GT(area("spr_mask_power1"), area("spr_mask_worm_small"));
}

TEST_F(EffectImages, TintedParticlesAreDrawnLight) {
    // The game multiplies these by a fire or smoke colour: dark pixels would stay dark.
    for (const char* name : {"spr_flame", "spr_flame_big", "spr_flame_small", "spr_smoke",
                             "spr_smoke_big", "spr_smoke_small", "spr_confetti_big"}) {
        auto s = rasterise(image(name), 0);
        ASSERT_TRUE(s) << name;
        // Brightness is averaged with alpha as the weight, so clear pixels count for nothing. A
        // solid pixel of grey 240 beside a black one of alpha 51 gives 255 * 240 / 306 = 200,
        // which passes.
        double weight = 0, light = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const Uint8* p = pixel(s.get(), x, y);
                weight += p[3];
                light += p[3] * (p[0] + p[1] + p[2]) / 3.0;
            }
        // Has to stop the test here, since an entirely clear picture would make the next line
        // divide by zero.
        ASSERT_GT(weight, 0) << name;
        EXPECT_GT(light / weight, 180) << name;
    }
}

// Everything registered here: masks sit inside their pictures, the origin too, and every
// frame rasterises to something visible, the same way each time it is asked for.
TEST_F(WormImages, EveryFrameRasterisesInsideItsBox) {
    // Without a lower bound, an empty bank would pass the loop below with nothing checked.
    ASSERT_GT(bank_->size(), 100u);
    for (const engine::image& img : bank_->all()) {
        SCOPED_TRACE(img.name);
        EXPECT_TRUE(img.name.starts_with("spr_"));
        EXPECT_GT(img.width, 0);
        EXPECT_GT(img.height, 0);
        EXPECT_GE(img.mask.left, 0);
        EXPECT_GE(img.mask.top, 0);
        EXPECT_LE(img.mask.right, img.width);
        EXPECT_LE(img.mask.bottom, img.height);
        // Together with the bounds above, this makes the mask a real area inside the picture. Its
        // right and bottom edges may lie on the picture's own, and so may the origin.
        EXPECT_LT(img.mask.left, img.mask.right);
        EXPECT_LT(img.mask.top, img.mask.bottom);
        EXPECT_GE(img.origin_x, 0);
        EXPECT_LE(img.origin_x, img.width);
        EXPECT_GE(img.origin_y, 0);
        EXPECT_LE(img.origin_y, img.height);
        for (int f = 0; f < img.frames; ++f) {
            const std::string text = img.svg(f);
            // Asking twice catches a drawing function that keeps state or uses chance, which would
            // make a frame look different each time it is made.
            EXPECT_EQ(text, img.svg(f)) << "frame " << f;
            // SDL_image's built-in SVG loader does not draw text elements, so lettering has to be
            // shapes or it would silently be absent.
            EXPECT_EQ(text.find("<text"), std::string::npos) << "frame " << f;
            auto s = rasterise(img, f);
            ASSERT_TRUE(s) << "frame " << f << ": " << SDL_GetError();
            EXPECT_GT(opaque_pixels(s.get()), 0) << "frame " << f;
        }
    }
}

}  // namespace
