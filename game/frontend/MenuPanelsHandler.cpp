/*
 * One endless routine adds panels to those already showing, and clears them when count wraps.
 */
#include "game/frontend/MenuPanelsHandler.h"

void MenuPanelsHandler::start() {
    count = 0;
    if (!panels.empty()) start_routine(Slideshow());
}

engine::Routine MenuPanelsHandler::Slideshow() {
    for (;;) {
        panels[count]->set_active(true);
        if (++count == static_cast<int>(panels.size())) count = 0;
        co_await engine::seconds(3);
        // Zero means the last panel is up; testing after the wait gives it its full 3 s.
        if (count == 0)
            for (auto& panel : panels) panel->set_active(false);
    }
}
