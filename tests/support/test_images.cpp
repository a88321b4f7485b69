#include "support/test_images.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testing_support {
namespace {

void append_bytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<char*>(data), size_t(size));
}

}  // namespace

std::string png_of(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 255);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
    }
    std::string out;
    stbi_write_png_to_func(append_bytes, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::string jpeg_of(int width, int height, uint8_t grey) {
    std::vector<uint8_t> pixels(size_t(width) * height * 3, grey);
    std::string out;
    stbi_write_jpg_to_func(append_bytes, &out, width, height, 3, pixels.data(), 90);
    return out;
}

}  // namespace testing_support
