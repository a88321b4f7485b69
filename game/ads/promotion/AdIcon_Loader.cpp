#include "game/ads/promotion/AdIcon_Loader.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/shared/AdIDs.h"

void AdIcon_Loader::awake() { engine::world().dont_destroy_on_load(&object()); }

void AdIcon_Loader::start() {
    icon_linkKey = "#icon";
    fullinters_linkKey = "%fulladd";
    save_Adicon();
    save_FullInterstAd();
}

AdIcon_Loader::Chain AdIcon_Loader::icon_chain() {
    return {AdIDs::Iconlist,   temp_iconlink,           iterateicon,
            icon_linkKey,      AdIDs::icon_firstload,   &AdIcon_Loader::save_Adicon,
            &AdIcon_Loader::Load_Save_IconRoutine};
}

AdIcon_Loader::Chain AdIcon_Loader::fullinters_chain() {
    return {AdIDs::FullInst_list,    temp_fullinterslink,
            iteratefullinters,       fullinters_linkKey,
            AdIDs::fullinters_firstload, &AdIcon_Loader::save_FullInterstAd,
            &AdIcon_Loader::Load_Save_FullintersRoutine};
}

void AdIcon_Loader::save_Adicon() {
    if (!AdIDs::checkAdIcon || AdIDs::Iconlist.empty()) return;
    if (run_step(icon_chain())) return;
    AdIDs::icon_iterate = true;
    // Ends the full-screen chain where it stands, a download in flight included: the icons'
    // end is the loader's end, and the house interstitial then uses what is cached so far.
    stop_all_routines();
    engine::destroy(&object());
}

void AdIcon_Loader::save_FullInterstAd() {
    if (!AdIDs::checkAdIcon || AdIDs::FullInst_list.empty()) return;
    if (!run_step(fullinters_chain())) AdIDs::fullinters_iterate = true;
}

bool AdIcon_Loader::run_step(const Chain& chain) {
    if (chain.iterate >= static_cast<int>(chain.list.size())) return false;
    chain.link = chain.list[chain.iterate];
    const std::optional<std::string> package = promotion::safe_package(chain.link);
    if (package && !promotion::is_cached(promotion::cache_file(*package, chain.linkKey))) {
        // A loader whose icon chain has ended starts no download: the chain stops here.
        if (!object().is_destroying()) start_routine((this->*chain.download)());
        return true;
    }
    // The first link counts as loaded only when its image is really in the cache.
    if (chain.iterate == 0 && package) chain.firstload = true;
    ++chain.iterate;
    (this->*chain.next)();
    return true;
}

engine::Routine AdIcon_Loader::Load_Save_IconRoutine() { return download_step(icon_chain()); }

engine::Routine AdIcon_Loader::Load_Save_FullintersRoutine() {
    return download_step(fullinters_chain());
}

engine::Routine AdIcon_Loader::download_step(Chain chain) {
    bool cached = false;
    // Named first: no temporary inside a co_await (a GCC 12 fault).
    engine::Routine fetch = promotion::cache_image(chain.link, chain.linkKey, cached);
    co_await fetch;
    if (!cached) {
        // The chain ends for this run; what is cached stays valid.
        engine::debug_log("Icon not find.");
        co_return;
    }
    if (chain.iterate == 0) chain.firstload = true;
    ++chain.iterate;
    (this->*chain.next)();
}

void AdIcon_Loader::destroythis() {
    stop_all_routines();
    engine::destroy(&object());
}
