/*
 * Uses moment_call, so an exception is logged, not passed on.
 */
#include "game/ads/hooks/onenableLSelection.h"

#include "game/ads/hooks/AdHookCalls.h"

void onenableLSelection::on_enable() {
    if (isInterstitial) ad_hooks::moment_call(&Adscaller::on_levelselection);
}
