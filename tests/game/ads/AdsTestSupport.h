// A headless world with the ad system's templates, the stand-ins' delivery and a clean
// process: tests fill the order lists themselves and create the adapters from "AdsCaller".
#pragma once

#include <string>
#include <vector>

#include "content/register.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/platform/bridge.h"
#include "engine/platform/services.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/ads/mediation/AdWalkLog.h"
#include "sdk/ads/ad_plan.h"
#include "support/content_world.h"

namespace ads_test {

class AdsWorldTest : public testing_support::ContentWorldTest {
protected:
    void SetUp() override {
        ContentWorldTest::SetUp();
        engine::set_platform(engine::Platform::android);
        sdk::ads::add_ad_listener([this](const sdk::ads::AdEvent& e) {
            ad_events.push_back(e.network + " " + e.format + " " + e.what);
        });
        AdWalkLog::add_listener([this](const AdWalkRecord& r) { walks.push_back(r); });
    }
    void TearDown() override { content::reset_process_state(); }

    static void order(int list, const std::string& text) {
        ReaderXMLController::adorderhandler.replace_list(list, text);
    }
    // The adapters, started and past their first frame.
    void start_adapters() {
        engine::instantiate("AdsCaller");
        frames(1);
    }
    bool saw(const std::string& event) const {
        for (const std::string& e : ad_events)
            if (e == event) return true;
        return false;
    }
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : ad_events) n += e == event;
        return n;
    }
    static int logged(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::log_lines()) n += l.text == text;
        return n;
    }
    static bool logged_starting(const std::string& prefix) {
        for (const auto& l : engine::log_lines())
            if (l.text.rfind(prefix, 0) == 0) return true;
        return false;
    }

    std::vector<std::string> ad_events;  // "network format what"
    std::vector<AdWalkRecord> walks;
};

}  // namespace ads_test
