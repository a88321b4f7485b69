// A full-screen layer over the game that the game's own UI does not hold: the stand-in for a
// third-party full-screen ad. It covers the screen, shows a title and takes every pointer;
// only its one button answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui.h"

namespace render {

struct Overlay {
    std::string title;
    std::string button;
    std::function<void()> on_button;

    // The button's place on the reference canvas: the bottom-right corner.
    static constexpr engine::UiRect kButtonRect{{700, -420}, {360, 120}};
};

// A third-party banner on show: the stand-in network's strip, drawn over the game's UI in the
// banner slot at the bottom (or top) centre of the screen.
struct BannerAd {
    std::string title;  // what the strip says, such as "Test ad · admob banner"
    bool top = false;

    // The strip's place on the reference canvas, the game's "Banner" slot at the bottom.
    static constexpr engine::UiRect kBottomRect{{0, -490}, {728, 90}};
    static constexpr engine::UiRect kTopRect{{0, 490}, {728, 90}};
};

}  // namespace render
