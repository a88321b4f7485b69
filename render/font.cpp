// Bakes the font with stb_truetype and lays text out.
#include "render/font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

// With the real rectangle packer, not stb_truetype's stand-in: the developer overlay's font
// atlas calls these same stbtt functions and packs with stb_rect_pack.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace render {
namespace {

// glyphs_ is indexed by code point minus kFirst, so '!' (33) is entry 1 and the table has 224
// entries.
constexpr uint32_t kFirst = 32, kLast = 255;

// stbtt_fontinfo keeps a pointer into the file's bytes, so the caller must hold the returned
// vector as long as it uses info. Returning the vector does not move its heap buffer, which keeps
// that pointer good.
std::vector<unsigned char> read_font(const std::filesystem::path& file, stbtt_fontinfo& info) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> ttf{std::istreambuf_iterator<char>(in), {}};
    if (ttf.empty()) throw std::runtime_error("cannot read the font " + file.string());
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        throw std::runtime_error("not a font: " + file.string());
    return ttf;
}

}  // namespace

std::vector<uint32_t> decode_utf8(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0xC3 >> 5 is 6, so one. A stray continuation
        // byte such as 0xA9 matches no pattern and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, before the loop below would read
        // past it.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for one, two or three extra
        // bytes. For C3 A9 that is 3, then (3 << 6) | 0x29 gives 0xE9, é.
        uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            ok = ok && (n >> 6) == 2;
            cp = (cp << 6) | (n & 0x3f);
        }
        out.push_back(ok ? cp : '?');
        // After a broken sequence just the lead byte is skipped, so C3 41 reads as '?' and then
        // 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

Font::Font(const std::filesystem::path& file, const std::filesystem::path& icon_file,
           std::span<const char32_t> icons)
    : atlas_(size_t(kAtlasSize) * kAtlasSize) {
    stbtt_fontinfo info;
    const std::vector<unsigned char> ttf = read_font(file, info);
    std::vector<unsigned char> icon_ttf;
    if (!icon_file.empty() && !icons.empty()) {
        stbtt_fontinfo icon_info;
        // The icon info serves to check the file; the packing below works from the bytes.
        icon_ttf = read_font(icon_file, icon_info);
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float s = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
    ascent_ = ascent * s;
    // Descent is negative for the part below the baseline, so subtracting it adds to the height.
    line_height_ = (ascent - descent + gap) * s;

    stbtt_pack_context pack;
    std::vector<stbtt_packedchar> chars(kLast - kFirst + 1);
    // One pixel of padding keeps neighbouring glyphs from bleeding into each other when the atlas
    // is filtered.
    stbtt_PackBegin(&pack, atlas_.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, 2, 2);
    int packed = stbtt_PackFontRange(&pack, ttf.data(), 0, kBakedPixels, kFirst, static_cast<int>(chars.size()),
                                     chars.data());
    // Icons are baked a little smaller than letters: their boxes fill the whole em.
    std::vector<int> icon_codes(icons.begin(), icons.end());
    std::vector<stbtt_packedchar> icon_chars(icon_codes.size());
    if (!icon_ttf.empty()) {
        stbtt_pack_range range{};
        range.font_size = kBakedPixels * 0.85f;
        range.array_of_unicode_codepoints = icon_codes.data();
        range.num_chars = static_cast<int>(icon_codes.size());
        range.chardata_for_range = icon_chars.data();
        // Icons go into the same packing context, in the room the letters left. They are tried
        // when the letters fitted, and a failure of either ends in the throw below.
        packed = packed && stbtt_PackFontRanges(&pack, icon_ttf.data(), 0, &range, 1);
    }
    stbtt_PackEnd(&pack);
    if (!packed) throw std::runtime_error("the font does not fit its atlas");
    // With the pen at 0,0 the quad's corners come out relative to the pen on the baseline, and x
    // ends up as the advance.
    auto baked = [](const std::vector<stbtt_packedchar>& from, size_t i) {
        stbtt_aligned_quad q;
        float x = 0, y = 0;
        stbtt_GetPackedQuad(from.data(), kAtlasSize, kAtlasSize, static_cast<int>(i), &x, &y, &q, 0);
        return Glyph{q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
    };
    for (size_t i = 0; i < chars.size(); ++i) glyphs_.push_back(baked(chars, i));
    if (!icon_ttf.empty())
        for (size_t i = 0; i < icon_codes.size(); ++i) icons_[uint32_t(icon_codes[i])] = baked(icon_chars, i);
}

bool Font::has_glyph(uint32_t codepoint) const {
    return (codepoint >= kFirst && codepoint <= kLast) || icons_.contains(codepoint);
}

const Font::Glyph& Font::glyph(uint32_t codepoint) const {
    // Icons are looked up first, so an icon whose code point lies in 32..255 replaces the letter
    // there.
    if (const auto it = icons_.find(codepoint); it != icons_.end()) return it->second;
    if (codepoint < kFirst || codepoint > kLast) codepoint = '?';
    return glyphs_[codepoint - kFirst];
}

float Font::line_width(const std::vector<uint32_t>& line, float scale) const {
    float w = 0;
    for (uint32_t c : line) w += glyph(c).advance * scale;
    return w;
}

TextBlock Font::layout(std::string_view text, float pixels, float max_width) const {
    const float scale = pixels / kBakedPixels;
    // Break into lines: at newlines, and at the last space that keeps a line within width.
    std::vector<std::vector<uint32_t>> lines(1);
    std::vector<uint32_t> word;
    auto flush_word = [&] {
        if (word.empty()) return;
        // Tries the word on the current line. With room for "one two" but not "one two six", "six"
        // opens the next line. A word too wide by itself is not split and overruns max_width.
        // Spaces are put back here one at a time, so a run of them shrinks to one.
        std::vector<uint32_t> candidate = lines.back();
        if (!candidate.empty()) candidate.push_back(' ');
        candidate.insert(candidate.end(), word.begin(), word.end());
        if (!lines.back().empty() && line_width(candidate, scale) > max_width)
            lines.push_back(word);
        else
            lines.back() = std::move(candidate);
        word.clear();
    };
    for (uint32_t c : decode_utf8(text)) {
        if (c == '\n') {
            flush_word();
            // An empty line is kept, so "a\n\nb" takes three lines of height.
            lines.emplace_back();
        } else if (c == ' ') {
            flush_word();
        } else {
            word.push_back(c);
        }
    }
    flush_word();

    TextBlock block;
    // The block is as wide as its widest line, not max_width, and the lines are centred within
    // that.
    for (const auto& line : lines) block.width = std::max(block.width, line_width(line, scale));
    block.height = line_height_ * scale * lines.size();
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = (block.width - line_width(lines[l], scale)) / 2;
        // With ascent_ 40, line_height_ 50 and scale 0.5, the second line's baseline is (40 + 50)
        // * 0.5 = 45.
        const float baseline = (ascent_ + line_height_ * l) * scale;
        for (uint32_t c : lines[l]) {
            const Glyph& g = glyph(c);
            // A glyph without width gets no quad but still moves the pen.
            if (c != ' ' && g.x1 > g.x0)
                block.quads.push_back({x + g.x0 * scale, baseline + g.y0 * scale, x + g.x1 * scale,
                                       baseline + g.y1 * scale, g.u0, g.v0, g.u1, g.v1});
            x += g.advance * scale;
        }
    }
    return block;
}

}  // namespace render
