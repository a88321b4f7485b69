// Small pictures made in memory for tests: a PNG or a JPEG of one colour, and a PNG whose
// header claims a size its data does not have.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

std::string png_of(int width, int height, uint8_t r, uint8_t g, uint8_t b);
std::string jpeg_of(int width, int height, uint8_t grey);
// A 1x1 PNG with its header rewritten to width x height and the header's checksum to match,
// so a decoder gets as far as the size.
std::string png_claiming(uint32_t width, uint32_t height);

}  // namespace testing_support
