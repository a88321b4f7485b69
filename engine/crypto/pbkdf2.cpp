// PBKDF2-HMAC-SHA1 through libcrypto.
#include "engine/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <limits>
#include <stdexcept>

namespace engine {

// Derives a key of the requested length from a password and salt by handing the work to libcrypto,
// and turns both bad arguments and a failed derivation into exceptions, so a returned key is
// complete.
std::vector<std::uint8_t> pbkdf2_hmac_sha1(std::string_view password,
                                           std::span<const std::uint8_t> salt, int iterations,
                                           std::size_t length) {
    constexpr std::size_t int_max = std::numeric_limits<int>::max();
    // libcrypto takes int lengths, so the sizes must be checked before the casts below narrow
    // them.
    if (iterations < 1 || password.size() > int_max || salt.size() > int_max || length > int_max)
        throw std::invalid_argument("pbkdf2_hmac_sha1: argument out of range");
    std::vector<std::uint8_t> key(length);
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations,
                               static_cast<int>(length), key.data()) != 1)
        throw std::runtime_error("pbkdf2_hmac_sha1: key derivation failed");
    return key;
}

}  // namespace engine
