// The configuration chain: local file, account file, global file, each decrypted and applied
// in turn, with reachability tested between them; every way the chain can end is in
// chain_step and fetch_source.
#include "game/ads/config/ReaderXMLController.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/reachability.h"
#include "engine/net/web.h"
#include "engine/platform/bridge.h"
#include "engine/platform/paths.h"
#include "game/ads/config/AdConfigApply.h"
#include "engine/crypto/string_cipher.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"

namespace {

// Runs the chain as a cycle: start() obtains the local text, apply_source() parses and applies it,
// and chain_step() moves type_xml on and starts fetch_source(), whose result comes back into
// apply_source(). type_xml has to name the source being applied, so it changes before the next
// download starts. is_Available_adscallerobj is shared with level selection and guards each
// creation of the adapters in the chain. On Android the local step also schedules the start-up
// interstitial, which works through up to three identifiers on its own.
void log_exception(const std::exception& e) { engine::debug_log(std::string("ex-") + e.what()); }

// Binary mode keeps the encrypted text byte for byte. An unreadable path throws, which start()
// catches and logs.
std::string read_text_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Any other reachability value counts as offline.
bool is_online() {
    const engine::Reachability r = engine::internet_reachability();
    return r == engine::Reachability::carrier_data ||
           r == engine::Reachability::local_area_network;
}

}  // namespace

void ReaderXMLController::awake() {
    instance = this;
    // Copied to a static so that start_adscallerobj() can still create the adapters after this
    // object is destroyed.
    adscaller_template = AdsCaller;
    // The chain spans several downloads, so the loader has to survive a scene change in between.
    engine::world().dont_destroy_on_load(&object());
    if (engine::platform() == engine::Platform::android) {
        // A failing SDK start is only logged, so the configuration chain still runs.
        try {
            sdk::fb::initialize();
        } catch (const std::exception& e) {
            log_exception(e);
        }
    }
}

void ReaderXMLController::start() {
    is_Available_adscallerobj = false;
    AdIDs::icon_linkKey = "#icon";
    AdIDs::fullinters_linkKey = "%fulladd";
    type_xml = XMLType::local;
    // Off Android the read, decryption, parsing and applying all run inside this try. On Android
    // the work continues in the routine, beyond its reach.
    try {
        xmlpath = engine::streaming_assets_path().string() + "/Data.xml";
        // On the phone the streaming assets lie inside the package: fetched like a web source.
        if (engine::platform() == engine::Platform::android)
            start_routine(fetch_source(xmlpath));
        else
            apply_source(engine::StringCipher::Decrypt(read_text_file(xmlpath), encryption_password));
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

void ReaderXMLController::on_destroy() {
    // Another loader may have taken over instance in its own awake(); only the current one may
    // clear it.
    if (instance == this) instance = nullptr;
    // The start-up interstitial's callbacks come through this object; none will arrive now.
    if (interstitialAd) interstitialAd->dispose();
}

// Neither tests nor sets is_Available_adscallerobj; keeping to one set of adapters is up to the
// caller.
void ReaderXMLController::start_adscallerobj() { engine::instantiate(adscaller_template); }

void ReaderXMLController::add_adorderHandler(int AdOrder, std::string_view text) {
    adorderhandler.replace_list(AdOrder, text);
}

// The address is taken by value because the coroutine suspends: a reference to Account_UR or
// xmlpath would follow later changes to that field.
engine::Routine ReaderXMLController::fetch_source(std::string address) {
    xmlpath = address;
    if (address.empty()) {
        engine::debug_log("xml path is null");
        co_return;
    }
    engine::WebLimits limits = engine::web::default_limits();
    limits.total_seconds = BuildSettings::get().download_timeout_seconds;
    // Keeps the connect limit within the total: with a total of 8 seconds and a default connect
    // limit of 10, it becomes 8.
    limits.connect_seconds = std::min(limits.connect_seconds, limits.total_seconds);
    const engine::WebRequestPtr request = engine::web::get(address, limits);
    // Polled frame by frame: under GCC 12, ASan saw a capturing predicate built inside the
    // co_await expression released twice, so no lambda temporary is awaited here.
    while (!request->done()) co_await engine::next_frame();
    if (request->is_error()) {
        engine::debug_log("filenotfound");
        // Level selection may have created the adapters already; a second set would double
        // every ad.
        if (!is_Available_adscallerobj) {
            // Set before instantiate(), so code that runs during creation and tests the flag
            // already finds it true.
            is_Available_adscallerobj = true;
            engine::instantiate(AdsCaller);
        }
        engine::destroy(&object());
        co_return;
    }
    // A broken file throws out of the sequence: the engine's error log reports it and the
    // chain stops here.
    apply_source(engine::StringCipher::Decrypt(request->text(), encryption_password));
}

void ReaderXMLController::apply_source(const std::string& plain) {
    // Parsing comes first: if it throws, no value has been written and xmlObj keeps the previous
    // document.
    xmlObj = AdConfigDocument::parse(plain);
    AdConfigApply rules(*this, adorderhandler, BuildSettings::get());
    rules.rebuild_promotion_lists = [this] { build_promotion_lists(*this); };
    rules.apply(xmlObj, type_xml);
    // Has to follow apply(), since the next step reads Account_UR and Game_UR, which the source
    // just applied may have set.
    chain_step();
}

void ReaderXMLController::chain_step() {
    try {
        // Tested after every applied source, the global one included, so is_ParsingDone becomes
        // true only if the device is still online at the end.
        if (!is_online()) {
            AdIDs::is_ParsingDone = false;
            // Offline after the local file, the shipped values are all there is, so the adapters
            // start with those.
            if (type_xml == XMLType::local && !is_Available_adscallerobj) {
                is_Available_adscallerobj = true;
                engine::instantiate(AdsCaller);
            }
            engine::destroy(&object());
            return;
        }
        // On entry type_xml names the source just applied: local leads to Acount, Acount to
        // Global, and Global finishes the chain.
        switch (type_xml) {
            case XMLType::local:
                if (engine::platform() == engine::Platform::android)
                    invoke(&ReaderXMLController::show_startappadd, 1.5);
                // Changed before the routine starts, because apply_source() passes type_xml to the
                // rules when the account file arrives.
                type_xml = XMLType::Acount;
                engine::debug_log("localcomplete");
                start_routine(fetch_source(Account_UR));
                break;
            case XMLType::Acount:
                type_xml = XMLType::Global;
                engine::debug_log("Accountcomplete");
                start_routine(fetch_source(Game_UR));
                break;
            case XMLType::Global:
                AdIDs::is_ParsingDone = true;
                // The start screen may be gone by now; that is no failure.
                try {
                    // The hook runs only if the tagged object exists and a hook is set. The
                    // catch-all around it lets the adapters and promotion images follow even if it
                    // throws.
                    if (engine::Object* player = engine::find_with_tag("Player"))
                        if (native_banner_run) native_banner_run(*player);
                } catch (...) {
                }
                if (!is_Available_adscallerobj) {
                    is_Available_adscallerobj = true;
                    engine::instantiate(AdsCaller);
                    engine::debug_log("globalcomplete");
                }
                // Also when level selection created the adapters mid-chain: the promotion
                // images are this step's to start.
                if (AdIDs::checkAdIcon || !AdIDs::is_AdsOff) {
                    engine::debug_log("adiconloader");
                    engine::instantiate(AdIcon_Loader);
                }
                engine::destroy(&object());
                break;
        }
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// Only the last path segment counts. With endkey ".", "apps/com.a.game.png" gives the segment
// "com.a.game.png", whose last "." is at index 10, so the result is "com.a.game". "a.b/c" passes
// the first test but yields nothing, as its segment "c" has no ".".
std::optional<std::string> ReaderXMLController::Get_package(std::string_view getstring,
                                                            std::string_view endkey) {
    if (getstring.find('/') == std::string_view::npos ||
        getstring.find(endkey) == std::string_view::npos)
        return std::nullopt;
    const std::string_view segment = getstring.substr(getstring.rfind('/') + 1);
    const std::size_t end = segment.rfind(endkey);
    // A last segment without the key, or with nothing before it, names no package.
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    return std::string(segment.substr(0, end));
}

bool ReaderXMLController::isapppresent(std::string_view app_packagename) {
    // Off Android no app counts as installed, so build_promotion_lists() keeps every link that
    // yields a package id.
    if (engine::platform() != engine::Platform::android) return false;
    return engine::is_package_installed(app_packagename);
}

void ReaderXMLController::build_promotion_lists(const ReaderXMLFields& links) {
    // The rules can call this again for a later source; without clearing, links from the earlier
    // call would appear twice.
    AdIDs::Iconlist.clear();
    AdIDs::FullInst_list.clear();
    auto keep = [](const std::string& link) {
        const std::optional<std::string> package = Get_package(link, ".");
        return package && !isapppresent(*package);
    };
    for (const std::string* link :
         {&links.ICON_AdA, &links.ICON_AdB, &links.ICON_AdC, &links.ICON_AdD, &links.ICON_AdE,
          &links.ICON_AdF, &links.ICON_AdG, &links.ICON_AdH, &links.ICON_AdI, &links.ICON_AdJ})
        if (keep(*link)) AdIDs::Iconlist.push_back(*link);
    for (const std::string* link :
         {&links.Fullscreen_AdA, &links.Fullscreen_AdB, &links.Fullscreen_AdC,
          &links.Fullscreen_AdD, &links.Fullscreen_AdE, &links.Fullscreen_AdF})
        if (keep(*link)) AdIDs::FullInst_list.push_back(*link);
}

void ReaderXMLController::show_startappadd() {
    try {
        load_fbadfirst();
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// Tries one identifier per call, chosen by the two flags: neither set picks FB_InterId, the first
// alone FB_2InterId, both FB_3InterId. The failure callback sets the next flag and calls again, so
// three failures in a row use all three identifiers and the last only disposes of the ad. The
// flags are not cleared in between, so a later call resumes at the identifier reached.
void ReaderXMLController::load_fbadfirst() {
    if (interstitialAd) interstitialAd->dispose();
    const std::string& id = !firstIDcheck    ? AdIDs::FB_InterId
                            : !secondIDcheck ? AdIDs::FB_2InterId
                                             : AdIDs::FB_3InterId;
    interstitialAd = sdk::fb::InterstitialAd::create(id);
    interstitialAd->register_for(object());
    interstitialAd->InterstitialAdDidLoad = [this] {
        engine::debug_log("Interstitial ad fb loaded.");
        interstitialAd->show();
    };
    interstitialAd->InterstitialAdDidFailWithError = [this](const std::string& error) {
        engine::debug_log("Interstitial ad fb failed to load with error: " + error);
        if (!firstIDcheck) {
            firstIDcheck = true;
            load_fbadfirst();
        } else if (!secondIDcheck) {
            secondIDcheck = true;
            load_fbadfirst();
        } else {
            interstitialAd->dispose();
        }
    };
    interstitialAd->InterstitialAdDidClose = [this] {
        engine::debug_log("Interstitial ad did close.");
        interstitialAd->dispose();
    };
    // Comes last so that the callbacks are in place before loading can report a result.
    interstitialAd->load();
}

void ReaderXMLController::reset() {
    // Static members outlive each loader and have to be cleared by hand; per-object fields such as
    // type_xml and firstIDcheck start from their initialisers in a new loader.
    is_Available_adscallerobj = false;
    adscaller_template = {};
    adorderhandler.clear();
    native_banner_run = nullptr;
}
