// The working panel's timed advance.
#include "game/missions/OffWorkingPanel.h"

#include "game/missions/KR_GameManager.h"

// Starts a fresh delay whenever the panel is enabled and drops it on disable, so an expired delay
// hides the panel and moves the task on by one call to NextWorking.
void OffWorkingPanel::on_enable() { invoke(&OffWorkingPanel::CheckPanel, Delay); }

void OffWorkingPanel::on_disable() { cancel_invoke(&OffWorkingPanel::CheckPanel); }

void OffWorkingPanel::CheckPanel() {
    if (!object().active_in_hierarchy()) return;
    // Hidden before the advance, because the next step's script may show the panel again and
    // hiding it afterwards would undo that.
    object().set_active(false);
    KR_GameManager::instance->NextWorking();
}
