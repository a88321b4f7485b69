#include "game/ads/hooks/LoadingAdscript.h"

// One timer per showing, gone when the screen is hidden early.
void LoadingAdscript::on_enable() {
    cancel_invoke(&LoadingAdscript::LoadingDone);
    invoke(&LoadingAdscript::LoadingDone, 8);
}

void LoadingAdscript::on_disable() { cancel_invoke(&LoadingAdscript::LoadingDone); }

void LoadingAdscript::LoadingDone() { object().set_active(false); }
