// The promotion image cache against a loopback HTTP server: what is requested, what is
// written to the data folder, and the four progress flags.
#include "game/ads/promotion/AdIcon_Loader.h"

#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/net/web.h"
#include "game/ads/promotion/PromotionTestSupport.h"

namespace {

using testing_support::png_claiming;
using testing_support::png_of;

// Runs the loader against a loopback server and judges it by what it leaves behind: the number of
// requests served, the files in the data folder and the progress flags in AdIDs. A test fills the
// link lists and server answers first, then instantiates the loader and steps frames until a flag,
// a log line or the loader's disappearance shows how far it got. Lists and flags are shared state,
// so tests that run the loader repeatedly reset the process state in between and switch the
// loader's conditions on again.
class AdIcon_LoaderTest : public testing_support::PromotionTest {
protected:
    void start_loader() { engine::instantiate("AdIcon_Loader"); }
    static AdIcon_Loader* loader() { return engine::find_object_of_type<AdIcon_Loader>(); }
    // The frames run before the count is read, because between two downloads of a chain the count
    // can be zero for a moment. It samples once and does not wait: a download still running gives
    // false.
    bool settled() {
        // Nothing in flight and nothing left to start: the chains have stopped.
        frames(2);
        return engine::web::in_flight() == 0;
    }
};

// The files are seeded under the names the loader derives from the links, so three frames are
// enough and the server is never asked. Reaching the end of the icon chain also removes the
// loader.
TEST_F(AdIcon_LoaderTest, EverythingCachedMakesNoRequestAndTheLoaderGoes) {
    for (const char* p : {"com.a.one", "com.a.two"}) write_file(icon_file(p), png_of(2, 2, 1, 2, 3));
    write_file(fullscreen_file("com.a.full"), png_of(2, 2, 1, 2, 3));
    AdIDs::Iconlist = {server.url("/x/com.a.one.png"), server.url("/x/com.a.two.png")};
    AdIDs::FullInst_list = {server.url("/x/com.a.full.png")};
    start_loader();
    frames(3);
    EXPECT_EQ(server.requests_served(), 0);
    EXPECT_TRUE(AdIDs::icon_firstload && AdIDs::icon_iterate);
    EXPECT_TRUE(AdIDs::fullinters_firstload && AdIDs::fullinters_iterate);
    EXPECT_EQ(loader(), nullptr);
}

TEST_F(AdIcon_LoaderTest, DownloadsEachMissingImageOnceIntoTheDataFolder) {
    const std::string bytes = png_of(8, 8, 10, 200, 30);
    AdIDs::Iconlist = {serve_image("com.b.icon", bytes)};
    AdIDs::FullInst_list = {serve_image("com.b.full", bytes)};
    start_loader();
    // Only the icon is waited for and checked on disk. The end of the icon chain removes the
    // loader, which may cut the full-screen download off.
    ASSERT_TRUE(frames_until([] { return AdIDs::icon_iterate; }));
    EXPECT_EQ(read_file(icon_file("com.b.icon")), bytes);
    EXPECT_TRUE(AdIDs::icon_firstload);
    EXPECT_TRUE(frames_until([] { return loader() == nullptr; }));
    // A second run finds the icon cached and asks for nothing more.
    const int served = server.requests_served();
    // Acts as a restart of the game: state in memory is cleared while the data folder keeps its
    // files. checkAdIcon must be on again, or the loader would stay idle and the unchanged count
    // would prove nothing.
    content::reset_process_state();
    AdIDs::checkAdIcon = AdIDs::is_ParsingDone = true;
    AdIDs::Iconlist = {server.url("/img/com.b.icon/com.b.icon.png")};
    start_loader();
    frames(3);
    EXPECT_EQ(server.requests_served(), served);
    EXPECT_TRUE(AdIDs::icon_iterate);
}

// A link ending in ?dl=1 is requested as it stands, while an ordinary link loses its last segment:
// /img/com.b.icon/com.b.icon.png is requested as /img/com.b.icon. The package is still cut from
// the last segment, here com.c.game.
TEST_F(AdIcon_LoaderTest, ADl1LinkIsFetchedWholeAndNamedAfterItsLastSegment) {
    const std::string bytes = png_of(4, 4, 250, 0, 0);
    server.answer("/s/com.c.game.png?dl=1", LoopbackHttpServer::reply(200, bytes));
    AdIDs::Iconlist = {server.url("/s/com.c.game.png?dl=1")};
    start_loader();
    ASSERT_TRUE(frames_until([] { return AdIDs::icon_iterate; }));
    EXPECT_EQ(read_file(icon_file("com.c.game")), bytes);
}

TEST_F(AdIcon_LoaderTest, TheSecondOfThreeIconsFailingStopsTheChainForTheRun) {
    const std::string first = image_link("com.d.one");
    const std::string third = image_link("com.d.three");
    AdIDs::Iconlist = {first, server.url("/missing/com.d.two.png"), third};
    start_loader();
    ASSERT_TRUE(frames_until([] { return log_count("Icon not find.") == 1; }));
    // The log line alone does not show that the chain has stopped, so the checks that the third
    // icon was never fetched wait until nothing is in flight.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(AdIDs::icon_firstload);
    EXPECT_FALSE(AdIDs::icon_iterate);
    EXPECT_EQ(server.requests_served(), 2);
    EXPECT_FALSE(std::filesystem::exists(icon_file("com.d.three")));
    ASSERT_NE(loader(), nullptr);
    // The index counts from zero and stays on the link that failed: 1 is the second icon.
    EXPECT_EQ(loader()->iterateicon, 1);
}

// With no icons the icon chain never reports an end, so nothing removes the loader and all three
// full-screen images have time to load.
TEST_F(AdIcon_LoaderTest, AnEmptyIconListLeavesTheFullScreenChainToFillTheOverlay) {
    AdIDs::FullInst_list = {image_link("com.e.one"), image_link("com.e.two"), image_link("com.e.three")};
    start_loader();
    ASSERT_TRUE(frames_until([] { return AdIDs::fullinters_iterate; }));
    for (const char* p : {"com.e.one", "com.e.two", "com.e.three"})
        EXPECT_TRUE(std::filesystem::exists(fullscreen_file(p))) << p;
    EXPECT_TRUE(AdIDs::fullinters_firstload);
    EXPECT_FALSE(AdIDs::icon_firstload || AdIDs::icon_iterate);
    ASSERT_TRUE(settled());
    EXPECT_NE(loader(), nullptr);  // alive and idle
}

TEST_F(AdIcon_LoaderTest, CrossPromotionOffLeavesTheLoaderIdle) {
    AdIDs::checkAdIcon = false;
    AdIDs::Iconlist = {image_link("com.f.one")};
    AdIDs::FullInst_list = {image_link("com.f.two")};
    start_loader();
    frames(30);
    EXPECT_EQ(server.requests_served(), 0);
    EXPECT_FALSE(AdIDs::icon_firstload || AdIDs::fullinters_firstload);
    ASSERT_NE(loader(), nullptr);
    // The keys go into the cache file names between package and extension, as in
    // com.j.good#icon.png. With another key, images cached earlier would no longer be found.
    EXPECT_EQ(loader()->icon_linkKey, "#icon");
    EXPECT_EQ(loader()->fullinters_linkKey, "%fulladd");
}

// Kept as the chains were designed: the icons' end is the loader's end, and a full-screen
// download still in flight is dropped with it.
TEST_F(AdIcon_LoaderTest, TheIconChainsEndCutsTheFullScreenChainOff) {
    // The delays of 200 and 900 make the icon finish well before the full-screen image, so the
    // loader goes while the second request is still open.
    server.answer("/slow/com.g.icon", LoopbackHttpServer::delayed(200, png_of(4, 4, 1, 1, 1), 200));
    server.answer("/slow/com.g.full", LoopbackHttpServer::delayed(200, png_of(4, 4, 9, 9, 9), 900));
    AdIDs::Iconlist = {server.url("/slow/com.g.icon/com.g.icon.png")};
    AdIDs::FullInst_list = {server.url("/slow/com.g.full/com.g.full.png")};
    start_loader();
    ASSERT_TRUE(frames_until([] { return loader() == nullptr; }));
    EXPECT_TRUE(AdIDs::icon_iterate);
    EXPECT_EQ(server.requests_served(), 2);
    // The sleep outlasts the slower answer and the frames give it a chance to be handled. Without
    // both, the missing file would prove nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    frames(10);
    EXPECT_FALSE(AdIDs::fullinters_firstload || AdIDs::fullinters_iterate);
    EXPECT_FALSE(std::filesystem::exists(fullscreen_file("com.g.full")));
}

TEST_F(AdIcon_LoaderTest, OnlyRealPicturesWithinTheLimitsAreCached) {
    const std::string png = png_of(64, 64, 5, 100, 5);
    // Half a PNG still has its signature, so it gets past the format check and fails as
    // unreadable. The last body is 8388609 bytes, one over 8 MiB, and is refused for its size, not
    // its format.
    const std::pair<std::string, std::string> cases[] = {
        {"<html><body>Not found</body></html>", "not a PNG or JPEG"},
        {png.substr(0, png.size() / 2), "unreadable"},
        {"", "not a PNG or JPEG"},
        {std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00"
                     "\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 43),
         "not a PNG or JPEG"},
        {png_claiming(5000, 5000), "too large"},
        {std::string((8u << 20) + 1, '\x89'), "larger than"},
    };
    int n = 0;
    for (const auto& [body, why] : cases) {
        SCOPED_TRACE(why + " #" + std::to_string(n));
        // Each case gets its own package, com.h.bad0 to com.h.bad5, so no answer from an earlier
        // case can serve a later one.
        const std::string package = "com.h.bad" + std::to_string(n++);
        content::reset_process_state();
        // The wait below expects exactly one failure line, so lines from the case before must be
        // gone.
        engine::clear_log();
        AdIDs::checkAdIcon = AdIDs::is_ParsingDone = true;
        AdIDs::Iconlist = {serve_image(package, body)};
        start_loader();
        ASSERT_TRUE(frames_until([] { return log_count("Icon not find.") == 1; }));
        EXPECT_TRUE(logged_containing(why));
        EXPECT_FALSE(AdIDs::icon_firstload);
        EXPECT_EQ(sandbox_files(), std::vector<std::string>{}) << "nothing written";
        // A loader whose download failed stays alive, so it is removed by hand before the next
        // case starts its own.
        engine::destroy(&loader()->object());
        frames(1);
    }
}

TEST_F(AdIcon_LoaderTest, AJpegIsCachedAsTheServerSentIt) {
    const std::string jpeg = testing_support::jpeg_of(16, 16, 128);
    AdIDs::Iconlist = {serve_image("com.i.photo", jpeg)};
    start_loader();
    ASSERT_TRUE(frames_until([] { return AdIDs::icon_iterate; }));
    EXPECT_EQ(read_file(icon_file("com.i.photo")), jpeg);
}

TEST_F(AdIcon_LoaderTest, UnsafePackageIdsNeverReachTheFileSystem) {
    const std::string good = image_link("com.j.good");
    const std::string cases[] = {
        server.url("/img/x/...png"),
        server.url("/img/x/com..evil.png"),
        server.url("/img/x/com.with space.png"),
        server.url("/img/x/..\\..\\outside.png"),
        server.url("/img/x/%2e%2e%2fup.png"),
        server.url("/img/x/") + std::string(300, 'a') + ".png",
    };
    // The good link comes last on purpose: reaching it shows that a refused id is passed over,
    // unlike a failed download, which ends the chain. The first entry, ...png, yields the package
    // "..".
    AdIDs::Iconlist.assign(std::begin(cases), std::end(cases));
    AdIDs::Iconlist.push_back(good);
    start_loader();
    ASSERT_TRUE(frames_until([] { return AdIDs::icon_iterate; }));
    // Only the valid entry was requested and written; everything else was skipped and logged.
    EXPECT_EQ(server.requests_served(), 1);
    EXPECT_EQ(sandbox_files(), std::vector<std::string>{"data/com.j.good#icon.png"});
    EXPECT_FALSE(AdIDs::icon_firstload) << "the first entry was skipped, not cached";
    // The log line holds at most 120 characters of the link, which matters for the entry with 300
    // letters.
    for (const std::string& link : cases)
        EXPECT_EQ(log_count("promotion link skipped, no valid package id: " + link.substr(0, 120)), 1);
}

TEST_F(AdIcon_LoaderTest, DestroythisStopsADownloadInFlight) {
    server.answer("/slow/com.k.icon", LoopbackHttpServer::delayed(200, png_of(4, 4, 1, 1, 1), 800));
    AdIDs::Iconlist = {server.url("/slow/com.k.icon/com.k.icon.png")};
    start_loader();
    frames(2);
    loader()->destroythis();
    frames(2);
    EXPECT_EQ(loader(), nullptr);
    // Waits past the 800 delay, so that an answer still being listened for would have arrived and
    // been written.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    frames(5);
    EXPECT_FALSE(std::filesystem::exists(icon_file("com.k.icon")));
    EXPECT_FALSE(AdIDs::icon_firstload);
}

}  // namespace
