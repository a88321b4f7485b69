// stb_image with every format but PNG and JPEG compiled out.
#include "engine/ui/image_decoder.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace engine {
namespace {

bool has_known_signature(std::string_view b) {
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char jpeg[] = {0xff, 0xd8, 0xff};
    return (b.size() >= sizeof png && std::memcmp(b.data(), png, sizeof png) == 0) ||
           (b.size() >= sizeof jpeg && std::memcmp(b.data(), jpeg, sizeof jpeg) == 0);
}

std::optional<DecodedImage> fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<DecodedImage> decode_image(std::string_view bytes, std::string* why) {
    if (!has_known_signature(bytes)) return fail(why, "not a PNG or JPEG image");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX));
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels))
        return fail(why, std::string("unreadable image: ") + stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide)
        return fail(why, "image of " + std::to_string(w) + "x" + std::to_string(h) + " is too large");
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) return fail(why, std::string("unreadable image: ") + stbi_failure_reason());
    DecodedImage out;
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels.get(), pixels.get() + size_t(w) * h * 4);
    return out;
}

}  // namespace engine
