// The configuration loader against a real HTTP server on 127.0.0.1: every way the chain
// ends, the start-up interstitial's three ids, and the promotion link rules.
#include "game/ads/config/ReaderXMLController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/register.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/watch.h"
#include "engine/net/reachability.h"
#include "engine/platform/bridge.h"
#include "engine/platform/paths.h"
#include "engine/platform/services.h"
#include "game/ads/config/ConfigTestSupport.h"
#include "support/loopback_http_server.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "engine/crypto/string_cipher.h"
#include "game/ads/unityad/UnityAdsEventHandler.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"
#include "sdk/ads/ad_plan.h"
#include "support/content_world.h"

namespace {


// Runs the real loader from start to end: a test writes an encrypted local file into a temporary
// streaming folder, sets the server's answers, starts the loader and then advances frames. These
// steps have to come in that order, because the loader begins reading once it runs. A finished
// chain shows as the loader's instance going away, while a stopped one leaves it idle, so tests of
// the second kind run a fixed number of frames or wait for an error. The debug lines give the path
// taken, and the AdIDs store gives its result.
class ReaderXMLControllerTest : public testing_support::ContentWorldTest {
protected:
    void SetUp() override {
        ContentWorldTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        streaming = std::filesystem::temp_directory_path() /
                    ("rescuebot-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(streaming);
        engine::set_streaming_assets_path(streaming);
        // Taken from the build settings, so the files written here decrypt with the phrase the
        // loader is configured with.
        pass = BuildSettings::get().configuration_pass_phrase;
    }
    // Puts back what is process-wide: the settings, which one test changes, and the streaming
    // path, which must stop pointing at the folder before the folder is removed.
    void TearDown() override {
        BuildSettings::set(BuildSettings::load(engine::content_dir() / "build-settings.json"));
        engine::set_streaming_assets_path(engine::content_dir() / "streaming");
        content::reset_process_state();
        std::filesystem::remove_all(streaming);
    }

    std::string encrypted(const std::string& elements) const {
        return engine::StringCipher::Encrypt("<Root>" + elements + "</Root>", pass);
    }
    void local_file(const std::string& elements) const {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a loader can open it.
        std::ofstream(streaming / "Data.xml", std::ios::binary) << encrypted(elements);
    }
    void serve(const std::string& path, const std::string& elements) {
        server.answer(path, LoopbackHttpServer::reply(200, encrypted(elements)));
    }
    // The local file naming the server's account and global files.
    std::string addresses() const {
        // Gives bare attributes, not an element, so that a test can add its own beside them in the
        // same ADDIDs.
        return "AO_UR=\"" + server.url("/account.enc") + "\" GO_UR=\"" + server.url("/global.enc") +
               "\"";
    }

    void start_loader() { engine::instantiate("ReaderXMLController"); }

    // Compares whole lines, so a message with a changed tail does not match.
    static bool logged(const std::string& text) {
        for (const auto& l : engine::log_lines())
            if (l.text == text) return true;
        return false;
    }
    // Keeps the logged order and leaves out the other kinds, so a test can compare the full
    // sequence of chain steps.
    static std::vector<std::string> debug_lines() {
        std::vector<std::string> out;
        for (const auto& l : engine::log_lines())
            if (l.kind == engine::LogKind::debug) out.push_back(l.text);
        return out;
    }

    // Frames until the condition holds; bounded in real time.
    bool frames_until(const std::function<bool()>& done, double real_seconds = 10) {
        // Measured on the real clock because the server answers in real time, however fast the
        // frames run. The short sleep below gives it a chance to do so.
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration<double>(real_seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool loader_gone() const { return ReaderXMLController::instance.get() == nullptr; }
    bool adapters_created() const { return MainAdsManagerController::instance.get() != nullptr; }

    LoopbackHttpServer server;
    std::filesystem::path streaming;
    std::string pass;
};

}  // namespace

TEST_F(ReaderXMLControllerTest, OnlineChainReadsAllThreeSourcesAndStartsTheAdSystem) {
    local_file("<ADDIDs " + addresses() + R"( AdmbBan_ID="local-banner" Video_AdOrder="admob"/>)");
    serve("/account.enc",
          R"(<ADDIDs Video_AdOrder="fb,admob" CheckAdIcon="true" PakgeA="http://h/img/com.a.png"
                     PakgeB="no-slash" FULAdA="http://h/img/com.b.png"/>)");
    serve("/global.enc", R"(<ADDIDs AdmbBan_ID="global-banner" CheckAdmb="true" Video_AdOrder="unityad"/>)");
    start_loader();
    ASSERT_TRUE(frames_until([&] { return loader_gone(); })) << debug_lines().size();

    // One line per source in reading order, then the image cache. An extra or missing step fails
    // the comparison.
    const std::vector<std::string> expected = {"localcomplete", "Accountcomplete", "globalcomplete",
                                               "adiconloader"};
    EXPECT_EQ(debug_lines(), expected);
    EXPECT_TRUE(AdIDs::is_ParsingDone);
    EXPECT_TRUE(adapters_created());
    EXPECT_NE(UnityAdsEventHandler::instance.get(), nullptr);
    EXPECT_NE(engine::find_object("AdIcon_Loader"), nullptr);
    // The global file is read last, so its banner id replaces the local one. Its order list
    // replaces the account's "fb,admob" as well, because the same element sets CheckAdmb to true.
    EXPECT_EQ(AdIDs::Admobbanner, "global-banner");
    EXPECT_EQ(ReaderXMLController::adorderhandler.list_text(3), "unityad");
    EXPECT_TRUE(AdIDs::checkAdIcon);
    // "no-slash" gives no package id and is left out, so only the first of the two icon links
    // remains.
    EXPECT_EQ(AdIDs::Iconlist, std::vector<std::string>{"http://h/img/com.a.png"});
    EXPECT_EQ(AdIDs::FullInst_list, std::vector<std::string>{"http://h/img/com.b.png"});
    EXPECT_EQ(AdIDs::icon_linkKey, "#icon");
    EXPECT_EQ(AdIDs::fullinters_linkKey, "%fulladd");
    // One request for the account file and one for the global file; the local file comes from
    // disk.
    EXPECT_EQ(server.requests_served(), 2);
}

TEST_F(ReaderXMLControllerTest, OfflineStartAppliesTheLocalFileAndStartsTheAdaptersAtOnce) {
    for (engine::Platform platform : {engine::Platform::desktop, engine::Platform::android}) {
        // The second round runs in the same process and would otherwise start with the first one's
        // store and adapters.
        content::reset_process_state();
        engine::clear_log();
        engine::set_platform(platform);
        engine::set_internet_reachability(engine::Reachability::not_reachable);
        local_file("<ADDIDs " + addresses() + R"( Unity_ID="7777777"/>)");
        int fb_interstitial_loads = 0;
        sdk::ads::add_ad_listener([&](const sdk::ads::AdEvent& e) {
            // The condition counts as 0 or 1, so only load events of FB interstitials are added
            // up.
            fb_interstitial_loads += e.network == "fb" && e.format == "interstitial" && e.what == "load";
        });
        start_loader();
        ASSERT_TRUE(frames_until([&] { return loader_gone(); }));
        frames(120);  // past the start-up interstitial's 1.5 s
        EXPECT_EQ(AdIDs::UnityId, "7777777");
        EXPECT_FALSE(AdIDs::is_ParsingDone);
        EXPECT_TRUE(adapters_created());
        // On the phone the Audience Network adapter loads its own interstitial; the start-up
        // one would be a second load.
        EXPECT_EQ(fb_interstitial_loads, platform == engine::Platform::android ? 1 : 0);
        // A local file that fails is logged with this prefix, so its absence shows that the file
        // was read without an error.
        for (const std::string& line : debug_lines()) EXPECT_EQ(line.find("ex-"), std::string::npos) << line;
        // The local file names both addresses, yet neither is requested while offline.
        EXPECT_EQ(server.requests_served(), 0);
    }
}

TEST_F(ReaderXMLControllerTest, AnEmptyAccountAddressStopsTheChainWithTheLoaderIdle) {
    // The global address is filled in to show that it does not help: an empty account address ends
    // the chain before the global step.
    local_file(R"(<ADDIDs AO_UR="" GO_UR="http://127.0.0.1:1/never"/>)");
    start_loader();
    // A fixed number of frames, since the loader stays and there is no end to wait for.
    frames(30);
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{"localcomplete", "xml path is null"}));
    EXPECT_FALSE(loader_gone());
    EXPECT_FALSE(adapters_created());
    EXPECT_FALSE(AdIDs::is_ParsingDone);

    // The level-selection hook's way in: the adapters come up on request.
    ReaderXMLController::is_Available_adscallerobj = true;
    ReaderXMLController::start_adscallerobj();
    frames(1);
    EXPECT_TRUE(adapters_created());
}

TEST_F(ReaderXMLControllerTest, AGlobalDownloadErrorStartsTheAdaptersWithoutTheImageCache) {
    local_file("<ADDIDs " + addresses() + "/>");
    serve("/account.enc", R"(<ADDIDs CheckAdIcon="true" PakgeA="http://h/com.a.png"/>)");
    server.answer("/global.enc", LoopbackHttpServer::reply(404, "missing"));
    start_loader();
    ASSERT_TRUE(frames_until([&] { return loader_gone(); }));
    EXPECT_EQ(debug_lines(),
              (std::vector<std::string>{"localcomplete", "Accountcomplete", "filenotfound"}));
    EXPECT_TRUE(adapters_created());
    // Parsing counts as done only when the global file was read too. The account file has switched
    // cross-promotion on by now, and even so the image cache is not started.
    EXPECT_FALSE(AdIDs::is_ParsingDone);
    EXPECT_EQ(engine::find_object("AdIcon_Loader"), nullptr);
}

TEST_F(ReaderXMLControllerTest, AServerThatNeverAnswersEndsAsADownloadError) {
    BuildSettings quick = BuildSettings::get();
    // Shortened before the loader starts, so the silent server costs half a second. The 3 second
    // limit below then shows that this setting is what ended the wait.
    quick.download_timeout_seconds = 0.5;
    BuildSettings::set(quick);
    local_file("<ADDIDs " + addresses() + "/>");
    server.answer("/account.enc", LoopbackHttpServer::silence());
    start_loader();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(frames_until([&] { return loader_gone(); }, 5));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    // A timeout leaves the same line as a 404, so the log does not tell the two apart.
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{"localcomplete", "filenotfound"}));
    EXPECT_TRUE(adapters_created());
}

TEST_F(ReaderXMLControllerTest, ReachabilityLostBeforeTheAccountStepEndsWithoutAdapters) {
    local_file("<ADDIDs " + addresses() + "/>");
    // The 300 ms delay keeps the account download open long enough to cut the connection after the
    // local step is logged.
    server.answer("/account.enc", LoopbackHttpServer::delayed(200, encrypted("<ADDIDs/>"), 300));
    start_loader();
    ASSERT_TRUE(frames_until([&] { return logged("localcomplete"); }));
    engine::set_internet_reachability(engine::Reachability::not_reachable);
    ASSERT_TRUE(frames_until([&] { return loader_gone(); }));
    frames(5);
    EXPECT_EQ(debug_lines(), (std::vector<std::string>{"localcomplete"}));
    EXPECT_FALSE(adapters_created());
    EXPECT_FALSE(AdIDs::is_ParsingDone);
    // The account request had already gone out. Its answer is not applied, as the missing
    // "Accountcomplete" shows, and the global file is not asked for.
    EXPECT_EQ(server.requests_served(), 1);
}

TEST_F(ReaderXMLControllerTest, ABrokenFetchedFileStopsTheChainWithAnErrorLogged) {
    local_file("<ADDIDs " + addresses() + "/>");
    // Encrypted directly, because the helper would add the closing tag and make the text well
    // formed.
    server.answer("/account.enc", LoopbackHttpServer::reply(200, engine::StringCipher::Encrypt("<Root>", pass)));
    start_loader();
    ASSERT_TRUE(frames_until([&] { return !errors().empty(); }));
    // Further frames after the error would bring out a late second request or adapters started in
    // spite of it.
    frames(10);
    EXPECT_NE(errors()[0].find("not well-formed XML"), std::string::npos) << errors()[0];
    EXPECT_FALSE(loader_gone());
    EXPECT_FALSE(adapters_created());
    EXPECT_EQ(server.requests_served(), 1);
}

TEST_F(ReaderXMLControllerTest, ABrokenLocalFileIsLoggedAndStopsTheChain) {
    std::ofstream(streaming / "Data.xml") << config_test::fixture("wrong-pass.enc");
    start_loader();
    frames(10);
    ASSERT_EQ(debug_lines().size(), 1u);
    // A failing local file is reported as a debug line with this prefix, unlike a broken download,
    // which is logged as an error.
    EXPECT_TRUE(debug_lines()[0].starts_with("ex-configuration padding check failed"))
        << debug_lines()[0];
    EXPECT_FALSE(adapters_created());
    EXPECT_EQ(server.requests_served(), 0);
}

TEST_F(ReaderXMLControllerTest, TheStartupInterstitialTriesThreeIdsThenGivesUp) {
    engine::set_platform(engine::Platform::android);
    local_file(R"(<ADDIDs FbInter_ID="one" FbInterN_ID="two" FbInterN2_ID="three"/>)");
    // One more failure than there are ids, so a fourth attempt would also have a planned result
    // and would show up in loads.
    for (int i = 0; i < 4; ++i) sdk::ads::plan("fb", "interstitial", {false, 0.2});
    std::vector<std::string> loads;
    sdk::ads::add_ad_listener([&](const sdk::ads::AdEvent& e) {
        if (e.network == "fb" && e.what == "load") loads.push_back(e.detail);
    });
    start_loader();
    // Even one after the other, the 1.5 s start-up wait and three failures of 0.2 s take 2.1 s, so
    // 5 s leaves room for all attempts.
    game_seconds(5);
    EXPECT_EQ(loads, (std::vector<std::string>{"one", "two", "three"}));
    int failures = 0;
    for (const std::string& line : debug_lines())
        failures += line == "Interstitial ad fb failed to load with error: No fill";
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(loader_gone()) << "no account address: the loader stays idle";
}

TEST_F(ReaderXMLControllerTest, TheStartupInterstitialShowsWhenItLoadsAndDisposesOnClose) {
    engine::set_platform(engine::Platform::android);
    local_file(R"(<ADDIDs FbInter_ID="one"/>)");
    sdk::ads::plan("fb", "interstitial", {true, 0.5});
    start_loader();
    // Just short of the 1.5 s start-up wait, so nothing may be on screen yet. The next second
    // brings the total to 2.4 s, past the wait and the planned 0.5 s load together.
    game_seconds(1.4);
    EXPECT_FALSE(sdk::ads::ad_on_screen());
    game_seconds(1.0);
    EXPECT_TRUE(logged("Interstitial ad fb loaded."));
    EXPECT_TRUE(sdk::ads::ad_on_screen());
    sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::close);
    frames(2);
    EXPECT_TRUE(logged("Interstitial ad did close."));
}

// The id is the part after the last slash, cut at its last dot: "com.example.game.png" gives
// "com.example.game". A link without a slash, without a dot in that part or with nothing before
// the dot gives no id at all, not an empty one.
TEST(ReaderXMLControllerLinks, PackageIdsOfPromotionLinks) {
    const struct {
        const char* link;
        std::optional<std::string> package;
    } cases[] = {
        {"http://h/img/com.example.game.png", "com.example.game"},
        {"https://h.example/a/b/com.x.y.jpg", "com.x.y"},
        {"no-slash.png", std::nullopt},
        {"http://host/no-dot-here", std::nullopt},  // the host's dot is not in the segment
        {"http/without/dots", std::nullopt},
        {"http://h/.png", std::nullopt},
        {"http://h/dir/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReaderXMLController::Get_package(c.link, "."), c.package) << c.link;
}

TEST(ReaderXMLControllerLinks, InstalledAppsAreLeftOutOnAndroidOnly) {
    // A plain TEST has no fixture to prepare the process, so it registers the content itself and
    // resets the state both here and at its end.
    content::register_content();
    content::reset_process_state();
    ReaderXMLFields links;
    links.ICON_AdA = "http://h/com.installed.png";
    links.ICON_AdB = "http://h/com.free.png";
    links.ICON_AdC = "no-package";
    links.Fullscreen_AdF = "http://h/com.installed.png";
    engine::set_installed_packages({"com.installed"});

    // On the desktop the installed app stays in both lists, and only the link without a package id
    // drops out.
    ReaderXMLController::build_promotion_lists(links);
    EXPECT_EQ(AdIDs::Iconlist, (std::vector<std::string>{"http://h/com.installed.png",
                                                         "http://h/com.free.png"}));
    EXPECT_EQ(AdIDs::FullInst_list, std::vector<std::string>{"http://h/com.installed.png"});

    engine::set_platform(engine::Platform::android);
    // The second build replaces the lists instead of adding to them, so the installed app's links
    // disappear and the fullscreen list ends up empty.
    ReaderXMLController::build_promotion_lists(links);
    EXPECT_EQ(AdIDs::Iconlist, std::vector<std::string>{"http://h/com.free.png"});
    EXPECT_TRUE(AdIDs::FullInst_list.empty());
    content::reset_process_state();
}

TEST_F(ReaderXMLControllerTest, TheRunnerWatchesTheStoreTheLoaderAndTheOrderLists) {
    local_file(R"(<ADDIDs AO_UR="" Inster_GPAdOrder="fb,,admob" AdmbBan_ID="b1" CheckFull_Pause="T"/>)");
    start_loader();
    frames(5);
    EXPECT_EQ(engine::read_watched("AdIDs.Admobbanner"), "b1");
    EXPECT_EQ(engine::read_watched("AdIDs.checkFull_Pause"), "true");
    EXPECT_EQ(engine::read_watched("AdIDs.FB_InterId"), "");
    // The chain stopped at the account step because its address is empty, and the watched source
    // still names that step.
    EXPECT_EQ(engine::read_watched("ReaderXMLController.type_xml"), "Acount");
    EXPECT_EQ(engine::read_watched("ReaderXMLController.checkAdmob"), "false");
    EXPECT_EQ(engine::read_watched("ReaderXMLController.Account_UR"), "");
    EXPECT_EQ(engine::read_watched("AdOrder.1"), "fb,,admob");
    // The empty piece between the two commas counts as an element.
    EXPECT_EQ(engine::read_watched("AdOrder.1.size"), "3");
    EXPECT_EQ(engine::read_watched("AdOrder.5"), "12,22,27");

    engine::destroy(&ReaderXMLController::instance->object());
    frames(1);
    // No value at all means the name is no longer watched, which differs from the empty text an
    // empty field gives.
    EXPECT_EQ(engine::read_watched("ReaderXMLController.Game_UR"), std::nullopt);
    EXPECT_EQ(engine::read_watched("AdOrder.1"), "fb,,admob") << "the store outlives the loader";
}

// Level selection may create the adapters while the chain is still downloading; the chain's
// end must neither start a second set nor skip the promotion image cache.
TEST_F(ReaderXMLControllerTest, AdaptersCreatedMidChainAreNeverDoubledAndTheImageCacheStillStarts) {
    struct Case {
        int global_status;
        bool image_cache;
    };
    for (const Case c : {Case{404, false}, Case{200, true}}) {
        content::reset_process_state();
        engine::clear_log();
        // Objects outlive the reset above, and adapters left from the first round would spoil the
        // count of sets below.
        for (engine::Object* o : world.objects()) engine::destroy(o);  // the last case's
        frames(1);
        local_file("<ADDIDs " + addresses() + "/>");
        server.answer("/account.enc",
                      LoopbackHttpServer::delayed(200, encrypted("<ADDIDs/>"), 300));
        if (c.global_status == 200)
            serve("/global.enc", "<ADDIDs/>");
        else
            server.answer("/global.enc", LoopbackHttpServer::reply(404, "missing"));
        start_loader();
        frames(2);
        // The delayed account answer holds the chain open here. Had the loader already gone, the
        // adapters would not be created mid-chain and the test would prove nothing.
        ASSERT_FALSE(loader_gone());
        ReaderXMLController::is_Available_adscallerobj = true;
        ReaderXMLController::start_adscallerobj();
        ASSERT_TRUE(frames_until([&] { return loader_gone(); }));
        int sets = 0;
        // Each set of adapters is one object of this name, so a second start would make the sum 2.
        for (engine::Object* o : world.objects()) sets += o->name() == "AdsCaller";
        EXPECT_EQ(sets, 1) << c.global_status;
        EXPECT_EQ(engine::find_object("AdIcon_Loader") != nullptr, c.image_cache) << c.global_status;
        // Holds for the 200 case too: with the adapters already up, the chain ends without this
        // line, so the image cache is what shows that the global file was read.
        EXPECT_FALSE(logged("globalcomplete"));
    }
}
