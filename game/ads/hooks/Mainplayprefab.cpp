/*
 * Tells the first start in a process from later ones by the static onetime. awake only reads the
 * flag and start clears it, so both take the first-time branch together.
 */
#include "game/ads/hooks/Mainplayprefab.h"

#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "game/ads/hooks/AdHookCalls.h"

void Mainplayprefab::awake() {
    if (onetime) engine::instantiate(xml_Readerobj);
}

void Mainplayprefab::start() {
    engine::set_time_scale(1);
    if (onetime) {
        onetime = false;
        if (engine::platform() == engine::Platform::android)
            ad_hooks::banner_call([](Adscaller& a) { a.show_smartbanner(); });
        return;
    }
    ad_hooks::banner_call([](Adscaller& a) { a.show_smartbanner(); });
    ad_hooks::moment_call(&Adscaller::on_levelselection);
}
