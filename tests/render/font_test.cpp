// Text layout with the shipped font: UTF-8, line breaks to fit a width, centred lines.
#include "render/font.h"

#include <gtest/gtest.h>

#include "engine/ui/icons.h"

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

TEST(Font, IconsInATextDrawFromTheIconFontAndOtherSignsAsAQuestionMark) {
    const render::Font font(RESCUEBOT_FONT_FILE_FOR_TESTS, RESCUEBOT_ICON_FONT_FILE_FOR_TESTS, engine::icon::all);
    for (char32_t code : engine::icon::all) EXPECT_TRUE(font.has_glyph(code)) << std::hex << uint32_t(code);
    EXPECT_FALSE(font.has_glyph(0xF0F0));

    const auto first_quad = [&font](const std::string& text) { return font.layout(text, 40, 10000).quads.at(0); };
    const render::GlyphQuad pause = first_quad(engine::icon::pause);
    const render::GlyphQuad play = first_quad(engine::icon::play);
    const render::GlyphQuad question = first_quad("?");
    // Each icon is a glyph of its own, not the stand-in for an unknown sign.
    EXPECT_NE(pause.u0, question.u0);
    EXPECT_NE(pause.u0, play.u0);
    EXPECT_EQ(first_quad("\uF0F0").u0, question.u0);
    // An icon and words share one caption.
    EXPECT_EQ(font.layout(std::string(engine::icon::pause) + " Pause", 40, 10000).quads.size(), 6u);
    // Without the icon font an icon is unknown.
    EXPECT_FALSE(render::Font(RESCUEBOT_FONT_FILE_FOR_TESTS).has_glyph(0xF04C));
}

}  // namespace
