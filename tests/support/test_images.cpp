/*
 * Encodes images through stb_image_write, which hands its output to append_bytes to be gathered in
 * a std::string. png_claiming patches a real PNG from png_of in place.
 */
#include "support/test_images.h"

#include <vector>

#include <zlib.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testing_support {
namespace {

void append_bytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<char*>(data), size_t(size));
}

}  // namespace

std::string png_of(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    // Filling with 255 makes each pixel opaque; the loop below leaves the fourth byte alone.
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

std::string png_claiming(uint32_t width, uint32_t height) {
    std::string png = png_of(1, 1, 0, 0, 0);
    // After the 8-byte signature: the header's length, "IHDR", width, height (big-endian), the
    // rest of its 13 bytes, then the checksum of the tag and the data.
    const auto put = [&png](size_t at, uint32_t value) {
        // Highest byte first: 258 is stored as 0, 0, 1, 2.
        for (int i = 0; i < 4; ++i) png[at + i] = char(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    // Must follow both size writes, as it covers them: 17 bytes from offset 12, the 4-byte tag
    // plus 13 of data, end at 29, where the checksum is stored.
    put(29, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)));
    return png;
}

}  // namespace testing_support
