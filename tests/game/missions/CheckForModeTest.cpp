// Gameplay scene setup by mode: the stunt world or the rescue world with its controller.
#include "game/missions/CheckForMode.h"

#include <gtest/gtest.h>

#include "engine/fx/render_settings.h"
#include "engine/storage/scratch_prefs.h"
#include "game/missions/KR_GameManager.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

namespace {

class CheckForModeTest : public testing_support::WorldTest {
protected:
    // The mode is stored before anything is built, and start() is called only after every
    // reference is wired.
    void build(int mode) {
        engine::prefs::set_int(PrefKeys::Mode, mode);
        world.begin_build();
        setup = engine::create_object("CheckForMode")->add_component<CheckForMode>();
        game = engine::create_object("GameManager")->add_component<KR_GameManager>();
        // Off beforehand, so an enabled controller later can only be the setup's doing.
        game->set_enabled(false);
        setup->managerScript = game;
        setup->pauseBt = hidden("pauseBt");
        setup->timer = hidden("timer");
        // Each list mixes a hidden and a shown object, so whichever way a mode sets the list, one
        // of them has to change.
        setup->megaRampThings = {hidden("Ramp"), engine::create_object("Loop")};
        setup->cityJungle = {hidden("Streets"), engine::create_object("Village")};
        setup->stuntSky = engine::make_material("StuntSky");
        setup->rescueSky = engine::make_material("RescueSky");
        world.end_build();
        // Only the setup's start is under test: the controller's own level start stays out.
        setup->start();
    }
    engine::Object* hidden(const std::string& name) {
        engine::Object* o = engine::create_object(name);
        o->set_active(false);
        return o;
    }
    // Render settings are global, and without this the test's sky would carry over into the next
    // test.
    void TearDown() override { engine::render_settings().skybox = nullptr; }

    ScratchPrefs scratch;
    CheckForMode* setup = nullptr;
    KR_GameManager* game = nullptr;
};

TEST_F(CheckForModeTest, StuntModeShowsTheRampsAndLeavesTheControllerOff) {
    build(3);
    for (auto& o : setup->megaRampThings) EXPECT_TRUE(o->active_self()) << o->name();
    for (auto& o : setup->cityJungle) EXPECT_FALSE(o->active_self()) << o->name();
    EXPECT_TRUE(setup->pauseBt->active_self());
    EXPECT_TRUE(setup->timer->active_self());
    // The controller was already off, so this shows that stunt mode does not turn it on.
    EXPECT_FALSE(game->is_enabled());
    EXPECT_EQ(engine::render_settings().skybox, setup->stuntSky);
}

TEST_F(CheckForModeTest, RescueModesRunTheMissionController) {
    // Both rescue modes must give the same scene; every pass builds a new set of objects.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        build(mode);
        for (auto& o : setup->megaRampThings) EXPECT_FALSE(o->active_self()) << o->name();
        for (auto& o : setup->cityJungle) EXPECT_TRUE(o->active_self()) << o->name();
        EXPECT_FALSE(setup->pauseBt->active_self());
        EXPECT_TRUE(game->is_enabled());
        EXPECT_EQ(engine::render_settings().skybox, setup->rescueSky);
        // Turns this pass's controller off before the next pass builds its own.
        game->set_enabled(false);
    }
}

}  // namespace
