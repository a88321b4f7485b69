#include "game/frontend/OnRandomPanel.h"

#include "engine/core/random.h"

void OnRandomPanel::on_enable() {
    HideAll();
    panels.at(engine::random_range(0, 2))->set_active(true);
}

void OnRandomPanel::on_disable() { HideAll(); }

void OnRandomPanel::HideAll() {
    for (auto& panel : panels) panel->set_active(false);
}
