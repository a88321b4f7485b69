// Downloaded picture bytes: PNG and JPEG decode; anything else, broken or huge, does not.
#include "engine/ui/image_decoder.h"

#include <gtest/gtest.h>

#include "support/test_images.h"

#include <fstream>
#include <iterator>

namespace {

using testing_support::jpeg_of;
using testing_support::png_of;

TEST(ImageDecoder, PngAndJpegDecode) {
    const auto png = engine::decode_image(png_of(3, 2, 200, 10, 30));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->rgba.size(), 3u * 2 * 4);
    EXPECT_EQ(png->rgba[0], 200);

    const auto decoded = engine::decode_image(jpeg_of(16, 16, 128));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
}

TEST(ImageDecoder, OtherAndBrokenBytesAreRefused) {
    std::string huge = png_of(1, 1, 0, 0, 0);
    // The header's width and height (big-endian, after the signature and the IHDR tag).
    for (int i : {16, 20}) {
        huge[i] = 0;
        huge[i + 1] = 0;
        huge[i + 2] = char(0x13);  // 5000
        huge[i + 3] = char(0x88);
    }
    const std::string png = png_of(4, 4, 1, 2, 3);
    // A JPEG whose Huffman table claims more than 256 codes: the decoder wrote past its table.
    std::ifstream file(RESCUEBOT_SOURCE_DIR "/tests/fixtures/images/oversized-huffman-table.jpg", std::ios::binary);
    ASSERT_TRUE(file) << "the fixture cannot be read";
    const std::string oversized_table{std::istreambuf_iterator<char>(file), {}};
    const std::pair<std::string, const char*> cases[] = {
        {oversized_table, "bad Huffman table"},
        {"", "not a PNG or JPEG"},
        {"GIF89a\x01\x00\x01\x00", "not a PNG or JPEG"},
        {"<html>not found</html>", "not a PNG or JPEG"},
        {png.substr(0, 30), "unreadable"},
        {huge, "too large"},
    };
    for (const auto& [bytes, why] : cases) {
        std::string found;
        EXPECT_FALSE(engine::decode_image(bytes, &found));
        EXPECT_NE(found.find(why), std::string::npos) << found << " for " << bytes.size();
    }
}

}  // namespace
