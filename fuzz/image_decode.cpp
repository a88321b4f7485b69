// Fuzzes the decoder of downloaded pictures: a picture either decodes within the size limits
// with exactly width x height RGBA pixels, or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto image = engine::decode_image(std::string_view(reinterpret_cast<const char*>(data), size), &why);
    if (!image) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    if (image->width < 1 || image->height < 1 || image->width > engine::kMaxImageSide ||
        image->height > engine::kMaxImageSide ||
        std::size_t(image->width) * image->height > engine::kMaxImagePixels ||
        image->rgba.size() != std::size_t(image->width) * image->height * 4)
        __builtin_trap();
    return 0;
}
