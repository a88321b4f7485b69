// Base64 of the configuration container: round trips, white space anywhere, and every
// malformed form rejected as bad_base64.
#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include "game/ads/config/ConfigTestSupport.h"

using config_test::failure_of;

TEST(Base64, RoundTripsEveryTailLength) {
    std::vector<std::uint8_t> bytes;
    for (int n = 0; n < 70; ++n) {
        EXPECT_EQ(engine::Base64::decode(engine::Base64::encode(bytes)), bytes) << n << " bytes";
        bytes.push_back(static_cast<std::uint8_t>(n * 37 + 11));
    }
    EXPECT_EQ(engine::Base64::encode(std::vector<std::uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
}

TEST(Base64, SkipsWhiteSpaceAnywhere) {
    EXPECT_EQ(engine::Base64::decode(" Zm9v\r\nYmFy\tYg =\n=\n"),
              (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a', 'r', 'b'}));
    EXPECT_TRUE(engine::Base64::decode(" \r\n").empty());
}

TEST(Base64, RejectsMalformedText) {
    const char* cases[] = {
        "Zm9v!mFy",   // off the alphabet
        "Zm9vYmF",    // not a whole group
        "Zm9vY===",   // three "=" in a group
        "=Zm9v",      // "=" first
        "Zm9v=",      // "=" after a whole group
        "Zg==Zm9v",   // data after the padding
        "Zh==",       // stray low bits in the last group
        "Zm9=",       // stray low bits in a two-byte tail
        "Zm9v\x80",   // a byte that is no character at all
        "Zm-v",       // the URL-safe alphabet is not this one
    };
    for (const char* text : cases)
        EXPECT_EQ(failure_of([&] { engine::Base64::decode(text); }), engine::FormatFailure::bad_base64) << text;
}
