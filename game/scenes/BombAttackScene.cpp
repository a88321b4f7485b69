// The missile attack: a timed chain of cameras and the panel, and a bound volley.
#include "game/scenes/BombAttackScene.h"

#include "engine/core/world.h"
#include "game/scenes/CameraBomb.h"
#include "game/scenes/SceneSteps.h"

namespace {

// Places the copy at the point's current position and rotation; the point must be set, as it is
// not checked.
engine::Object* SpawnAt(const engine::Template& templ, const engine::Ref<engine::Object>& point) {
    const engine::Transform& t = point->transform();
    return engine::instantiate(templ, t.position(), t.rotation());
}

} // namespace

void BombAttackScene::start() {
    // Starts the camera chain: the cameras switch at 4 s, count goes up at 17 s and the panel
    // shows at 34 s.
    invoke(&BombAttackScene::OnCamera, 4);
}

void BombAttackScene::OnCamera() {
    scenes::SwitchCamera(cam1, cam2);
    invoke(&BombAttackScene::PlusCount, 13);
}

void BombAttackScene::PlusCount() {
    cb->count += 1;
    invoke(&BombAttackScene::OnPanel, 17);
}

void BombAttackScene::OnPanel() {
    scenes::ShowInstructionPanel();
}

void BombAttackScene::ShootMisile() {
    // Does nothing while the object is inactive. Otherwise the missiles appear 3, 3.5, 4 and 4.5 s
    // after the call and the explosions at 7.5 s, independently of the camera chain.
    if (object().active_in_hierarchy()) invoke(&BombAttackScene::MakeMisile, 3);
}

void BombAttackScene::MakeMisile() {
    SpawnAt(misile, misilePoint1);
    invoke(&BombAttackScene::MakeMisile2, 0.5);
}

void BombAttackScene::MakeMisile2() {
    // g keeps just the latest missile, so the next step overwrites it.
    g = SpawnAt(misile, misilePoint2);
    invoke(&BombAttackScene::MakeMisile3, 0.5);
}

void BombAttackScene::MakeMisile3() {
    g = SpawnAt(misile, misilePoint1);
    invoke(&BombAttackScene::MakeMisile4, 0.5);
}

void BombAttackScene::MakeMisile4() {
    g = SpawnAt(misile, misilePoint2);
    // Only the fourth missile becomes a camera target. It replaces the entry at index 1, which
    // must already exist.
    cb->targets.at(1) = g;
    invoke(&BombAttackScene::MakeExplosion, 3);
}

void BombAttackScene::MakeExplosion() {
    // The four explosions appear together, one at each of the first four points, so at least four
    // must be set.
    for (int i = 0; i < 4; ++i)
        SpawnAt(explosion, explosionPoints.at(i));
}

void BombAttackScene::on_disable() {
    scenes::EndChain(*this);
}
