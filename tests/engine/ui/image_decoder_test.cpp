// Downloaded picture bytes: PNG and JPEG decode; anything else, broken or huge, does not.
#include "engine/ui/image_decoder.h"

#include <gtest/gtest.h>

#include "support/test_images.h"

#include <array>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

using testing_support::jpeg_of;
using testing_support::png_claiming;
using testing_support::png_of;

// Feeds whole byte strings to the decoder and checks either the pixels or the reason for refusal.
// Pictures come from generators for simple PNG and JPEG data, and from fixture files, read here,
// for layouts and damage that the generators do not supply. The good cases check size and chosen
// pixels, the bad ones expect a text within the reported reason, and the last test sits right on
// the size limits so that the refusals just above them have a counterpart.
std::string fixture(const std::string& name) {
    const std::string path = RESCUEBOT_SOURCE_DIR "/tests/fixtures/images/" + name;
    std::ifstream file(path, std::ios::binary);
    // A missing file marks the test as failed but does not stop it; the caller then goes on with
    // an empty string.
    if (!file) ADD_FAILURE() << "cannot read " << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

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
    // JPEG is lossy, so the grey level may be off by a little. It carries no alpha, so the decoder
    // has to fill in 255.
    EXPECT_NEAR(decoded->rgba[0], 128, 2);
    EXPECT_EQ(decoded->rgba[3], 255);
}

// Every layout comes out as 8-bit RGBA rows, top to bottom.
TEST(ImageDecoder, EachPngLayoutBecomesRgba) {
    using Pixel = std::array<int, 4>;
    // Each case gives a file, its width and a few pixels by index, counted row by row. In the
    // interlaced picture, 3 wide, index 5 is column 2 of row 1 and holds (20, 10, 7), and index 7
    // is column 1 of row 2 and holds (10, 20, 7). Passes put together in the wrong order would mix
    // these up.
    const std::tuple<const char*, int, std::vector<std::pair<int, Pixel>>> cases[] = {
        {"palette-transparent.png", 2, {{0, {255, 0, 0, 255}}, {1, {0, 0, 255, 0}}}},
        {"grey-1bit.png", 8, {{0, {255, 255, 255, 255}}, {1, {0, 0, 0, 255}}, {7, {0, 0, 0, 255}}}},
        {"rgb-16bit.png", 1, {{0, {0x12, 0x80, 0xff, 255}}}},
        {"grey-alpha.png", 1, {{0, {100, 100, 100, 50}}}},
        {"interlaced.png", 3, {{0, {0, 0, 7, 255}}, {4, {10, 10, 7, 255}}, {5, {20, 10, 7, 255}}, {7, {10, 20, 7, 255}}}},
    };
    for (const auto& [name, width, pixels] : cases) {
        SCOPED_TRACE(name);
        const auto image = engine::decode_image(fixture(name));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, width);
        // Stops here on a wrong size, before the loop below indexes into the pixels.
        ASSERT_EQ(image->rgba.size(), size_t(image->width) * image->height * 4);
        for (const auto& [at, pixel] : pixels) {
            const uint8_t* p = &image->rgba[size_t(at) * 4];
            // The outer parentheses keep the macro from splitting the braced list at its commas.
            EXPECT_EQ((Pixel{p[0], p[1], p[2], p[3]}), pixel) << "pixel " << at;
        }
    }
}

TEST(ImageDecoder, OtherBrokenAndHugeBytesAreRefused) {
    const std::string png = png_of(4, 4, 1, 2, 3);
    const std::string jpeg = jpeg_of(16, 16, 128);
    std::string bad_checksum = png;
    // A PNG's header data starts at byte 16 with the width, highest byte first, so this turns 4
    // into 65540. The case expects "unreadable" and not "too large", so the checksum has to be
    // judged before the size.
    bad_checksum[17] ^= 1;  // the width, under the header's checksum
    // The cuts fall in different places: 8 bytes are the PNG signature alone, and 30 end inside
    // the header's checksum, which runs from byte 29 to 32. Of the size cases, 4097x1 breaks only
    // the side limit and 4096x1025 only the pixel limit.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG or JPEG"},
        {"GIF89a\x01\x00\x01\x00", "not a PNG or JPEG"},
        {"<html>not found</html>", "not a PNG or JPEG"},
        {png.substr(0, 8), "unreadable"},
        {png.substr(0, 30), "unreadable"},
        {png.substr(0, png.size() - 12), "unreadable"},  // everything but the end marker
        {bad_checksum, "unreadable"},
        {jpeg.substr(0, 3), "unreadable"},
        {jpeg.substr(0, jpeg.size() / 2), "unreadable"},  // libjpeg would fill the rest with grey
        {png_claiming(5000, 5000), "image of 5000x5000 is too large"},
        {png_claiming(4097, 1), "image of 4097x1 is too large"},
        {png_claiming(4096, 1025), "image of 4096x1025 is too large"},
        {png_claiming(0, 1), "unreadable"},
        // Inputs that broke earlier decoders: Huffman tables claiming more than 256 codes, one
        // cut short inside the table, and codes that shifted past a 32-bit word.
        {fixture("oversized-huffman-table.jpg"), "unreadable"},
        {fixture("huffman-code-past-the-table.jpg"), "unreadable"},
        {fixture("truncated-huffman-table.jpg"), "unreadable"},
    };
    for (const auto& [bytes, why] : cases) {
        std::string found;
        EXPECT_FALSE(engine::decode_image(bytes, &found));
        // Looks for the text anywhere in the reason, so a refusal that reports nothing fails as
        // well.
        EXPECT_NE(found.find(why), std::string::npos) << found << " for " << bytes.size() << " bytes";
    }
}

TEST(ImageDecoder, TheLargestAllowedSizeDecodes) {
    const auto wide = engine::decode_image(png_of(engine::kMaxImageSide, 1, 9, 8, 7));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, engine::kMaxImageSide);
    // Full width by 1024 rows is exactly the pixel limit; one row more is refused above.
    const auto full = engine::decode_image(jpeg_of(engine::kMaxImageSide, 1024, 200));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->rgba.size(), engine::kMaxImagePixels * 4);
}

}  // namespace
