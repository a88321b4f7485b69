// The tower shock as a timed chain at time scale 1.
#include "game/scenes/TowerShockScene.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/SceneSteps.h"

void TowerShockScene::start() {
    engine::set_time_scale(1);
    // Sparks come at 9 s, the fall at 9.175 s, the tumble at 9.535 s, the swap of workers at
    // 11.235 s and the panel at 12.235 s.
    invoke(&TowerShockScene::OnParticles, 9);
}

void TowerShockScene::OnParticles() {
    // Exactly the first two systems are switched on; `at` throws if the list is shorter.
    for (int i : {0, 1})
        sparkParticles.at(i)->object().set_active(true);
    invoke(&TowerShockScene::WorkerAnim, 0.175);
}

void TowerShockScene::WorkerAnim() {
    workerAnim->set_bool("Fall", true);
    engine::Object& worker = workerAnim->object();
    worker.transform().translate({0, 0, -2.1}, engine::Space::world);
    // The body is added only now, after the shift along world z, so physics takes the worker over
    // from the new place.
    worker.add_component<engine::Rigidbody>();
    invoke(&TowerShockScene::Worker2, 0.36);
}

void TowerShockScene::Worker2() {
    // The quaternion's components are used as degrees: the fall's tumble as it was tuned.
    engine::Transform& t = workerAnim->object().transform();
    const engine::Quat q = t.rotation();
    // A unit quaternion's components lie between -1 and 1, so the result is within a degree of
    // (180, 0, 0) on each axis, whatever the earlier heading.
    t.set_euler_angles({q.x + 180, q.y, q.z});
    invoke(&TowerShockScene::Worker3, 1.7);
}

void TowerShockScene::Worker3() {
    workerAnim->set_bool("Fall", false);
    scenes::Hide(worker1);
    scenes::Show(worker2);
    invoke(&TowerShockScene::OnPanel, 1);
}

void TowerShockScene::OnPanel() {
    scenes::ShowInstructionPanel();
}

void TowerShockScene::on_disable() {
    scenes::EndChain(*this);
}
