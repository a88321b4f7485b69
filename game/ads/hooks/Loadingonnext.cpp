#include "game/ads/hooks/Loadingonnext.h"

#include "game/missions/KR_Ui_Handler.h"

// One timer per showing, gone when the screen is hidden early: a loading panel that the
// level hid must not move the player on to the next level later.
void Loadingonnext::on_enable() {
    cancel_invoke(&Loadingonnext::LoadingDone);
    invoke(&Loadingonnext::LoadingDone, 8);
}

void Loadingonnext::on_disable() { cancel_invoke(&Loadingonnext::LoadingDone); }

void Loadingonnext::LoadingDone() { KR_Ui_Handler::instance->Next(); }
