// Text layout with the shipped font: UTF-8, line breaks to fit a width, centred lines.
#include "render/font.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    const std::pair<std::string, std::vector<uint32_t>> cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xc3\xa9", {0xe9}},          // é
        {"\xe2\x82\xac", {0x20ac}},    // €
        {"\xc3", {'?'}},               // cut short
        {"\xff" "a", {'?', 'a'}},
        {"\xe2\x28\xa1", {'?', '(', '?'}},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(render::decode_utf8(text), want) << text;
}

TEST(Font, LongTextBreaksIntoLinesThatFit) {
    const render::Font font(RESCUEBOT_FONT_FILE_FOR_TESTS);
    const render::TextBlock one = font.layout("Rescue", 40, 10000);
    EXPECT_GT(one.width, 40);
    EXPECT_EQ(one.quads.size(), 6u);

    const render::TextBlock wide = font.layout("Drive the ambulance to the hospital", 40, 10000);
    const render::TextBlock narrow = font.layout("Drive the ambulance to the hospital", 40, 300);
    EXPECT_LE(narrow.width, 300);
    EXPECT_GT(narrow.height, wide.height * 2);
    EXPECT_EQ(narrow.quads.size(), wide.quads.size());

    // Explicit breaks, and the lines of a block are centred on its width.
    const render::TextBlock two = font.layout("Level\n10", 40, 10000);
    EXPECT_NEAR(two.height, one.height * 2, 1);
    float min_x_second_line = 1e9f;
    for (size_t i = 5; i < two.quads.size(); ++i) min_x_second_line = std::min(min_x_second_line, two.quads[i].x0);
    EXPECT_GT(min_x_second_line, two.width / 4);
}

}  // namespace
