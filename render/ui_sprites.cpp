// Each drawn sprite is a few shapes laid out in fractions of its rect, so it reads at any size.
#include "render/ui_sprites.h"

#include <functional>
#include <map>

#include "engine/ui/icons.h"

namespace render {
namespace {

using engine::Color;

// Multiplies channel by channel, so a white tint leaves the art as painted and a tint's alpha
// fades it: the shadow's 0.35 under a tint alpha of 0.5 becomes 0.175. The colour comes in by
// value, so shared palettes such as the skyline's tones stay unchanged.
Color tinted(Color c, const Color& tint) {
    c.r *= tint.r;
    c.g *= tint.g;
    c.b *= tint.b;
    c.a *= tint.a;
    return c;
}

// A part of `r` in fractions of it: left, top, width, height.
ScreenRect part(const ScreenRect& r, double x, double y, double w, double h) {
    // The angle is carried over, so the pieces of a turned sprite are turned too. Fractions below
    // 0 or above 1 are allowed and give a part that reaches past the rect, as the jungle hills do.
    return {r.x + r.width * x, r.y + r.height * y, r.width * w, r.height * h, r.degrees};
}

// The brush handed to a painting: its methods take fractions of the target rect, apply the tint
// and call the painter. It holds references only, so it must not outlive the draw_sprite_art call
// that builds it. Code that calls the painter directly has to apply the tint itself.
struct Art {
    UiPainter& p;
    const ScreenRect& r;
    const Color& tint;

    // The radius is a fraction of the shorter side, so corners keep their look at any size: 0.3 on
    // a 200 by 50 box gives 15.
    void box(double x, double y, double w, double h, Color c, double radius = 0, double shine = 0) const {
        const ScreenRect b = part(r, x, y, w, h);
        p.rounded(b, radius * std::min(b.width, b.height), tinted(c, tint), 0, shine);
    }
    // The ellipse fills its part, so it is round only when the part is square in pixels. The
    // logo's 0.2 by 0.36 disc suits a 16:9 rect: 256 by 259 at 1280 by 720.
    void disc(double x, double y, double w, double h, Color c, double inner = 0) const {
        p.ellipse(part(r, x, y, w, h), tinted(c, tint), inner);
    }
    void glyph(const char* icon, double x, double y, double w, double h, Color c) const {
        const ScreenRect b = part(r, x, y, w, h);
        p.text(b, icon, std::min(b.width, b.height) * 0.8, tinted(c, tint));
    }
    // The text size follows the height alone, 0.6 of it, and does not shrink to the width, so a
    // longer caption needs a wider part.
    void words(const char* text, double x, double y, double w, double h, Color c) const {
        const ScreenRect b = part(r, x, y, w, h);
        p.text(b, text, b.height * 0.6, tinted(c, tint));
    }
    // Draw it before the shape that casts it. It sits 5% of its height lower, and being black it
    // takes only the tint's alpha, not its hue.
    void shadow(double x, double y, double w, double h, double radius) const {
        const ScreenRect b = part(r, x, y, w, h);
        p.rounded({b.x, b.y + b.height * 0.05, b.width, b.height, b.degrees}, radius * std::min(b.width, b.height),
                  tinted({0, 0, 0, 0.35}, tint), std::min(b.width, b.height) * 0.06);
    }
};

// A red cross on a white disc: the rescue sign of the logo and the hospital.
void rescue_sign(const Art& a, double x, double y, double w, double h) {
    a.disc(x, y, w, h, {1, 1, 1, 1});
    // Both bars are centred on the disc: 0.38 plus half of 0.24 is 0.5, and the second bar swaps
    // the two axes.
    a.box(x + w * 0.38, y + h * 0.18, w * 0.24, h * 0.64, {0.85, 0.12, 0.12, 1}, 0.15);
    a.box(x + w * 0.18, y + h * 0.38, w * 0.64, h * 0.24, {0.85, 0.12, 0.12, 1}, 0.15);
}

// The robot's head: a rounded visor with two eyes and an antenna.
void robot_head(const Art& a, double x, double y, double w, double h) {
    // The antenna goes first so that the shell, starting at 0.18 of the height, covers the foot of
    // the stalk, which ends at 0.2. Its ball rises 0.06 of the height above y, so callers need to
    // leave room there.
    a.box(x + w * 0.47, y, w * 0.06, h * 0.2, {0.8, 0.82, 0.88, 1});
    a.disc(x + w * 0.42, y - h * 0.06, w * 0.16, h * 0.12, {1, 0.35, 0.2, 1});
    a.box(x, y + h * 0.18, w, h * 0.82, {0.85, 0.88, 0.95, 1}, 0.3, 0.5);
    a.box(x + w * 0.1, y + h * 0.36, w * 0.8, h * 0.4, {0.1, 0.16, 0.3, 1}, 0.4);
    a.disc(x + w * 0.2, y + h * 0.44, w * 0.2, h * 0.24, {0.35, 0.9, 1, 1});
    a.disc(x + w * 0.6, y + h * 0.44, w * 0.2, h * 0.24, {0.35, 0.9, 1, 1});
}

// The rescue cutter on its orange disc: two steel jaws opening from a pivot bolt above the
// yellow ram, and the grip below.
void rescue_cutter(const Art& a) {
    a.disc(0, 0, 1, 1, {0.95, 0.6, 0.15, 1});
    const Color steel{0.88, 0.9, 0.94, 1};
    for (double side : {-1.0, 1.0}) {
        // The jaws mirror each other about the middle, with centres at 0.415 and 0.585.
        ScreenRect jaw = part(a.r, 0.455 + side * 0.085, 0.13, 0.09, 0.32);
        // Added to the rect's own angle, so the jaws keep their spread when the whole sprite is
        // turned.
        jaw.degrees += side * 16;
        a.p.rounded(jaw, jaw.width * 0.45, tinted(steel, a.tint), 0, 0.3);
    }
    a.box(0.35, 0.42, 0.3, 0.2, {1, 0.85, 0.1, 1}, 0.3, 0.4);
    a.disc(0.445, 0.38, 0.11, 0.11, {0.25, 0.27, 0.3, 1});
    a.box(0.42, 0.6, 0.16, 0.3, {0.2, 0.22, 0.26, 1}, 0.35);
}

// Fills the band between two heights, given as fractions of the rect, with ten buildings standing
// on its bottom edge. Building heights, window rows and window sizes all scale with the band.
void city_skyline(const Art& a, double top, double bottom) {
    const double heights[] = {0.55, 0.8, 0.45, 0.95, 0.6, 0.75, 0.5, 0.85, 0.4, 0.7};
    const Color tones[] = {{0.22, 0.27, 0.4, 1}, {0.28, 0.33, 0.48, 1}, {0.18, 0.22, 0.34, 1}};
    const double span = bottom - top;
    for (int i = 0; i < 10; ++i) {
        // Each building has a slot of 0.1 and is 0.09 wide, which leaves 0.005 free on either
        // side.
        const double h = span * heights[i], x = 0.1 * i + 0.005;
        a.box(x, bottom - h, 0.09, h, tones[i % 3]);
        // Rows start just under the roof and stop before the ground. The first building, 0.55 of
        // the band high, gets rows at 0.49, 0.37, 0.25 and 0.13 above the bottom; the next, at
        // 0.01, fails the test.
        for (double wy = bottom - h + span * 0.06; wy < bottom - span * 0.08; wy += span * 0.12)
            for (int col = 0; col < 3; ++col)
                a.box(x + 0.012 + col * 0.026, wy, 0.014, span * 0.05, {1, 0.85, 0.45, 0.85});
    }
}

// The hills are ellipses centred on the bottom line, so their lower halves hang below it. Callers
// must paint the ground afterwards to cover them.
void jungle_hills(const Art& a, double top, double bottom) {
    const double span = bottom - top;
    a.disc(-0.2, bottom - span * 0.6, 0.8, span * 1.2, {0.2, 0.45, 0.2, 1});
    a.disc(0.4, bottom - span * 0.8, 0.9, span * 1.6, {0.15, 0.38, 0.17, 1});
    for (int i = 0; i < 6; ++i) {
        // The heights cycle through 0.45, 0.55 and 0.65 of the band. The trunk takes the lower
        // 0.45 of a tree and the crown the upper 0.65, so they overlap and no gap shows.
        const double x = 0.06 + 0.16 * i, h = span * (0.45 + 0.1 * (i % 3));
        a.box(x + 0.025, bottom - h * 0.45, 0.02, h * 0.45, {0.4, 0.26, 0.14, 1});
        a.disc(x - 0.01, bottom - h, 0.09, h * 0.65, {0.12 + 0.05 * (i % 2), 0.5, 0.18, 1});
    }
    // Comes after the trees so that the water covers the feet of the trunks.
    a.box(0, bottom - span * 0.06, 1, span * 0.06, {0.25, 0.55, 0.8, 1});
}

void stunt_ramps(const Art& a, double top, double bottom) {
    const double span = bottom - top;
    for (int i = 0; i < 3; ++i) {
        ScreenRect ramp = part(a.r, 0.1 + 0.3 * i, bottom - span * 0.35, 0.22, span * 0.12);
        ramp.degrees = -18;
        // The corner radius here is a fixed 4, not a fraction as in box().
        a.p.rounded(ramp, 4, tinted({0.95, 0.55, 0.1, 1}, a.tint), 0, 0.4);
    }
    a.box(0, bottom - span * 0.12, 1, span * 0.12, {0.3, 0.3, 0.32, 1});
    // The dashes run along the middle of the road: from 0.07 to 0.05 of the band above the bottom,
    // on a road 0.12 high.
    for (int i = 0; i < 10; ++i) a.box(0.02 + 0.1 * i, bottom - span * 0.07, 0.05, span * 0.02, {1, 1, 1, 0.8});
}

// Starts at the top edge, so `bottom` is also its height. It has to be painted first, as it would
// cover what is already there.
void sky(const Art& a, Color top, double bottom) {
    a.box(0, 0, 1, bottom, top, 0, -0.6);
}

using Painting = std::function<void(const Art&)>;

// The table is built on the first call and kept for the rest of the run, so the reference stays
// valid. A new sprite needs only an entry here; within a painting, later shapes cover earlier
// ones.
const std::map<std::string, Painting>& paintings() {
    static const std::map<std::string, Painting> all = {
        {"company_logo",
         [](const Art& a) {
             a.box(0, 0, 1, 1, {0.1, 0.12, 0.2, 1}, 0, -0.5);
             a.shadow(0.4, 0.2, 0.2, 0.36, 0.5);
             a.disc(0.4, 0.2, 0.2, 0.36, {0.95, 0.75, 0.2, 1});
             rescue_sign(a, 0.43, 0.25, 0.14, 0.25);
             a.words("RESCUE STUDIO", 0.2, 0.62, 0.6, 0.09, {1, 1, 1, 1});
             a.words("presents", 0.3, 0.71, 0.4, 0.05, {0.8, 0.85, 1, 0.8});
         }},
        {"game_title",
         [](const Art& a) {
             sky(a, {0.35, 0.6, 0.95, 1}, 0.7);
             city_skyline(a, 0.45, 0.75);
             a.box(0, 0.75, 1, 0.25, {0.25, 0.25, 0.28, 1});
             a.box(0, 0.86, 1, 0.02, {1, 1, 1, 0.85});
             robot_head(a, 0.43, 0.08, 0.14, 0.3);
             a.box(0.2, 0.44, 0.6, 0.18, {0.08, 0.1, 0.2, 0.8}, 0.3);
             a.words("RESCUE ROBOT", 0.2, 0.45, 0.6, 0.16, {1, 0.85, 0.25, 1});
         }},
        {"menu_bg_city",
         [](const Art& a) {
             sky(a, {0.3, 0.5, 0.85, 1}, 0.72);
             city_skyline(a, 0.35, 0.78);
             a.box(0, 0.78, 1, 0.22, {0.22, 0.22, 0.26, 1});
         }},
        {"menu_bg_jungle",
         [](const Art& a) {
             sky(a, {0.45, 0.75, 0.9, 1}, 0.7);
             jungle_hills(a, 0.35, 0.8);
             a.box(0, 0.8, 1, 0.2, {0.2, 0.4, 0.15, 1});
         }},
        {"menu_bg_stunt",
         [](const Art& a) {
             sky(a, {0.95, 0.55, 0.3, 1}, 0.75);
             stunt_ramps(a, 0.4, 0.85);
             a.box(0, 0.85, 1, 0.15, {0.35, 0.25, 0.2, 1});
         }},
        {"mode_bg", [](const Art& a) { a.box(0, 0, 1, 1, {0.14, 0.2, 0.34, 1}, 0, -0.5); }},
        {"mode_card_city",
         [](const Art& a) {
             sky(a, {0.35, 0.55, 0.9, 1}, 1);
             // The skyline's bottom, 0.85, is also where the ground on the next line starts; move
             // both together or the buildings float or sink.
             city_skyline(a, 0.3, 0.85);
             a.box(0, 0.85, 1, 0.15, {0.22, 0.22, 0.26, 1});
         }},
        {"mode_card_jungle",
         [](const Art& a) {
             sky(a, {0.45, 0.75, 0.9, 1}, 1);
             jungle_hills(a, 0.3, 0.88);
             a.box(0, 0.88, 1, 0.12, {0.2, 0.4, 0.15, 1});
         }},
        {"mode_card_stunt",
         [](const Art& a) {
             sky(a, {0.95, 0.55, 0.3, 1}, 1);
             stunt_ramps(a, 0.3, 0.9);
             a.box(0, 0.9, 1, 0.1, {0.35, 0.25, 0.2, 1});
         }},
        {"coin",
         [](const Art& a) {
             a.disc(0, 0, 1, 1, {0.8, 0.55, 0.1, 1});
             // Inset by 0.08 on each side, which leaves the darker disc showing as a rim.
             a.disc(0.08, 0.08, 0.84, 0.84, {1, 0.8, 0.2, 1});
             a.glyph(engine::icon::coin, 0.1, 0.1, 0.8, 0.8, {0.75, 0.5, 0.05, 1});
         }},
        {"star_filled", [](const Art& a) { a.glyph(engine::icon::star, 0, 0, 1, 1, {1, 0.8, 0.15, 1}); }},
        {"star_empty", [](const Art& a) { a.glyph(engine::icon::star, 0, 0, 1, 1, {0.4, 0.42, 0.5, 1}); }},
        {"level_lock",
         [](const Art& a) {
             a.box(0, 0, 1, 1, {0.05, 0.06, 0.1, 0.6}, 0.2);
             a.glyph(engine::icon::lock, 0.25, 0.25, 0.5, 0.5, {0.9, 0.9, 0.95, 1});
         }},
        {"vehicle_lock",
         [](const Art& a) {
             a.disc(0.1, 0.1, 0.8, 0.8, {0.05, 0.06, 0.1, 0.7});
             a.glyph(engine::icon::lock, 0.2, 0.2, 0.6, 0.6, {1, 1, 1, 1});
         }},
        {"level_tick",
         [](const Art& a) {
             a.disc(0, 0, 1, 1, {0.2, 0.7, 0.3, 1});
             a.glyph(engine::icon::check, 0.15, 0.15, 0.7, 0.7, {1, 1, 1, 1});
         }},
        {"level_glow",
         [](const Art& a) {
             // Calls the painter directly because box() always passes 0 as the argument after the
             // colour. Radius and that argument both follow the full height of the rect: 20 and 8
             // for a height of 100.
             a.p.rounded(part(a.r, 0.05, 0.05, 0.9, 0.9), a.r.height * 0.2, tinted({1, 0.85, 0.3, 0.55}, a.tint),
                         a.r.height * 0.08);
         }},
        {"instrument_cutter", rescue_cutter},
        {"siren_on",
         [](const Art& a) {
             a.disc(0, 0, 1, 1, {0.9, 0.15, 0.15, 1});
             a.glyph(engine::icon::siren, 0.15, 0.15, 0.7, 0.7, {1, 1, 1, 1});
         }},
        {"siren_off",
         [](const Art& a) {
             a.disc(0, 0, 1, 1, {0.3, 0.32, 0.38, 0.9});
             a.glyph(engine::icon::siren, 0.15, 0.15, 0.7, 0.7, {0.85, 0.85, 0.9, 1});
         }},
    };
    return all;
}

}  // namespace

// Looks the name up exactly, case included. An unknown name returns false before the painter is
// touched, so the caller can still draw something else in its place.
bool draw_sprite_art(UiPainter& painter, const std::string& sprite, const ScreenRect& r, const Color& tint) {
    const auto& all = paintings();
    const auto it = all.find(sprite);
    if (it == all.end()) return false;
    // Paintings may reach past their rect, so the clip is set around the whole painting and taken
    // off again before returning.
    painter.clip(r);
    it->second(Art{painter, r, tint});
    painter.unclip();
    return true;
}

}  // namespace render
