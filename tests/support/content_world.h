// A headless world with the game's content registered, its process state fresh and the
// platform services installed: what a test of a whole scene or of the ads starts from.
#pragma once

#include "content/register.h"
#include "engine/platform/services.h"
#include "support/test_world.h"

namespace testing_support {

class ContentWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::register_content();
        content::reset_process_state();
        engine::install_services(world);
    }
};

}  // namespace testing_support
