// Decodes downloaded picture bytes: PNG and JPEG only, at most kMaxImageSide pixels a side and
// kMaxImagePixels in all, so a hostile or broken download cannot make the game allocate without
// bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kMaxImageSide = 4096;
// 16 MiB of RGBA: room for a full-screen picture at 2560x1600.
inline constexpr unsigned long kMaxImagePixels = 4096ul * 1024;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom
};

// nullopt with `why` filled when the bytes are not a PNG or JPEG the window shows.
std::optional<DecodedImage> decode_image(std::string_view bytes, std::string* why = nullptr);

}  // namespace engine
