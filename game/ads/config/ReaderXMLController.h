// The configuration loader that starts the whole ad system: it reads the shipped
// "/Data.xml", then (online) the account file and the global file it names, applies each to
// AdIDs, its own fields and the order store, builds the promotion link lists, shows the
// start-up Audience Network interstitial on Android, and finally brings the mediation
// manager and the adapters into being from its "AdsCaller" template. One per process.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/prefab.h"
#include "engine/core/process_state.h"
#include "engine/core/routine.h"
#include "game/ads/config/AdConfigDocument.h"
#include "game/ads/config/AdOrderHandler.h"
#include "game/ads/config/ReaderXMLFields.h"
#include "game/ads/config/XMLType.h"
#include "sdk/ads/fb/fb.h"

class ReaderXMLController : public engine::Component, public ReaderXMLFields {
public:
    static inline engine::Instance<ReaderXMLController> instance;
    // The ad order store, for the mediation and the performance probe.
    static inline AdOrderHandler adorderhandler;
    // Set by the start screen: runs its On_NativeBanRun on the object tagged "Player" once the
    // whole chain has been read online.
    static inline std::function<void(engine::Object& player)> native_banner_run;

    engine::Template AdsCaller;
    engine::Template AdIcon_Loader;
    std::string xmlpath;
    std::string encryption_password;
    XMLType type_xml = XMLType::local;
    AdConfigDocument xmlObj;
    // Process-wide, as the level-selection hook still needs them once the loader is gone:
    // whether the adapters exist, and the template that brings them.
    static inline bool is_Available_adscallerobj = false;
    static inline engine::Template adscaller_template;
    std::shared_ptr<sdk::fb::InterstitialAd> interstitialAd;
    bool firstIDcheck = false;
    bool secondIDcheck = false;

    void awake() override;
    void start() override;
    void on_destroy() override;

    static void start_adscallerobj();
    static void add_adorderHandler(int AdOrder, std::string_view text);

    // The package id of a promotion link: the last path segment up to its last endkey;
    // nothing when the link has no "/" or no endkey, or the segment yields no id.
    static std::optional<std::string> Get_package(std::string_view getstring,
                                                  std::string_view endkey);
    static bool isapppresent(std::string_view app_packagename);
    // Refills AdIDs.Iconlist and AdIDs.FullInst_list from the links, leaving out links
    // without a package id and apps installed on the device.
    static void build_promotion_lists(const ReaderXMLFields& links);

    void show_startappadd();
    void load_fbadfirst();

    // Back to a fresh process: no loader, empty order store.
    static void reset();
    static inline const engine::ProcessState process_state{&reset};

private:
    engine::Routine fetch_source(std::string address);
    void apply_source(const std::string& plain);
    void chain_step();
};
