// The configuration cipher: Base64 of salt (32 bytes), IV (32 bytes) and Rijndael-256 CBC
// cipher text with PKCS#7 padding, keyed by PBKDF2-HMAC-SHA1 of the pass phrase. The game
// only decrypts; Encrypt serves the configuration tool and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class StringCipher {
public:
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;
    static constexpr std::size_t salt_size = Keysize / 8;
    static constexpr std::size_t iv_size = Keysize / 8;
    using Salt = std::array<std::uint8_t, salt_size>;
    using IV = std::array<std::uint8_t, iv_size>;

    // The UTF-8 plain text; throws FormatError with the reason of the failure.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

    // Fresh random salt and IV each call.
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase,
                               const Salt& salt, const IV& iv);

    // Throws FormatError (bad_utf8) naming the first offending byte.
    static void check_utf8(std::string_view text);
};

}  // namespace engine
