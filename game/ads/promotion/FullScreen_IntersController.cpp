/*
 * Fills the overlay with one cached full-screen image each time it is enabled, and unloads the
 * scene when the player closes it. on_enable picks the link and starts the image routine; the
 * package taken from that link is kept for a later tap.
 */
#include "game/ads/promotion/FullScreen_IntersController.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/bridge.h"
#include "engine/ui/ui.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/shared/AdIDs.h"

void FullScreen_IntersController::on_enable() {
    try {
        if (!tex) tex = std::make_unique<engine::Texture>(250, 250);
        if (auto* raw = get_component<engine::RawImage>()) raw->set_enabled(false);
        // Conditions are checked again here, because the scene can be enabled after ads were
        // switched off; it then removes itself.
        if (!AdIDs::checkAdIcon || !AdIDs::is_ParsingDone || AdIDs::is_AdsOff) {
            engine::world().unload_scene(kSceneName);
            return;
        }
        if (Adscaller::instance && Adscaller::instance->checkisrectangle)
            Adscaller::instance->hide_admob_mediumrectangle();
        const std::vector<std::string>& links = AdIDs::FullInst_list;
        // A random link is used only after the full list has been walked; until then entry 0 is
        // the one known to be cached.
        if (AdIDs::fullinters_firstload && AdIDs::fullinters_iterate && !links.empty())
            temp_iconurl = links[static_cast<std::size_t>(
                engine::random_range(0, static_cast<int>(links.size())))];
        else if (AdIDs::fullinters_firstload && !links.empty())
            temp_iconurl = links[0];
        else
            return;  // nothing cached: the overlay stays open without a picture until closed
        temp_addpackage = Get_package(temp_iconurl, ".").value_or("");
        start_routine(promotion::show_image(temp_iconurl, AdIDs::fullinters_linkKey, *tex,
                                            get_component<engine::RawImage>(), object()));
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

void FullScreen_IntersController::update() {
    // Reacts to the release of the key and takes the same path as the close button, so the banner
    // is restored either way.
    if (engine::get_key_up("escape")) on_CloseButton();
}

void FullScreen_IntersController::on_ClickAdButton() {
    if (promotion::is_safe_package(temp_addpackage))
        engine::open_url(promotion::store_link(temp_addpackage));
}

void FullScreen_IntersController::on_CloseButton() {
    // The banner slot comes back with the Audience Network banner; the AdMob top banner is
    // not shown again here.
    if (FB_BannerEventHandler::instance && !FB_BannerEventHandler::instance->is_baner_on)
        FB_BannerEventHandler::instance->load_Banner();
    engine::world().unload_scene(kSceneName);
}
