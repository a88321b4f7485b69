#include "game/frontend/OnRandomPanel.h"

#include "engine/core/random.h"

void OnRandomPanel::on_enable() {
    HideAll();
    panels.at(engine::random_range(0, 2))->set_active(true);
}

void OnRandomPanel::on_disable() { HideAll(); }

void OnRandomPanel::HideAll() {
    // When the scene goes, the panels may be gone before their parent is disabled.
    for (auto& panel : panels)
        if (panel) panel->set_active(false);
}
