// The configuration container: the shared fixtures decrypt to their plain text byte for byte
// or fail for their stated reason; encryption reproduces a fixture exactly; every other
// broken form fails with its own reason.
#include "engine/crypto/string_cipher.h"

#include <gtest/gtest.h>

#include "engine/crypto/base64.h"
#include "game/ads/config/ConfigTestSupport.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/rijndael256.h"

using config_test::failure_of;
using config_test::fixture;
using config_test::fixture_pass;
using config_test::hex;

namespace {

engine::StringCipher::Salt fixture_salt() {
    engine::StringCipher::Salt s;
    const auto b = hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    std::copy(b.begin(), b.end(), s.begin());
    return s;
}

engine::StringCipher::IV fixture_iv() {
    engine::StringCipher::IV iv;
    const auto b = hex("a0a1a2a3a4a5a6a7a8a9aaabacadaeafb0b1b2b3b4b5b6b7b8b9babbbcbdbebf");
    std::copy(b.begin(), b.end(), iv.begin());
    return iv;
}

// A container around blocks chosen byte for byte (padding included), to reach the checks
// that come after decryption.
std::string container_of_raw_blocks(std::vector<std::uint8_t> blocks) {
    const auto salt = fixture_salt();
    const auto iv = fixture_iv();
    const auto key = engine::pbkdf2_hmac_sha1(fixture_pass, salt, 1000, 32);
    engine::Rijndael256(std::span<const std::uint8_t, 32>(key.data(), 32)).cbc_encrypt(iv, blocks);
    std::vector<std::uint8_t> all(salt.begin(), salt.end());
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), blocks.begin(), blocks.end());
    return engine::Base64::encode(all);
}

}  // namespace

TEST(StringCipher, FixturesDecryptToThePlainTextByteForByte) {
    const std::string plain = fixture("sample-local.xml");
    ASSERT_EQ(plain.size(), 1520u);
    EXPECT_EQ(engine::StringCipher::Decrypt(fixture("sample-local.enc"), fixture_pass), plain);
    EXPECT_EQ(engine::StringCipher::Decrypt(fixture("sample-local-wrapped.enc"), fixture_pass), plain);
    EXPECT_EQ(engine::StringCipher::Decrypt(fixture("wrong-pass.enc"), "not-the-pass"), plain);
}

TEST(StringCipher, BrokenFixturesFailForTheirReason) {
    const struct {
        const char* file;
        engine::FormatFailure reason;
    } cases[] = {
        {"wrong-pass.enc", engine::FormatFailure::bad_padding},
        {"corrupt-pad.enc", engine::FormatFailure::bad_padding},
        {"short.enc", engine::FormatFailure::too_short},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failure_of([&] { engine::StringCipher::Decrypt(fixture(c.file), fixture_pass); }),
                  c.reason)
            << c.file;
}

TEST(StringCipher, EncryptWithTheFixtureSaltAndIvReproducesTheFixture) {
    EXPECT_EQ(engine::StringCipher::Encrypt(fixture("sample-local.xml"), fixture_pass, fixture_salt(),
                                    fixture_iv()),
              fixture("sample-local.enc"));
}

TEST(StringCipher, RoundTripsAnyLengthWithFreshSaltAndIv) {
    std::string text;
    for (int n = 0; n <= 100; ++n) {
        const std::string enc = engine::StringCipher::Encrypt(text, "pässphrase");
        EXPECT_EQ(engine::StringCipher::Decrypt(enc, "pässphrase"), text) << n;
        text += static_cast<char>('a' + n % 26);
    }
    EXPECT_NE(engine::StringCipher::Encrypt("same", "p"), engine::StringCipher::Encrypt("same", "p"));
}

TEST(StringCipher, RejectsEveryOtherBrokenForm) {
    const std::string sample = fixture("sample-local.enc");
    const auto data = engine::Base64::decode(sample);
    auto encoded_prefix = [&](std::size_t n) {
        return engine::Base64::encode(std::span(data).first(n));
    };
    std::vector<std::uint8_t> pad_zero(64, 'x'), pad_too_big(64, 33), pad_uneven(64, 'x');
    pad_zero.back() = 0;
    pad_uneven[60] = 3;  // claims four pad bytes of 4, holds a 3 among them
    pad_uneven[61] = pad_uneven[62] = pad_uneven[63] = 4;
    std::vector<std::uint8_t> bad_utf8(32, 'a');
    bad_utf8[5] = static_cast<std::uint8_t>(0xc0);  // an overlong start byte
    std::fill(bad_utf8.begin() + 16, bad_utf8.end(), 16);

    const struct {
        const char* name;
        std::string text;
        engine::FormatFailure reason;
    } cases[] = {
        {"not Base64", "this is not base64", engine::FormatFailure::bad_base64},
        {"empty", "", engine::FormatFailure::too_short},
        {"salt and IV only", encoded_prefix(64), engine::FormatFailure::bad_length},
        {"cipher text of 31 bytes", encoded_prefix(64 + 31), engine::FormatFailure::bad_length},
        {"cut one block short of the end", encoded_prefix(data.size() - 1), engine::FormatFailure::bad_length},
        {"pad byte 0", container_of_raw_blocks(pad_zero), engine::FormatFailure::bad_padding},
        {"pad byte 33", container_of_raw_blocks(pad_too_big), engine::FormatFailure::bad_padding},
        {"uneven pad bytes", container_of_raw_blocks(pad_uneven), engine::FormatFailure::bad_padding},
        {"plain text not UTF-8", container_of_raw_blocks(bad_utf8), engine::FormatFailure::bad_utf8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failure_of([&] { engine::StringCipher::Decrypt(c.text, fixture_pass); }), c.reason)
            << c.name;
}

TEST(StringCipher, AcceptsAFullBlockOfPadding) {
    std::vector<std::uint8_t> blocks(64, 32);
    std::fill(blocks.begin(), blocks.begin() + 32, 'q');
    EXPECT_EQ(engine::StringCipher::Decrypt(container_of_raw_blocks(blocks), fixture_pass),
              std::string(32, 'q'));
}

TEST(StringCipher, Utf8CheckTable) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"plain ascii", true},
        {"Studio \xc3\x9c" "n\xc3\xaf" "code", true},
        {"\xe2\x82\xac \xf0\x9f\x9a\x91", true},  // euro sign, ambulance
        {"\xef\xbb\xbf<a/>", true},               // byte order mark
        {"\xc3", false},                          // cut short
        {"\xc1\xbf", false},                      // overlong
        {"\xe0\x80\xaf", false},                  // overlong three-byte
        {"\xed\xa0\x80", false},                  // surrogate
        {"\xf4\x90\x80\x80", false},              // past U+10FFFF
        {"\xff", false},
        {"a\x80", false},                         // stray continuation byte
    };
    for (const auto& c : cases) {
        if (c.valid)
            EXPECT_NO_THROW(engine::StringCipher::check_utf8(c.text)) << c.text;
        else
            EXPECT_EQ(failure_of([&] { engine::StringCipher::check_utf8(c.text); }),
                      engine::FormatFailure::bad_utf8)
                << c.text;
    }
}
