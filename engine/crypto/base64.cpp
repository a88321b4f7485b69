// Base64 by the standard alphabet; strict on everything but white space.
#include "engine/crypto/base64.h"

#include <array>

#include "engine/data/format_error.h"

namespace engine {

namespace {

// Converts between raw bytes and padded Base64 text. Both directions rest on one alphabet string:
// encode indexes it directly, while decode looks each character up in a 256-entry table built from
// it at compile time, so the two cannot drift apart. Decoding gathers four sextets at a time into
// a 24-bit group, and the first violation ends the call with a FormatError, so a partial result is
// not returned.
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative markers stay clear of the sextet values 0 to 63 that share the table.
constexpr int invalid = -1, white_space = -2, pad = -3;

constexpr std::array<int, 256> make_values() {
    std::array<int, 256> v{};
    for (int& x : v) x = invalid;
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        v[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) v[c] = white_space;
    v['='] = pad;
    return v;
}

constexpr std::array<int, 256> values = make_values();

[[noreturn]] void fail(const std::string& what) {
    throw FormatError(FormatFailure::bad_base64, "configuration is not valid Base64: " + what);
}

std::string describe_unexpected(unsigned char c, std::size_t at) {
    std::string what = "unexpected ";
    if (c >= 0x21 && c < 0x7f) {
        what += "character '";
        what += static_cast<char>(c);
        what += '\'';
    } else {
        what += "byte ";
        what += std::to_string(c);
    }
    what += " at offset ";
    what += std::to_string(at);
    return what;
}

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) |
                          bytes[i + 2];
        for (int shift : {18, 12, 6, 0}) out += alphabet[(n >> shift) & 63];
    }
    // One or two bytes remain, with the missing bits taken as zero. A lone 0x41 gives n = 0x410000
    // and sextets 16 and 16, hence "QQ==".
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += rest == 2 ? alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int in_group = 0;   // sextets collected in the current group of four
    int padding = 0;    // "=" seen; only white space and more "=" may follow
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const int v = values[c];
        if (v == white_space) continue;
        if (v == invalid) fail(describe_unexpected(c, at));
        if (v == pad) {
            // Padding needs two or three sextets before it and may only fill the group to four, so
            // "QQ==" passes while "Q===" and a third '=' after "QQ" fail.
            if (in_group < 2 || in_group + padding >= 4)
                fail("misplaced '=' at offset " + std::to_string(at));
            ++padding;
            continue;
        }
        if (padding > 0) fail("data after '=' padding at offset " + std::to_string(at));
        group = (group << 6) | static_cast<std::uint32_t>(v);
        if (++in_group == 4) {
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            out.push_back(static_cast<std::uint8_t>(group >> 8));
            out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            in_group = 0;
        }
    }
    // Padding is refused at the start of a group, so zero here means whole groups only, or no
    // data, which gives an empty result.
    if (in_group == 0) return out;
    if (in_group + padding != 4) fail("length is not a multiple of four characters");
    // Two sextets carry one byte, three carry two; the leftover low bits must be zero.
    if (in_group == 2) {
        // Two sextets hold 12 bits: "QQ==" gives 1040, whose low four bits are zero, and 1040 >> 4
        // is 65. "QR==" gives 1041 and is refused.
        if (group & 0xf) fail("non-zero bits in the last group");
        out.push_back(static_cast<std::uint8_t>(group >> 4));
    } else {
        if (group & 0x3) fail("non-zero bits in the last group");
        out.push_back(static_cast<std::uint8_t>(group >> 10));
        out.push_back(static_cast<std::uint8_t>(group >> 2));
    }
    return out;
}

}  // namespace engine
