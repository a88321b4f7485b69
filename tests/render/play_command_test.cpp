// `rescuebot play` end to end: screenshots written off-screen, scripts driving the window.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/image_decoder.h"

namespace {

namespace fs = std::filesystem;

// Runs the real program through the shell and judges it by its exit status, its printed output and
// the files it leaves. Each test has its own temporary folder, removed at the end, which holds the
// data folder and out.txt. Runs within one test share the data folder, but each replaces out.txt,
// so output() gives only the latest run's text.
class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("rb-play-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The exit status of `rescuebot play ARGS` with a fresh data folder.
    int play(const std::string& args) {
        const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + RESCUEBOT_BINARY +
                                    " play --data " + (dir_ / "data").string() + " " + args + " > " +
                                    (dir_ / "out.txt").string() + " 2>&1";
        // system() returns a wait status, not the exit code. Anything but a normal exit becomes
        // -1, which matches none of the statuses expected below.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output() const {
        std::ifstream in(dir_ / "out.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string script(const char* name) {
        return std::string(RESCUEBOT_SOURCE_DIR) + "/tests/render/scripts/" + name;
    }

    fs::path dir_;
};

TEST_F(PlayCommandTest, AScreenshotIsWrittenAfterTheGameTimeAndTheRunEnds) {
    const fs::path shot = dir_ / "menu.png";
    ASSERT_EQ(play("--scene 1 --size 800x450 --screenshot " + shot.string() + " --after 1"), 0) << output();
    std::ifstream in(shot, std::ios::binary);
    const auto image = engine::decode_image(std::string{std::istreambuf_iterator<char>(in), {}});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 800);
    EXPECT_EQ(image->height, 450);
}

TEST_F(PlayCommandTest, ATapThroughTheWindowChangesWhatTheRunnerSees) {
    // Only the exit status is seen here, so it is the script that must judge what the tap changed.
    EXPECT_EQ(play("--script " + script("menu-tap.scn")), 0) << output();
    EXPECT_EQ(play("--script " + script("demo-tap-covered.scn")), 0) << output();
}

TEST_F(PlayCommandTest, BadUseIsRefused) {
    // Status 2 means the arguments were refused; a run that starts but cannot deliver its
    // screenshot ends with 1.
    EXPECT_EQ(play("--size 12"), 2);
    EXPECT_NE(output().find("--size is WIDTHxHEIGHT"), std::string::npos);
    EXPECT_EQ(play("--scene NoSuchScene --screenshot x.png"), 2);
    // The script ends before the screenshot's moment.
    EXPECT_EQ(play("--script " + script("menu-tap.scn") + " --screenshot " + (dir_ / "late.png").string() +
                   " --after 100"),
              1);
    EXPECT_FALSE(fs::exists(dir_ / "late.png"));
}

}  // namespace
