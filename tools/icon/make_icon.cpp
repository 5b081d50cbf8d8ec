// borvash_icon: draws the game's icon with the game's own art (the basic worm's head bursting
// out of the earth) and writes it as PNGs in the icon-theme layout, plus an optional .ico.
//   borvash_icon OUT_DIR SIZE... [--ico FILE.ico]
// writes OUT_DIR/<SIZE>x<SIZE>/apps/borvash.png for every size.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "art/images/worm_look.h"
#include "art/palette.h"
#include "art/svg.h"

namespace {

// Side of the square drawing in SVG units; the pixel size is chosen later, when it is rasterised.
constexpr double canvas = 64;

// Shapes are painted in the order they are added, so the earth comes first and the head last, on
// top of the grass and stones.
std::string icon_svg() {
    const art::theme_palette& p = art::palette_of(art::theme_id::basic);
    art::svg s(canvas, canvas);
    const std::string earth = s.linear(0, 0, 0, canvas, {{0.3, p.earth}, {1.0, p.earth_deep}});
    s.rect(2, 2, canvas - 4, canvas - 4, art::fill_url(earth, 2.5), 12);
    // The surface band the worm has just broken through.
    s.path("M3 17 Q20 12 32 16 T61 15 L61 10 Q61 3 52 3 L12 3 Q3 3 3 10 Z", art::fill(p.grass));
    // Repeats the wavy edge of the band as an open path, so the dark line follows that edge and
    // not the band's straight sides.
    s.path("M3 17 Q20 12 32 16 T61 15", art::line(p.grass_dark, 2));
    s.circle(14, 46, 3, art::fill_ink(p.stone, 1.2));
    s.circle(50, 52, 2.2, art::fill_ink(p.stone, 1.2));
    const art::worm::look* basic = art::worm::find_look("basic");
    // Without this look the icon is still produced, just with no head.
    if (basic) {
        // The head is drawn in a 48-unit canvas facing right; tilt it up and out.
        s.begin_group("translate(33 35) rotate(-35) scale(1.12) translate(-24 -24)");
        // Group transforms apply from right to left: the head's centre (24, 24) moves to the
        // origin, is scaled and turned there, and ends at (33, 35). A point 12 units to its right
        // becomes 13.44 units away and lands near (44, 27.3), up and to the right.
        art::worm::jawed_head(s, *basic, 1);
        s.end_group();
    }
    return s.str();
}

struct surface_deleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

// Draws the shapes anew at the wanted size instead of shrinking a larger image. Returns null when
// the stream or the raster cannot be made. The loader leaves the stream open, so it is closed
// here.
surface_ptr rasterise(const std::string& svg, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    surface_ptr s(IMG_LoadSizedSVG_RW(rw, size, size));
    SDL_RWclose(rw);
    return s;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<char> read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends the lowest byte first, whatever the machine's own byte order: 0x1234 in two bytes
// becomes 34 12.
void put_le(std::string& out, unsigned v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// An .ico whose entries are the PNG files themselves (read by every Windows since Vista).
bool write_ico(const std::filesystem::path& file, const std::vector<int>& sizes,
               const std::vector<std::filesystem::path>& pngs) {
    // The layout is a 6-byte header, one 16-byte entry per picture, then the PNG data. sizes and
    // pngs must run in parallel, as entry i takes its dimensions from one and its data from the
    // other.
    std::string out;
    put_le(out, 0, 2);
    // Type 1 marks an icon; a cursor would be 2.
    put_le(out, 1, 2);
    put_le(out, static_cast<unsigned>(pngs.size()), 2);
    std::vector<std::vector<char>> data;
    for (const auto& p : pngs)
        data.push_back(read_file(p));
    // Picture data starts after all entries. With two pictures that is 6 + 32 = 38; if the first
    // has 500 bytes, the second starts at 538.
    unsigned offset = 6 + 16 * static_cast<unsigned>(pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // The dimension field is one byte, and the format uses 0 for 256. Larger sizes are written
        // as 0 as well.
        const unsigned dim = sizes[i] >= 256 ? 0 : static_cast<unsigned>(sizes[i]);
        put_le(out, dim, 1);
        put_le(out, dim, 1);
        put_le(out, 0, 2);   // no palette, reserved
        put_le(out, 1, 2);   // planes
        put_le(out, 32, 2);  // bits per pixel
        put_le(out, static_cast<unsigned>(data[i].size()), 4);
        put_le(out, offset, 4);
        offset += static_cast<unsigned>(data[i].size());
    }
    // The data must follow in the order of the entries, or the offsets written above would point
    // at the wrong picture.
    for (const auto& d : data)
        out.append(d.begin(), d.end());
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace

// Returns 2 for bad arguments and 1 when a picture or the .ico cannot be written. All arguments
// are checked before the first file is made.
int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: borvash_icon OUT_DIR SIZE... [--ico FILE.ico]\n");
        return 2;
    }
    const std::filesystem::path out_dir = argv[1];
    std::vector<int> sizes;
    std::filesystem::path ico;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // An --ico at the very end has no file name, so it falls through, is read as the number 0
        // and is refused as a bad size.
        if (a == "--ico" && i + 1 < argc) {
            ico = argv[++i];
            continue;
        }
        // atoi gives 0 for text that is not a number, which the range check turns away too.
        const int n = std::atoi(a.c_str());
        if (n < 8 || n > 1024) {
            std::fprintf(stderr, "borvash_icon: bad size '%s'\n", a.c_str());
            return 2;
        }
        sizes.push_back(n);
    }
    const std::string svg = icon_svg();
    std::vector<std::filesystem::path> pngs;
    for (int n : sizes) {
        const std::string dim = std::to_string(n) + "x" + std::to_string(n);
        const std::filesystem::path dir = out_dir / dim / "apps";
        // The error is not looked at here: if the folder is missing, saving the PNG fails and is
        // reported there.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const surface_ptr s = rasterise(svg, n);
        const std::filesystem::path png = dir / "borvash.png";
        if (!s || IMG_SavePNG(s.get(), png.string().c_str()) != 0) {
            std::fprintf(stderr, "borvash_icon: %s: %s\n", png.string().c_str(), SDL_GetError());
            return 1;
        }
        // Added in the order of sizes, as write_ico pairs the two lists by index.
        pngs.push_back(png);
    }
    // This comes last because write_ico reads the finished PNGs back from disk.
    if (!ico.empty() && !write_ico(ico, sizes, pngs)) {
        std::fprintf(stderr, "borvash_icon: cannot write %s\n", ico.string().c_str());
        return 1;
    }
    return 0;
}
