// Standard Base64 ("=" padded) for the encrypted configuration files. Decoding skips white
// space, so files wrapped at any width read the same; anything else off the alphabet, a
// misplaced "=" or stray low bits in the last group is a FormatError (bad_base64).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Base64 {
    static std::string encode(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> decode(std::string_view text);
};

}  // namespace engine
