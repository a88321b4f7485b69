// The house interstitial: the overlay scene "FullScrenInstertitial", loaded by the mediation
// on top of whatever shows, fills its picture with a promoted app's cached full-screen image.
// A tap on the picture opens the app's store page; the close button or the back key unloads
// the overlay.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/texture.h"
#include "game/ads/promotion/PromotionCache.h"

class FullScreen_IntersController : public engine::Component, public PromotionLinkRules {
public:
    static constexpr const char* kSceneName = "FullScrenInstertitial";

    std::string temp_addpackage;
    std::string temp_iconurl;
    std::unique_ptr<engine::Texture> tex;

    void on_enable() override;
    void update() override;

    void on_ClickAdButton();
    void on_CloseButton();
};
