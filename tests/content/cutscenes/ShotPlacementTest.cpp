// Every cut scene, played from its start: whenever the showing camera changes to one of the
// scene's shots, the shot's subject is in the frame and nothing solid stands between the
// camera and it (a camera inside a building fails this too: the way back from the subject
// meets the building's wall).
#include "content/cutscenes/CutSceneKit.h"
#include "content/cutscenes/CutScenes.h"
#include "content/register.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/services.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using content::cutscenes::ShotSubject;

class ShotPlacementTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::register_content();
        engine::install_services(world);
    }

    // What is wrong with the shot now showing; empty when it is sound.
    static std::string fault_of(const engine::Camera& camera, const ShotSubject& shot) {
        const engine::Vec3 subject = shot.world_point();
        const engine::Vec3 eye = camera.transform().position();
        const engine::Vec3 v = camera.world_to_view(subject);
        std::ostringstream out;
        if (v.z <= camera.near_clip || std::abs(v.x) > 1 || std::abs(v.y) > 1)
            out << "subject out of frame at view (" << v.x << ", " << v.y << ", " << v.z << ")";
        const engine::Vec3 to_subject = subject - eye;
        const double gap = engine::magnitude(to_subject);
        // The subject's own body, within this of its centre, is no obstacle.
        const double body = 1.5;
        const engine::Vec3 near_subject = subject - to_subject / gap * body;
        engine::RaycastHit hit;
        // Both ways: a ray that starts inside a wall does not see that wall.
        if (engine::raycast(eye, to_subject, &hit, gap - body) ||
            engine::raycast(near_subject, -to_subject, &hit, gap - body))
            out << "view blocked by " << (hit.collider ? hit.collider->object().path() : "?");
        return out.str();
    }
};

TEST_F(ShotPlacementTest, EveryShotStartsWithItsSubjectInViewAndUnblocked) {
    for (const char* name : content::cutscenes::scene_names()) {
        SCOPED_TRACE(name);
        engine::Object* root = engine::instantiate(name);
        const engine::Camera* showing = nullptr;
        int shots = 0;
        // Long enough for the slowest chain to reach its call.
        for (int frame = 0; frame < 70 * 20; ++frame) {
            game_seconds(0.05);
            const engine::Camera* now = engine::Camera::main();
            if (!now || now == showing) continue;
            showing = now;
            const auto* shot = now->get_component<ShotSubject>();
            if (!shot) continue;
            ++shots;
            EXPECT_EQ(fault_of(*now, *shot), "") << now->object().path() << " at " << world.time().time << " s";
        }
        EXPECT_GT(shots, 0);
        engine::destroy(root);
        game_seconds(0.05);
    }
}

}  // namespace
