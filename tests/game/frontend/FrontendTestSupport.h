// A headless world with scratch stored settings and the build's scenes registered, plus
// small builders for the objects the front-end components hold.
#pragma once

#include <string>

#include "content/register.h"
#include "engine/core/world.h"
#include "engine/storage/scratch_prefs.h"
#include "engine/storage/prefs.h"
#include "game/shared/AdIDs.h"
#include "sdk/analytics/analytics.h"
#include "support/test_world.h"

class FrontendTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::register_content();
        sdk::analytics::reset();
        AdIDs::Check_Firebase = true;
        world.on_scene_loaded = [this](const engine::SceneInfo& s) { loaded.push_back(s.build_index); };
    }
    void TearDown() override { AdIDs::Check_Firebase = false; }

    engine::Object* make(const std::string& name, engine::Object* parent = nullptr, bool active = true) {
        engine::Object* o = engine::create_object(name, parent);
        o->set_active(active);
        return o;
    }

    ScratchPrefs scratch;
    std::vector<int> loaded;
};
