/*
 * Publishes the ad adapters' state flags as named watched values. Each name is registered with a
 * function that looks the adapter up when it is called, so registration can come before the
 * adapters exist and a value is never read through a stale pointer. The tables of names and member
 * pointers feed watch_field, which builds names such as "Adscaller.checkisbanner".
 */
#include "game/ads/mediation/AdapterWatchedValues.h"

#include <string>

#include "engine/core/watch.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/FBEventHandler.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/MainAdsManagerController.h"

namespace {

// Owner needs a static instance with get(), and T is deduced from the field, so bool flags and
// pausecount share this code.
template <typename Owner, typename T>
void watch_field(const char* owner, const char* name, T Owner::*field) {
    engine::watch_value(std::string(owner) + "." + name, [field]() -> std::optional<std::string> {
        Owner* o = Owner::instance.get();
        // No adapter gives an empty result, which differs from a flag that is false.
        if (!o) return std::nullopt;
        return engine::watch_text(o->*field);
    });
}

}  // namespace

void register_adapter_watched_values() {
    // A new bool flag of Adscaller needs only a row here; the loop below registers it.
    const std::pair<const char*, bool Adscaller::*> admob[] = {
        {"checkisbanner", &Adscaller::checkisbanner},
        {"checkisrectangle", &Adscaller::checkisrectangle},
        {"checkisinterstitial", &Adscaller::checkisinterstitial},
        {"checkisRewardinterstitial", &Adscaller::checkisRewardinterstitial},
        {"checkisvideo", &Adscaller::checkisvideo},
        {"checkingbanad", &Adscaller::checkingbanad},
        {"checkingrecad", &Adscaller::checkingrecad},
        {"firstIDcheckban", &Adscaller::firstIDcheckban},
        {"secondIDcheckban", &Adscaller::secondIDcheckban},
        {"firstIDcheckbanrec", &Adscaller::firstIDcheckbanrec},
        {"secondIDcheckbanrec", &Adscaller::secondIDcheckbanrec},
        {"firstIDcheckinst", &Adscaller::firstIDcheckinst},
        {"secondIDcheckinst", &Adscaller::secondIDcheckinst},
        {"firstIDcheck_rewardinst", &Adscaller::firstIDcheck_rewardinst},
        {"secondIDcheck_rewardinst", &Adscaller::secondIDcheck_rewardinst},
    };
    for (const auto& [name, field] : admob) watch_field("Adscaller", name, field);
    // Registered on its own because the table's type takes only bool members.
    watch_field("Adscaller", "pausecount", &Adscaller::pausecount);

    const std::pair<const char*, bool FBEventHandler::*> fb[] = {
        {"is_Available_Interest", &FBEventHandler::is_Available_Interest},
        {"is_Available_RewardVideo", &FBEventHandler::is_Available_RewardVideo},
        {"firstIDcheck", &FBEventHandler::firstIDcheck},
        {"secondIDcheck", &FBEventHandler::secondIDcheck},
    };
    for (const auto& [name, field] : fb) watch_field("FBEventHandler", name, field);

    const std::pair<const char*, bool FB_BannerEventHandler::*> banner[] = {
        {"is_baner_on", &FB_BannerEventHandler::is_baner_on},
        {"checking", &FB_BannerEventHandler::checking},
        {"firstIDcheck", &FB_BannerEventHandler::firstIDcheck},
        {"secondIDcheck", &FB_BannerEventHandler::secondIDcheck},
    };
    for (const auto& [name, field] : banner) watch_field("FB_BannerEventHandler", name, field);

    engine::watch_value("MainAdsManagerController.videocomplete", []() -> std::optional<std::string> {
        // videocomplete is static and could be read without a controller; the test makes the value
        // empty until one exists.
        if (!MainAdsManagerController::instance) return std::nullopt;
        // Reports how many listeners are subscribed, not whether a reward was given.
        return engine::watch_text(static_cast<int>(MainAdsManagerController::videocomplete.size()));
    });
}
