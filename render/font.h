// A TrueType font baked into one alpha atlas (Latin-1), with chosen icons from a second,
// icon font beside it, and text layout: lines broken at spaces to fit a width, each line
// centred.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace render {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels from the block's top-left, y down
    float u0, v0, u1, v1;  // atlas coordinates
};

struct TextBlock {
    std::vector<GlyphQuad> quads;
    float width = 0;
    float height = 0;
};

class Font {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakedPixels = 48;

    // Throws when a file cannot be read or is not a font. `icons` are code points of the icon
    // font, drawn wherever a text holds them.
    explicit Font(const std::filesystem::path& file, const std::filesystem::path& icon_file = {},
                  std::span<const char32_t> icons = {});
    bool has_glyph(uint32_t codepoint) const;

    // Lays `text` (UTF-8) out at `pixels` high; lines longer than `max_width` break at spaces.
    TextBlock layout(std::string_view text, float pixels, float max_width) const;
    const std::vector<uint8_t>& atlas() const { return atlas_; }

private:
    struct Glyph {
        float x0, y0, x1, y1, u0, v0, u1, v1, advance;
    };
    float line_width(const std::vector<uint32_t>& line, float scale) const;
    const Glyph& glyph(uint32_t codepoint) const;

    std::vector<uint8_t> atlas_;
    std::vector<Glyph> glyphs_;  // code points 32..255
    std::map<uint32_t, Glyph> icons_;
    float ascent_ = 0, line_height_ = 0;
};

// UTF-8 to code points; a broken sequence reads as '?'.
std::vector<uint32_t> decode_utf8(std::string_view text);

}  // namespace render
