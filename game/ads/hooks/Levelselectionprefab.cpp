#include "game/ads/hooks/Levelselectionprefab.h"

#include "engine/core/world.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/ads/hooks/AdHookCalls.h"

void Levelselectionprefab::on_enable() {
    engine::set_time_scale(1);
    if (Adscaller::instance) {
        Adscaller::instance->show_smartbanner();
        return;
    }
    // The flag and the template outlive the loader, which is gone by now on most chains.
    if (!ReaderXMLController::is_Available_adscallerobj) {
        ReaderXMLController::is_Available_adscallerobj = true;
        ReaderXMLController::start_adscallerobj();
    }
}
