// A full-screen layer over the game that the game's own UI does not hold: the stand-in for a
// third-party full-screen ad. It covers the screen, shows a title and takes every pointer;
// only its one button answers.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/ui.h"

namespace render {

struct Overlay {
    std::string title;
    std::string button;
    std::function<void()> on_button;

    // The button's place on the reference canvas: the bottom-right corner.
    static constexpr engine::UiRect kButtonRect{{700, -420}, {360, 120}};
};

}  // namespace render
