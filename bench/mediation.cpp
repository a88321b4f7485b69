// One interstitial walk over the longest order list, with every network asked and none
// ready: each AdMob and Audience Network key asks its adapter to load, the video network and
// the house interstitial answer not ready, and the walk records every answer.
#include <benchmark/benchmark.h>

#include "content/register.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/platform/services.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "sdk/ads/ad_plan.h"

namespace {

void BM_InterstitialWalkNothingReady(benchmark::State& state) {
    content::register_content();
    content::reset_process_state();
    engine::World world;
    engine::install_services(world);
    engine::set_platform(engine::Platform::android);
    // Loads never fill, and their answers come long after the walk.
    sdk::ads::set_default_outcome({false, 1e6});
    engine::instantiate("AdsCaller");
    world.step(1.0 / 60);
    // Every key the walk dispatches, each a network or the house interstitial.
    ReaderXMLController::adorderhandler.replace_list(
        0, "admob,fb,unityad,adbrwinster,applovin,irns,myinster");
    MainAdsManagerController& manager = *MainAdsManagerController::instance;
    int walks = 0;
    for (auto _ : state) {
        manager.show_AD_Inster_NOW(0, "bench");
        // The loads each walk starts queue their answers; a reset keeps the queue short
        // without counting it.
        if (++walks % 512 == 0) {
            state.PauseTiming();
            sdk::ads::reset();
            sdk::ads::set_default_outcome({false, 1e6});
            state.ResumeTiming();
        }
    }
    content::reset_process_state();
}
BENCHMARK(BM_InterstitialWalkNothingReady);

}  // namespace
