// A headless world with the game's content, a fresh data folder inside a sandbox folder of
// its own, a loopback HTTP server and the AdIDs state that a finished online configuration
// leaves for cross-promotion.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "content/register.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/services.h"
#include "game/shared/AdIDs.h"
#include "support/loopback_http_server.h"
#include "support/test_images.h"
#include "support/content_world.h"

namespace testing_support {

class PromotionTest : public ContentWorldTest {
protected:
    void SetUp() override {
        ContentWorldTest::SetUp();
        sandbox = std::filesystem::temp_directory_path() /
                  ("rescuebot-promotion-" + std::to_string(::getpid()));
        std::filesystem::remove_all(sandbox);
        data = sandbox / "data";
        std::filesystem::create_directories(data);
        previous_data = engine::persistent_data_path();
        engine::set_persistent_data_path(data);
        AdIDs::icon_linkKey = "#icon";
        AdIDs::fullinters_linkKey = "%fulladd";
        AdIDs::checkAdIcon = true;
        AdIDs::is_ParsingDone = true;
    }
    void TearDown() override {
        content::reset_process_state();
        engine::set_persistent_data_path(previous_data);
        std::filesystem::remove_all(sandbox);
    }

    // A link to an image the server holds: /img/<package>.png.
    std::string serve_image(const std::string& package, const std::string& bytes) {
        server.answer("/img", LoopbackHttpServer::reply(404, "the folder itself"));
        server.answer("/img/" + package, LoopbackHttpServer::reply(200, bytes));
        return server.url("/img/" + package) + "/" + package + ".png";
    }
    // The rule drops the link's last segment, so each image lives under a path of its own.
    std::string image_link(const std::string& package, uint8_t shade = 90) {
        return serve_image(package, png_of(8, 8, shade, 40, 200));
    }

    std::filesystem::path icon_file(const std::string& package) const {
        return data / (package + "#icon.png");
    }
    std::filesystem::path fullscreen_file(const std::string& package) const {
        return data / (package + "%fulladd.png");
    }
    static void write_file(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read_file(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every file under the sandbox, as paths relative to it.
    std::vector<std::string> sandbox_files() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox))
            if (!entry.is_directory())
                out.push_back(std::filesystem::relative(entry.path(), sandbox).string());
        std::sort(out.begin(), out.end());
        return out;
    }

    static int log_count(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::log_lines())
            if (l.text == text) ++n;
        return n;
    }
    static bool logged_containing(const std::string& part) {
        for (const auto& l : engine::log_lines())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Frames until the condition holds; bounded in real time.
    bool frames_until(const std::function<bool()>& done, double real_seconds = 10) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames for a stretch of real (unscaled) time.
    void real_seconds(double seconds) {
        const double end = world.time().unscaled_time + seconds - 1e-9;
        while (world.time().unscaled_time < end) frames(1);
    }

    LoopbackHttpServer server;
    std::filesystem::path sandbox;
    std::filesystem::path data;
    std::filesystem::path previous_data;
};

}  // namespace testing_support
