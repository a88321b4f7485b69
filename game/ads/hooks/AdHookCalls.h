// How the screen hooks reach the AdMob adapter: banner and rectangle calls are skipped while
// the adapter does not exist yet; moment calls are made in any case and, without an adapter,
// end in the "ex-" log like any failed ad step.
#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ads/admob/Adscaller.h"

namespace ad_hooks {

template <typename F>
void banner_call(F call) {
    if (Adscaller* admob = Adscaller::instance.get()) call(*admob);
}

inline void moment_call(void (Adscaller::*moment)()) {
    try {
        (Adscaller::instance.operator->()->*moment)();
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

// A rectangle screen opens on AdMob: the loaded rectangle takes the place of `Adicon` and the
// top banner steps aside; otherwise a rectangle is requested and `Adicon` holds the place.
void admob_rectangle_or_placeholder(engine::Object* Adicon);

// A rectangle screen goes away: hide the AdMob rectangle and bring the banner slot back
// unless the Audience Network banner holds it.
void release_rectangle();

}  // namespace ad_hooks
