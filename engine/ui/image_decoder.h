// Decodes downloaded picture bytes: PNG and JPEG only, at most kMaxImageSide pixels a side,
// so a hostile or broken download cannot make the window allocate without bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kMaxImageSide = 4096;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom
};

// nullopt with `why` filled when the bytes are not a PNG or JPEG the window shows.
std::optional<DecodedImage> decode_image(std::string_view bytes, std::string* why = nullptr);

}  // namespace engine
