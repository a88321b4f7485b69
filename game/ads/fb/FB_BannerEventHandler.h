// The Audience Network banner: the first choice of the game's banner slot, shown at the
// bottom; after its three placement ids fail it hands the slot to the AdMob top banner.
// Created once per process from the "AdsCaller" template; survives scene loads.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "sdk/ads/fb/fb.h"

class FB_BannerEventHandler : public engine::Component {
public:
    static inline engine::Instance<FB_BannerEventHandler> instance;

    std::shared_ptr<sdk::fb::AdView> adView;
    bool is_baner_on = false;
    // A new banner load may start.
    bool checking = false;
    bool firstIDcheck = false;
    bool secondIDcheck = false;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void load_Banner();
    void on_failbanner();
    void ondestroy_Banner();
};
