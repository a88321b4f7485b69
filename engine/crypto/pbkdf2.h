// PBKDF2 (RFC 2898) with HMAC-SHA1, the key derivation of the configuration cipher.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::uint8_t> pbkdf2_hmac_sha1(std::string_view password,
                                           std::span<const std::uint8_t> salt, int iterations,
                                           std::size_t length);

}  // namespace engine
