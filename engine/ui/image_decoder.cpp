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

// The system's stb_image trusts a JPEG's Huffman table counts and writes past its 257-entry
// size list when a table claims more than 256 codes; such a file is refused before decoding.
// Entropy-coded data stuffs every 0xFF with a 0x00, so each 0xFF 0xC4 is a table segment.
bool huffman_tables_fit(std::string_view b) {
    // Past the end of the bytes the decoder reads zeros; so does this.
    const auto byte = [&](size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0u; };
    for (size_t at = b.find("\xff\xc4", 2); at != std::string_view::npos; at = b.find("\xff\xc4", at + 2)) {
        const size_t end = at + 2 + (size_t(byte(at + 2)) << 8 | byte(at + 3));
        for (size_t table = at + 4; table < end && table < b.size();) {
            size_t codes = 0;
            for (size_t i = 1; i <= 16; ++i) codes += byte(table + i);
            if (codes > 256) return false;
            table += 17 + codes;
        }
    }
    return true;
}

std::optional<DecodedImage> fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<DecodedImage> decode_image(std::string_view bytes, std::string* why) {
    if (!has_known_signature(bytes)) return fail(why, "not a PNG or JPEG image");
    if (bytes[0] == '\xff' && !huffman_tables_fit(bytes)) return fail(why, "unreadable image: bad Huffman table");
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
