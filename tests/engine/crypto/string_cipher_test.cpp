// The configuration container: the fixtures decrypt to their plain text byte for byte or fail
// for their stated reason, and libmcrypt with OpenSSL reads them the same way; encryption
// reproduces a fixture exactly; every other broken form fails with its own reason.
#include "engine/crypto/string_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/crypto/base64.h"
#include "game/ads/config/ConfigTestSupport.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/crypto/rijndael256.h"
#include "mcrypt_oracle.h"

#include <openssl/evp.h>

using config_test::failure_of;
using config_test::fixture;
using config_test::fixture_pass;
using config_test::hex;

namespace {

// The fixture's data without our Base64 reader: OpenSSL's, after dropping line ends.
std::vector<std::uint8_t> openssl_base64(std::string text) {
    // EVP_DecodeBlock does not accept line ends in the middle of its input, so wrapped text has to
    // be joined first.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    // Every 4 characters decode to 3 bytes, which is the most that can be written here.
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    EXPECT_GE(n, 0) << "not Base64";
    // EVP_DecodeBlock counts each "=" as a decoded zero byte, so those are taken off. A 40-byte
    // file is 56 characters ending in "==": it decodes to 42 bytes, less 2 gives 40. A failed
    // decode returns a negative count and leaves an empty result.
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n) - std::count(text.end() - 2, text.end(), '='));
    return out;
}

// The salt and the IV that sample-local.enc was made with: its first 64 bytes.
std::vector<std::uint8_t> sample_bytes() { return engine::Base64::decode(fixture("sample-local.enc")); }

// The container is laid out as 32 bytes of salt, 32 bytes of IV, then the cipher text. The fixture
// is read and decoded again on each call, and must hold at least the bytes copied.
engine::StringCipher::Salt fixture_salt() {
    engine::StringCipher::Salt s;
    const auto b = sample_bytes();
    std::copy(b.begin(), b.begin() + 32, s.begin());
    return s;
}

engine::StringCipher::IV fixture_iv() {
    engine::StringCipher::IV iv;
    const auto b = sample_bytes();
    std::copy(b.begin() + 32, b.begin() + 64, iv.begin());
    return iv;
}

// A container around blocks chosen byte for byte (padding included), to reach the checks
// that come after decryption.
std::string container_of_raw_blocks(std::vector<std::uint8_t> blocks) {
    const auto salt = fixture_salt();
    const auto iv = fixture_iv();
    // The iteration count of 1000 and the 32-byte key must match what Decrypt derives. Otherwise
    // the blocks would decrypt to noise and the tests would no longer reach the check they aim at.
    const auto key = engine::pbkdf2_hmac_sha1(fixture_pass, salt, 1000, 32);
    // The blocks are encrypted in place in the by-value parameter, with no padding added. Their
    // size must therefore be a multiple of 32, or cbc_encrypt throws.
    engine::Rijndael256(std::span<const std::uint8_t, 32>(key.data(), 32)).cbc_encrypt(iv, blocks);
    std::vector<std::uint8_t> all(salt.begin(), salt.end());
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), blocks.begin(), blocks.end());
    return engine::Base64::encode(all);
}

}  // namespace

TEST(StringCipher, FixturesDecryptToThePlainTextByteForByte) {
    const std::string plain = fixture("sample-local.xml");
    // Makes sure the plain text still holds characters outside ASCII, so that the comparisons
    // below cover multi-byte text. The literal is split before "code" because its "c" would
    // otherwise be read as a further digit of the \xaf escape.
    ASSERT_NE(plain.find("Studio \xc3\x9c" "n\xc3\xaf" "code"), std::string::npos);
    EXPECT_EQ(engine::StringCipher::Decrypt(fixture("sample-local.enc"), fixture_pass), plain);
    EXPECT_EQ(engine::StringCipher::Decrypt(fixture("sample-local-wrapped.enc"), fixture_pass), plain);
    // Read with its own pass phrase this file is intact, which shows that its failure in the next
    // test comes from the key and not from damage.
    EXPECT_EQ(engine::StringCipher::Decrypt(fixture("wrong-pass.enc"), "not-the-pass"), plain);
}

TEST(StringCipher, BrokenFixturesFailForTheirReason) {
    // A wrong pass phrase and a damaged pad give the same reason, bad_padding, because a wrong key
    // is noticed here by the padding it decrypts to. Code that handles the failure cannot tell the
    // two apart by the reason.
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

#if RESCUEBOT_HAVE_MCRYPT
// What libmcrypt decrypts with OpenSSL's key derivation, before any padding check: the plain
// text followed by its pad bytes.
std::string independent_decrypt(const std::string& file, const std::string& pass) {
    const std::vector<std::uint8_t> data = openssl_base64(fixture(file));
    EXPECT_GT(data.size(), 64u) << file;
    // EXPECT_GT records a failure but does not stop the function, so this return keeps the slices
    // below from running past the end of a short file.
    if (data.size() <= 64) return "";
    std::vector<std::uint8_t> key(32);
    // The salt is passed straight from the first 32 bytes of the decoded file. OpenSSL returns 1
    // on success.
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(pass.data(), static_cast<int>(pass.size()), data.data(), 32, 1000, 32,
                                     key.data()),
              1);
    const auto plain = config_test::mcrypt_cbc(false, key, {data.begin() + 32, data.begin() + 64},
                                               {data.begin() + 64, data.end()});
    return std::string(plain.begin(), plain.end());
}

TEST(StringCipher, LibmcryptReadsTheFixturesAsWeDo) {
    const std::string plain = fixture("sample-local.xml");
    // The pad is 1 to 32 bytes, each holding the pad's length. A text of 70 bytes leaves 6 in its
    // last block and gets 26 bytes of value 26; a text that fills its last block gets a whole
    // extra block of 32s.
    const std::string pad_of_sample(32 - plain.size() % 32, static_cast<char>(32 - plain.size() % 32));
    const struct {
        const char* file;
        const char* pass;
        bool readable;
    } cases[] = {
        {"sample-local.enc", "Pw7tkLzu3Nvb0Qa", true},
        {"sample-local-wrapped.enc", "Pw7tkLzu3Nvb0Qa", true},
        {"wrong-pass.enc", "not-the-pass", true},
        {"wrong-pass.enc", "Pw7tkLzu3Nvb0Qa", false},
        {"corrupt-pad.enc", "Pw7tkLzu3Nvb0Qa", false},
    };
    for (const auto& c : cases) {
        // The pad is part of the comparison because libmcrypt does not strip it. That is how
        // corrupt-pad.enc counts as unreadable even if its damage is confined to the padding.
        const bool readable = independent_decrypt(c.file, c.pass) == plain + pad_of_sample;
        EXPECT_EQ(readable, c.readable) << c.file << " with " << c.pass;
    }
    // 40 bytes cannot hold the 64 of salt and IV, so this file is checked by size alone;
    // independent_decrypt would record a failure for it.
    EXPECT_EQ(openssl_base64(fixture("short.enc")).size(), 40u);
}
#endif

TEST(StringCipher, EncryptWithTheFixtureSaltAndIvReproducesTheFixture) {
    // With salt and IV given, encryption has no random part left. The comparison is of the Base64
    // text itself, so a change in how Encrypt lays out its output breaks this test even if the
    // bytes stay the same.
    EXPECT_EQ(engine::StringCipher::Encrypt(fixture("sample-local.xml"), fixture_pass, fixture_salt(),
                                    fixture_iv()),
              fixture("sample-local.enc"));
}

TEST(StringCipher, RoundTripsAnyLengthWithFreshSaltAndIv) {
    std::string text;
    // Lengths 0 to 100 meet every remainder modulo 32 at least three times, including 0, 32, 64
    // and 96, where a whole block of padding is added. The text grows after the check, so n is its
    // length in each round.
    for (int n = 0; n <= 100; ++n) {
        const std::string enc = engine::StringCipher::Encrypt(text, "pässphrase");
        EXPECT_EQ(engine::StringCipher::Decrypt(enc, "pässphrase"), text) << n;
        text += static_cast<char>('a' + n % 26);
    }
    // Without a given salt and IV, each call must draw new ones, so the same text and pass phrase
    // may not give the same container twice.
    EXPECT_NE(engine::StringCipher::Encrypt("same", "p"), engine::StringCipher::Encrypt("same", "p"));
}

TEST(StringCipher, RejectsEveryOtherBrokenForm) {
    const std::string sample = fixture("sample-local.enc");
    const auto data = engine::Base64::decode(sample);
    // Cuts the decoded bytes and encodes them again. Cutting the Base64 text itself could leave a
    // broken group and fail as bad_base64 before the length checks are reached.
    auto encoded_prefix = [&](std::size_t n) {
        return engine::Base64::encode(std::span(data).first(n));
    };
    // Each buffer is two whole blocks, so the length checks pass and the padding check decides. In
    // pad_too_big all bytes are 33: the pad is even, and it is wrong just because 33 is more than
    // a block.
    std::vector<std::uint8_t> pad_zero(64, 'x'), pad_too_big(64, 33), pad_uneven(64, 'x');
    pad_zero.back() = 0;
    pad_uneven[60] = 3;  // claims four pad bytes of 4, holds a 3 among them
    pad_uneven[61] = pad_uneven[62] = pad_uneven[63] = 4;
    // The last 16 bytes are a correct pad of 16, so padding is accepted and 16 bytes of text
    // remain. The byte 0xc0 at index 5 is then what makes the text fail.
    std::vector<std::uint8_t> bad_utf8(32, 'a');
    bad_utf8[5] = static_cast<std::uint8_t>(0xc0);  // an overlong start byte
    std::fill(bad_utf8.begin() + 16, bad_utf8.end(), 16);

    // "this is not base64" uses letters and digits of the alphabet; without its spaces it has 15
    // characters, which is not a whole number of groups of 4. The empty text is valid Base64 for
    // no bytes, so it fails as too_short instead. Exactly 64 bytes pass that check but hold no
    // cipher block, which is bad_length.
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
    // The second block is all padding, 32 bytes of value 32, the largest pad allowed. Removing it
    // must leave the whole first block as text.
    std::vector<std::uint8_t> blocks(64, 32);
    std::fill(blocks.begin(), blocks.begin() + 32, 'q');
    EXPECT_EQ(engine::StringCipher::Decrypt(container_of_raw_blocks(blocks), fixture_pass),
              std::string(32, 'q'));
}

TEST(StringCipher, Utf8CheckTable) {
    // The rejected sequences sit at the edges of the encoding. C1 BF would spell U+007F, which
    // fits in one byte; E0 80 AF would spell U+002F; ED A0 80 is U+D800, the first surrogate; F4
    // 90 80 80 is U+110000, one past the last code point.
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
        // check_utf8 reports by throwing: valid text passes without an exception, and invalid text
        // throws with the reason bad_utf8.
        if (c.valid)
            EXPECT_NO_THROW(engine::StringCipher::check_utf8(c.text)) << c.text;
        else
            EXPECT_EQ(failure_of([&] { engine::StringCipher::check_utf8(c.text); }),
                      engine::FormatFailure::bad_utf8)
                << c.text;
    }
}
