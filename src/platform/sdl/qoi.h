#pragma once
// A small lossless image format for the atlas cache: several times faster to read back than
// PNG, which matters on every start of the game.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

// Pixels are 32-bit 0xAARRGGBB values, row after row, `width` per row.
std::vector<std::uint8_t> qoi_encode(const std::uint32_t* pixels, int width, int height,
                                     int pitch_pixels);
// False on a malformed or truncated stream; out gets width * height pixels.
bool qoi_decode(const std::vector<std::uint8_t>& data, int& width, int& height,
                std::vector<std::uint32_t>& out);
// The width and height the stream says, false when it is no image.
bool qoi_size(const std::vector<std::uint8_t>& data, int& width, int& height);
// Decodes into rows `pitch_pixels` apart that hold an image of exactly the stream's size.
bool qoi_decode_into(const std::vector<std::uint8_t>& data, std::uint32_t* out, int width,
                     int height, int pitch_pixels);

}  // namespace platform::sdl
