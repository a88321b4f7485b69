// A headless world for tests: fresh per test, stepped with a fixed 1/60 s real frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { engine::clear_log(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    // Steps until at least `seconds` of game time have passed.
    void game_seconds(double seconds) {
        const double end = world.time().time + seconds - 1e-9;
        while (world.time().time < end) world.step(1.0 / 60);
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (auto& l : engine::log_lines())
            if (l.kind == engine::LogKind::error) out.push_back(l.text);
        return out;
    }

    engine::World world;
};

}  // namespace testing_support
