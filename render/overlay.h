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
// screen's banner slot (an image named "Banner") while that is shown; on a screen without a
// slot at the top or bottom centre, where the network was asked to put it.
struct BannerAd {
    std::string title;  // what the strip says, such as "Test ad · admob banner"
    bool top = false;

    static constexpr const char* kSlot = "Banner";
    static constexpr engine::UiRect kBottomRect{{0, -495}, {728, 90}};
    static constexpr engine::UiRect kTopRect{{0, 495}, {728, 90}};
};

}  // namespace render
