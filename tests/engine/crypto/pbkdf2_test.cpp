// The key derivation against RFC 6070's PBKDF2-HMAC-SHA1 answers and two known keys of the
// configuration's pass phrases at a fixed salt.
#include "engine/crypto/pbkdf2.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ads/config/ConfigTestSupport.h"

using config_test::hex;
using config_test::to_hex;

TEST(Pbkdf2HmacSha1, MatchesRfc6070) {
    // The key is the expected output in lower-case hex, and its length also sets how many bytes
    // the test asks for.
    struct Case {
        std::string password, salt;
        int iterations;
        const char* key;
    };
    // The explicit lengths 9 and 5 keep the zero bytes inside the last pass phrase and salt. Built
    // from the bare literals, the strings would end at "pass" and "sa".
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> salt(c.salt.begin(), c.salt.end());
        // Two hex digits make one byte. 40 digits ask for 20 bytes, exactly one SHA-1 output; 50
        // digits ask for 25, so a second block is derived and cut to 5 bytes; 32 digits ask for
        // 16, a cut first block.
        const auto key = engine::pbkdf2_hmac_sha1(c.password, salt, c.iterations, std::string(c.key).size() / 2);
        EXPECT_EQ(to_hex(key.data(), key.size()), c.key) << c.password << " x" << c.iterations;
    }
}

TEST(Pbkdf2HmacSha1, DerivesTheFixtureKeys) {
    const auto salt = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    // 32 bytes is more than the 20 of one SHA-1 output, so these keys join one whole block and the
    // first 12 bytes of a second.
    const auto right = engine::pbkdf2_hmac_sha1("Pw7tkLzu3Nvb0Qa", salt, 1000, 32);
    const auto wrong = engine::pbkdf2_hmac_sha1("not-the-pass", salt, 1000, 32);
    EXPECT_EQ(to_hex(right.data(), 32),
              "aaf87b9afa4ad0e42424b7b33ea02cc792f030c4f89a420acbc3f6195d8caecb");
    EXPECT_EQ(to_hex(wrong.data(), 32),
              "9ada3b5ee3e8918ceb74d7f7499de29c534fbbb7bbdafa21187f760eb0d709f9");
}
