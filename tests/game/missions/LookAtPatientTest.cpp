// Bystanders keep facing the current level's patient.
#include "game/missions/LookAtPatient.h"

#include <gtest/gtest.h>

#include "game/missions/KR_GameManager.h"
#include "support/test_world.h"

namespace {

// Checks that a bystander turns to a point attached to the patient and not to the patient itself,
// and that it follows LevelCount within a frame. The same bystander serves both levels, so the
// second half shows it turning away from the old patient.
class LookAtPatientTest : public testing_support::WorldTest {};

TEST_F(LookAtPatientTest, FacesTheLookTargetOfTheCurrentLevelsPatient) {
    world.begin_build();
    auto* game = engine::create_object("GameManager")->add_component<KR_GameManager>();
    game->set_enabled(false);
    game->_ambulanceLevels.resize(20);
    for (int level : {4, 5}) {
        engine::Object* patient = engine::create_object("Patient" + std::to_string(level));
        patient->transform().set_position({level == 4 ? 10.0 : -10.0, 0, 0});
        // The target sits 10 along z from its patient, so level 4 is faced along (10, 0, 10);
        // aiming at the patient itself would give (10, 0, 0) and fail.
        engine::create_object("LookTarget", patient)->transform().set_local_position({0, 0, 10});
        game->_ambulanceLevels[level].Patient = patient;
    }
    engine::Object* bystander = engine::create_object("Bystander");
    bystander->add_component<LookAtPatient>();
    world.end_build();

    game->LevelCount = 4;
    frames(1);
    EXPECT_NEAR(engine::distance(bystander->transform().forward(), engine::normalized({10, 0, 10})), 0, 1e-9);
    game->LevelCount = 5;
    frames(1);
    EXPECT_NEAR(engine::distance(bystander->transform().forward(), engine::normalized({-10, 0, 10})), 0, 1e-9);
}

}  // namespace
