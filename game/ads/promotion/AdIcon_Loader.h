// The promotion image cache: walks the icon links and the full-screen links once per run,
// downloads each image that is not yet in the data folder and raises the AdIDs progress
// flags that tell the icons and the house interstitial which images they may use. Created
// once per run by the configuration loader; survives scene loads until the icon chain ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/ads/promotion/PromotionCache.h"

class AdIcon_Loader : public engine::Component, public PromotionLinkRules {
public:
    std::string icon_linkKey;
    std::string fullinters_linkKey;
    std::string temp_iconlink;
    std::string temp_fullinterslink;
    int iterateicon = 0;
    int iteratefullinters = 0;

    void awake() override;
    void start() override;

    // One step of each chain.
    void save_Adicon();
    void save_FullInterstAd();
    engine::Routine Load_Save_IconRoutine();
    engine::Routine Load_Save_FullintersRoutine();
    // For scene wiring: stops every step and destroys the loader.
    void destroythis();

private:
    // What tells the two chains apart; the steps are the same.
    struct Chain {
        const std::vector<std::string>& list;
        std::string& link;
        int& iterate;
        const std::string& linkKey;
        bool& firstload;
        void (AdIcon_Loader::*next)();
        engine::Routine (AdIcon_Loader::*download)();
    };
    Chain icon_chain();
    Chain fullinters_chain();
    // Steps 2 and 5 of a chain: the next link, at once when its image is cached (or its link
    // is skipped), through the timed download step otherwise. False at the list's end.
    bool run_step(const Chain& chain);
    engine::Routine download_step(Chain chain);
};
