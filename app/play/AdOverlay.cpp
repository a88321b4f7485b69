// Keeps the window's ad overlay in step with the SDK stand-ins.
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
}

}  // namespace play
