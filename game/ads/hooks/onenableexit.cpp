/*
 * Uses moment_call, so a failing ad step is only logged.
 */
#include "game/ads/hooks/onenableexit.h"

#include "game/ads/hooks/AdHookCalls.h"

void onenableexit::on_enable() {
    if (isInterstitial) ad_hooks::moment_call(&Adscaller::on_exit_AD);
}
