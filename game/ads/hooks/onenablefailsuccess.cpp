/*
 * Picks one of two Adscaller operations by isInterstitial, so each enabling asks for one.
 */
#include "game/ads/hooks/onenablefailsuccess.h"

#include "game/ads/hooks/AdHookCalls.h"

void onenablefailsuccess::on_enable() {
    ad_hooks::moment_call(isInterstitial
                                    ? &Adscaller::on_fail_sucess_commercial_AD
                                    : &Adscaller::on_pause_AD);
}
