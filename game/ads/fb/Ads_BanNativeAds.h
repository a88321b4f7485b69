// The rectangle ad of a screen: while its object is active it loads an Audience Network
// rectangle (three placement ids) and, when that network is off or all three ids fail, uses
// the AdMob rectangle instead. `Adicon` holds the place while no ad covers it.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "sdk/ads/fb/fb.h"

class Ads_BanNativeAds : public engine::Component {
public:
    std::shared_ptr<sdk::fb::AdView> adView;
    engine::Ref<engine::Object> Adicon;
    bool firstIDcheck = false;
    bool secondIDcheck = false;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    void LoadBanner();

private:
    void admob_path();
    void set_adicon(bool shown);
};
