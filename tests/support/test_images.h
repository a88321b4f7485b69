// Small pictures made in memory for tests: a PNG or a JPEG of one colour.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

std::string png_of(int width, int height, uint8_t r, uint8_t g, uint8_t b);
std::string jpeg_of(int width, int height, uint8_t grey);

}  // namespace testing_support
