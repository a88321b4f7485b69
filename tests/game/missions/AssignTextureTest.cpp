// The robot skin of the chosen ambulance in the gameplay scene.
#include "game/missions/AssignTexture.h"

#include <gtest/gtest.h>

#include "engine/storage/scratch_prefs.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

namespace {

// Builds a robot skin for a given mode and vehicle, lets it start, and reads the result from the
// materials. Preferences live in scratch storage.
class AssignTextureTest : public testing_support::WorldTest {
protected:
    // Mode and vehicle are stored before the component exists, and the fields are filled before
    // the single frame in which it applies the skin. Texture names end in their index, so vehicle
    // 2 should give "body2".
    AssignTexture& build(int mode, int vehicle, bool cape) {
        engine::prefs::set_int(PrefKeys::Mode, mode);
        engine::prefs::set_int(PrefKeys::CurrentVehicle, vehicle);
        auto* skin = engine::create_object("Robot")->add_component<AssignTexture>();
        skin->cape = cape;
        skin->bodyMat = engine::make_material("Body");
        skin->headMat = engine::make_material("Head");
        skin->capeMat = engine::make_material("Cape");
        skin->bodyTextures = {"body0", "body1", "body2"};
        skin->headTextures = {"head0", "head1", "head2"};
        skin->capeTextures = {"cape0", "cape1", "cape2"};
        frames(1);
        return *skin;
    }
    ScratchPrefs scratch;
};

TEST_F(AssignTextureTest, TheChosenVehicleSkinsBodyHeadAndCape) {
    AssignTexture& skin = build(1, 2, true);
    // Body and head follow the same rule: one texture serves as both main and detail map.
    for (const auto& [material, texture] :
         {std::pair{skin.bodyMat, "body2"}, std::pair{skin.headMat, "head2"}}) {
        EXPECT_TRUE(material->is_keyword_enabled("_DetailAlbedoMap"));
        EXPECT_EQ(material->main_texture(), texture);
        EXPECT_EQ(material->get_texture("_DetailAlbedoMap"), texture);
    }
    // The cape uses the emission map where the other two use the detail map.
    EXPECT_TRUE(skin.capeMat->is_keyword_enabled("_EmissionMap"));
    EXPECT_EQ(skin.capeMat->main_texture(), "cape2");
    EXPECT_EQ(skin.capeMat->get_texture("_EmissionMap"), "cape2");
}

TEST_F(AssignTextureTest, NoCapeLeavesTheCapeMaterialAlone) {
    // The body is checked as well, to show that the skin was applied and only the cape was
    // skipped.
    AssignTexture& skin = build(2, 1, false);
    EXPECT_EQ(skin.bodyMat->main_texture(), "body1");
    EXPECT_EQ(skin.capeMat->main_texture(), "");
    EXPECT_TRUE(skin.capeMat->keywords().empty());
}

TEST_F(AssignTextureTest, StuntModeChangesNothing) {
    // The cape is on here, so only the mode can keep its material unchanged.
    AssignTexture& skin = build(3, 1, true);
    for (auto* m : {skin.bodyMat.get(), skin.headMat.get(), skin.capeMat.get()}) {
        EXPECT_EQ(m->main_texture(), "");
        EXPECT_TRUE(m->keywords().empty());
    }
}

}  // namespace
