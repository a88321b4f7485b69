// Icons for captions: code points of the window's icon font, written into a caption's text
// like letters ("\uF04C" is the pause sign). Headless runs see them as text too.
#pragma once

#include <array>

namespace engine::icon {

// Names the symbols a caption can show, each as a string literal that joins into ordinary text.
// The code points lie in Unicode's private use area, so they show as pictures only in a font that
// draws them there; in a UTF-8 build each takes three bytes, U+F04C becoming EF 81 8C. The same
// numbers stand again in `all`, in the same order, as whole char32_t values for baking. Nothing
// ties the two lists together at compile time, so they have to be changed together.
inline constexpr const char* pause = "\uF04C";
inline constexpr const char* play = "\uF04B";
inline constexpr const char* sound = "\uF028";
inline constexpr const char* sound_off = "\uF026";
inline constexpr const char* music = "\uF001";
inline constexpr const char* home = "\uF015";
inline constexpr const char* restart = "\uF01E";
inline constexpr const char* next = "\uF054";
inline constexpr const char* back = "\uF053";
inline constexpr const char* star = "\uF005";
inline constexpr const char* coin = "\uF155";
inline constexpr const char* lock = "\uF023";
inline constexpr const char* fly = "\uF072";
inline constexpr const char* land = "\uF063";
inline constexpr const char* up = "\uF062";
inline constexpr const char* hand = "\uF256";
inline constexpr const char* grab = "\uF255";
inline constexpr const char* cut = "\uF0C4";
inline constexpr const char* spray = "\uF134";
inline constexpr const char* heart = "\uF21E";
inline constexpr const char* medkit = "\uF0FA";
inline constexpr const char* stretcher = "\uF236";
inline constexpr const char* seat = "\uF193";
inline constexpr const char* person = "\uF007";
inline constexpr const char* door = "\uF090";
inline constexpr const char* video = "\uF03D";
inline constexpr const char* shuffle = "\uF074";
inline constexpr const char* siren = "\uF0A1";
inline constexpr const char* car = "\uF1B9";
inline constexpr const char* cart = "\uF07A";
inline constexpr const char* check = "\uF00C";
inline constexpr const char* close = "\uF00D";
inline constexpr const char* quit = "\uF011";
inline constexpr const char* thumbs_up = "\uF164";
inline constexpr const char* gamepad = "\uF11B";
inline constexpr const char* shield = "\uF132";
inline constexpr const char* gift = "\uF06B";
inline constexpr const char* ambulance = "\uF0F9";
inline constexpr const char* forward = "\uF04E";
// A further icon needs its constant here, its number in `all` and a larger array size. Left out of
// `all`, it still compiles but is not baked; a size raised without the number leaves a zero entry
// at the end.
inline constexpr const char* skip = "\uF051";

// Every code point above: the window bakes exactly these from the icon font.
inline constexpr std::array<char32_t, 40> all = {
    0xF04C, 0xF04B, 0xF028, 0xF026, 0xF001, 0xF015, 0xF01E, 0xF054, 0xF053, 0xF005,
    0xF155, 0xF023, 0xF072, 0xF063, 0xF062, 0xF256, 0xF255, 0xF0C4, 0xF134, 0xF21E,
    0xF0FA, 0xF236, 0xF193, 0xF007, 0xF090, 0xF03D, 0xF074, 0xF0A1, 0xF1B9, 0xF07A,
    0xF00C, 0xF00D, 0xF011, 0xF164, 0xF11B, 0xF132, 0xF06B, 0xF0F9, 0xF04E, 0xF051,
};

}  // namespace engine::icon
