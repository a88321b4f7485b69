// The block cipher against published Rijndael-256/256 known answers, and CBC against
// libmcrypt's independent "rijndael-256" on random keys, IVs and lengths.
#include "engine/crypto/rijndael256.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "game/ads/config/ConfigTestSupport.h"

#include "mcrypt_oracle.h"

using config_test::hex;
#if RESCUEBOT_HAVE_MCRYPT
using config_test::mcrypt_cbc;
#endif
using config_test::to_hex;

namespace {

// Each field is 64 hex digits, which is 32 bytes. Results are compared as text, so the digits must
// be in the lower case that to_hex writes.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Block size 256, key size 256: the designers' reference answers (the all-zero block under
// the all-zero key, then that result encrypted again) and the Gladman example vector.
const KnownAnswer known_answers[] = {
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3",
     "9843e807319c32ad1ea3935ef56a2ba96e4bf19c30e47d88a2b97cbbf2e159e7"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

// The length is not checked here, so the vector must hold at least 32 bytes. The span owns nothing
// and points into the vector, which has to stay alive and unresized while the span is in use.
std::span<const std::uint8_t, 32> key_span(const std::vector<std::uint8_t>& key) {
    return std::span<const std::uint8_t, 32>(key.data(), 32);
}

}  // namespace

TEST(Rijndael256, MatchesPublishedKnownAnswersBothWays) {
    for (const KnownAnswer& v : known_answers) {
        const auto key = hex(v.key), plain = hex(v.plain);
        engine::Rijndael256 cipher(key_span(key));
        std::uint8_t out[32], back[32];
        cipher.encrypt_block(plain.data(), out);
        EXPECT_EQ(to_hex(out, 32), v.cipher) << "key " << v.key;
        // Decryption starts from the block just computed, not from the listed cipher text, so this
        // step tests that the two directions undo each other. The check above ties that block to
        // the published answer.
        cipher.decrypt_block(out, back);
        EXPECT_EQ(to_hex(back, 32), v.plain) << "key " << v.key;
    }
}

TEST(Rijndael256, CbcRejectsPartialBlocks) {
    const std::vector<std::uint8_t> key(32, 1);
    const std::array<std::uint8_t, 32> iv{};
    engine::Rijndael256 cipher(key_span(key));
    // One whole block and one byte over. Both directions must refuse it by throwing, since CBC
    // here adds no padding of its own.
    std::vector<std::uint8_t> data(33);
    EXPECT_THROW(cipher.cbc_encrypt(iv, data), std::invalid_argument);
    EXPECT_THROW(cipher.cbc_decrypt(iv, data), std::invalid_argument);
}

#if RESCUEBOT_HAVE_MCRYPT

TEST(Rijndael256, CbcAgreesWithLibmcryptOnRandomInputs) {
    // The fixed seed makes each run draw the same keys, IVs and lengths, so a failing trial number
    // can be reproduced.
    std::mt19937 rng(20240611);
    auto bytes = [&](std::size_t n) {
        std::vector<std::uint8_t> v(n);
        for (auto& b : v) b = static_cast<std::uint8_t>(rng());
        return v;
    };
    for (int trial = 0; trial < 200; ++trial) {
        const auto key = bytes(32), iv_bytes = bytes(32);
        // The length is 0 to 39 whole blocks, at most 1248 bytes. Zero blocks is a case too: our
        // cipher must leave the empty vector empty, and mcrypt_cbc skips the library call for it.
        const auto plain = bytes(32 * (rng() % 40));
        std::array<std::uint8_t, 32> iv;
        std::copy(iv_bytes.begin(), iv_bytes.end(), iv.begin());
        engine::Rijndael256 ours(key_span(key));

        // cbc_encrypt works in place, so it gets a copy and plain stays intact for libmcrypt.
        std::vector<std::uint8_t> encrypted = plain;
        ours.cbc_encrypt(iv, encrypted);
        ASSERT_EQ(encrypted, mcrypt_cbc(true, key, iv_bytes, plain)) << "trial " << trial;

        // The other way: what libmcrypt encrypts, we decrypt.
        const auto foreign = bytes(plain.size());
        std::vector<std::uint8_t> theirs = mcrypt_cbc(true, key, iv_bytes, foreign);
        // The same cipher object and IV served the encryption above. The result matches only if no
        // chaining state from that call is carried into this one.
        ours.cbc_decrypt(iv, theirs);
        ASSERT_EQ(theirs, foreign) << "trial " << trial;
    }
}

#endif
