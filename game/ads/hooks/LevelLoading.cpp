#include "game/ads/hooks/LevelLoading.h"

// The timer belongs to the screen on show: hidden early, it must not fire later, and a
// second enabling must not stack a second one.
void LevelLoading::on_enable() {
    cancel_invoke(&LevelLoading::LoadingDone);
    invoke(&LevelLoading::LoadingDone, 8);
}

void LevelLoading::on_disable() { cancel_invoke(&LevelLoading::LoadingDone); }

void LevelLoading::LoadingDone() {
    EverythingPanel->set_active(true);
    object().set_active(false);
    cancel_invoke(&LevelLoading::LoadingDone);
}
