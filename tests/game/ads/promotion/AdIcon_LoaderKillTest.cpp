// A game process killed with SIGKILL in the middle of a slow download leaves nothing that
// counts as cached, and the next run downloads the image again.
#include <signal.h>
#include <sys/wait.h>

#include "engine/core/prefab.h"
#include "game/ads/promotion/AdIcon_Loader.h"
#include "game/ads/promotion/PromotionTestSupport.h"

namespace {

using AdIcon_LoaderKillTest = testing_support::PromotionTest;

TEST_F(AdIcon_LoaderKillTest, AKillMidDownloadLeavesNoCacheFileAndTheNextRunFetchesAgain) {
    const std::string image = testing_support::png_of(200, 200, 30, 160, 90);
    server.answer("/slow/com.kill.me",
                  LoopbackHttpServer::stalled(200, image, image.size() / 2));
    AdIDs::Iconlist = {server.url("/slow/com.kill.me/com.kill.me.png")};

    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // The game: runs its frames until it is killed (bounded, should the kill never come).
        engine::instantiate("AdIcon_Loader");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::_exit(3);
    }
    // Half the picture is on the wire when the kill comes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.requests_served() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_EQ(server.requests_served(), 1);
    for (const std::string& file : sandbox_files())
        EXPECT_EQ(file.find(".png", file.size() - 4), std::string::npos) << file;

    // The next run: the image is asked for again and cached whole.
    server.answer("/slow/com.kill.me", LoopbackHttpServer::reply(200, image));
    engine::instantiate("AdIcon_Loader");
    ASSERT_TRUE(frames_until([] { return AdIDs::icon_iterate; }));
    EXPECT_EQ(server.requests_served(), 2);
    EXPECT_EQ(read_file(icon_file("com.kill.me")), image);
}

// A temporary file a killed write left behind is not an image in the cache.
TEST_F(AdIcon_LoaderKillTest, AHalfWrittenTemporaryFileDoesNotCountAsCached) {
    const std::string image = testing_support::png_of(20, 20, 1, 2, 3);
    write_file(data / "com.half.done#icon.png.part", image.substr(0, 10));
    AdIDs::Iconlist = {serve_image("com.half.done", image)};
    engine::instantiate("AdIcon_Loader");
    ASSERT_TRUE(frames_until([] { return AdIDs::icon_iterate; }));
    EXPECT_EQ(server.requests_served(), 1);
    EXPECT_EQ(read_file(icon_file("com.half.done")), image);
    EXPECT_EQ(sandbox_files(), std::vector<std::string>{"data/com.half.done#icon.png"});
}

}  // namespace
