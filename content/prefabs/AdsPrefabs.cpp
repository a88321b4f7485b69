// The ad templates: the configuration loader with its build settings, the object that brings
// the mediation manager and the three network adapters, and the promotion image cache.
#include "content/prefabs/AdsPrefabs.h"

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "game/ads/config/AdWatchedValues.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/FBEventHandler.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/AdapterWatchedValues.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/ads/unityad/UnityAdsEventHandler.h"
#include "game/ads/promotion/AdIcon_Loader.h"
#include "game/shared/BuildSettings.h"
#include "sdk/ads/ad_plan.h"

namespace content {

void register_ads_prefabs() {
    engine::register_template("ReaderXMLController", [] {
        engine::Object* root = engine::create_object("ReaderXMLController");
        auto* loader = root->add_component<ReaderXMLController>();
        loader->AdsCaller = {"AdsCaller"};
        loader->AdIcon_Loader = {"AdIcon_Loader"};
        loader->encryption_password = BuildSettings::get().configuration_pass_phrase;
        return root;
    });
    engine::register_template("AdsCaller", [] {
        engine::Object* root = engine::create_object("AdsCaller");
        root->add_component<MainAdsManagerController>();
        root->add_component<FBEventHandler>();
        root->add_component<FB_BannerEventHandler>();
        root->add_component<UnityAdsEventHandler>();
        // Last: its start asks the Audience Network banner, which must have started first.
        root->add_component<Adscaller>();
        return root;
    });
    engine::register_template("AdIcon_Loader", [] {
        engine::Object* root = engine::create_object("AdIcon_Loader");
        root->add_component<AdIcon_Loader>();
        return root;
    });
    register_ad_watched_values();
    register_adapter_watched_values();
    engine::register_service_installer([](engine::World& world) { sdk::ads::install(world); });
}

}  // namespace content
