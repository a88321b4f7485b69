// Keeps the window's ad overlay and banners in step with the SDK stand-ins.
#include "app/play/AdOverlay.h"

#include "render/window.h"
#include "sdk/ads/ad_plan.h"

namespace play {

void sync_ad_overlay(render::Window& window) {
    const bool ad = sdk::ads::ad_on_screen();
    if (ad && !window.overlay_shown())
        window.show_overlay({"Test ad", "Close", [] { sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::close); }});
    else if (!ad && window.overlay_shown())
        window.hide_overlay();
    std::vector<render::BannerAd> banners;
    for (const sdk::ads::BannerOnShow& b : sdk::ads::banners_on_show())
        if (b.format == "banner") banners.push_back({"Test ad \u00b7 " + b.network + " " + b.format, b.top});
    window.show_banners(std::move(banners));
}

}  // namespace play
