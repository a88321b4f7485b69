// Decrypting and encrypting the configuration container. Every length is checked before
// the bytes are touched, and the padding check reads the whole last block, so a wrong pass
// phrase and a damaged file end the same way: an FormatError, never a read past the data.
#include "engine/crypto/string_cipher.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/data/format_error.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/rijndael256.h"

namespace engine {

namespace {

// Packs text into a Base64 container and unpacks it again. Encrypt lays out salt, IV and padded
// text in one buffer, encrypts everything after the 64-byte header in place and encodes the whole;
// Decrypt reads the same layout, so the two must change together. Salt and IV stay unencrypted
// because Decrypt needs them before it can decrypt anything. On the way back each stage relies on
// the one before: lengths, then key, CBC, padding and finally UTF-8.
constexpr std::size_t block = Rijndael256::block_size;

// Wipes the derived key when the cipher is done with it.
struct DerivedKey {
    std::vector<std::uint8_t> bytes;
    DerivedKey(std::string_view pass, std::span<const std::uint8_t> salt)
        : bytes(pbkdf2_hmac_sha1(pass, salt, StringCipher::DerivationIterations,
                                 Rijndael256::key_size)) {}
    ~DerivedKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
    std::span<const std::uint8_t, Rijndael256::key_size> span() const {
        return std::span<const std::uint8_t, Rijndael256::key_size>(bytes.data(),
                                                                    Rijndael256::key_size);
    }
};

// Strict PKCS#7: the last byte n is 1..32 and the last n bytes all equal n. Returns the
// plain length. Examines all 32 bytes whatever n is.
std::size_t unpad(const std::vector<std::uint8_t>& data, std::size_t begin) {
    // The caller must ensure at least one whole block after begin; with less, the loop would take
    // header bytes for padding.
    const std::size_t size = data.size() - begin;
    const std::uint8_t n = data.back();
    unsigned bad = (n == 0 || n > block) ? 1u : 0u;
    for (std::size_t i = 1; i <= block; ++i) {
        // Bytes beyond the padding are read but masked out: for n = 3, only i = 1 to 3 can set
        // bad. For n = 32 the whole block is padding, and the plain length may be 0.
        const unsigned inside = i <= n ? 1u : 0u;
        bad |= inside & (data[data.size() - i] != n ? 1u : 0u);
    }
    if (bad)
        throw FormatError(FormatFailure::bad_padding,
                            "configuration padding check failed (wrong pass phrase or damaged "
                            "file)");
    return size - n;
}

}  // namespace

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    std::vector<std::uint8_t> data = Base64::decode(cipherText);
    constexpr std::size_t header = salt_size + iv_size;
    if (data.size() < header)
        throw FormatError(FormatFailure::too_short,
                            "configuration is too short: " + std::to_string(data.size()) +
                                " bytes, salt and IV need " + std::to_string(header));
    // Unsigned subtraction would wrap on short data, so the header check has to come first.
    const std::size_t body = data.size() - header;
    // An empty body is refused because even empty text is padded to one block, giving 96 bytes as
    // the shortest container.
    if (body == 0 || body % block != 0)
        throw FormatError(FormatFailure::bad_length,
                            "configuration cipher text is " + std::to_string(body) +
                                " bytes, not a positive multiple of " + std::to_string(block));
    DerivedKey key(passPhrase, std::span(data).first(salt_size));
    Rijndael256 cipher(key.span());
    IV iv;
    std::copy(data.begin() + salt_size, data.begin() + header, iv.begin());
    cipher.cbc_decrypt(iv, std::span(data).subspan(header));
    const std::size_t plain_size = unpad(data, header);
    std::string text(reinterpret_cast<const char*>(data.data() + header), plain_size);
    // Wiped only after text has its copy, and before check_utf8, which may throw.
    OPENSSL_cleanse(data.data(), data.size());
    check_utf8(text);
    return text;
}

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    Salt salt;
    IV iv;
    // A failure must stop here, or the cipher would run on arrays that were never filled.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
        RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        throw std::runtime_error("configuration cipher: no random bytes for salt and IV");
    return Encrypt(plainText, passPhrase, salt, iv);
}

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase,
                                  const Salt& salt, const IV& iv) {
    // Ranges from 1 to 32: 5 bytes of text get 27, and 32 bytes get a full extra block, so the
    // last byte is a pad count in every case.
    const std::size_t pad = block - plainText.size() % block;
    std::vector<std::uint8_t> data;
    data.reserve(salt_size + iv_size + plainText.size() + pad);
    data.insert(data.end(), salt.begin(), salt.end());
    data.insert(data.end(), iv.begin(), iv.end());
    data.insert(data.end(), plainText.begin(), plainText.end());
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    DerivedKey key(passPhrase, salt);
    Rijndael256 cipher(key.span());
    cipher.cbc_encrypt(iv, std::span(data).subspan(salt_size + iv_size));
    return Base64::encode(data);
}

void StringCipher::check_utf8(std::string_view text) {
    auto fail = [](std::size_t at) {
        throw FormatError(FormatFailure::bad_utf8,
                            "configuration text is not valid UTF-8 at byte " + std::to_string(at));
    };
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned char lo = 0x80, hi = 0xbf;  // allowed range of the second byte
        // 0xc0 and 0xc1 are left out because they could only begin overlong forms; they and stray
        // continuation bytes reach the final else.
        if (c >= 0xc2 && c <= 0xdf) {
            len = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            len = 3;
            if (c == 0xe0) lo = 0xa0;        // no overlong forms
            if (c == 0xed) hi = 0x9f;        // no surrogates
        } else if (c >= 0xf0 && c <= 0xf4) {
            len = 4;
            if (c == 0xf0) lo = 0x90;
            if (c == 0xf4) hi = 0x8f;        // nothing past U+10FFFF
        } else {
            fail(i);
        }
        // Checked before any following byte is read, so a sequence cut off by the end of the text
        // fails at its lead byte.
        if (i + len > n) fail(i);
        if (p[i + 1] < lo || p[i + 1] > hi) fail(i);
        for (std::size_t k = 2; k < len; ++k)
            if ((p[i + k] & 0xc0) != 0x80) fail(i);
        i += len;
    }
}

}  // namespace engine
