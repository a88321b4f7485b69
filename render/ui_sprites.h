// Named art drawn from shapes: the window ships no pictures, so the sprites the screens name
// (the splash logo, backgrounds, mode cards, coins, stars, locks, the siren) are painted from
// rounded boxes, discs and icon glyphs. Unknown names show as a flat tone of their own.
#pragma once

#include <string>

#include "engine/ui/ui.h"
#include "render/ui_painter.h"

namespace render {

// Draws `sprite` into `r`; false when the name is not one of the drawn ones.
bool draw_sprite_art(UiPainter& painter, const std::string& sprite, const ScreenRect& r, const engine::Color& tint);

}  // namespace render
