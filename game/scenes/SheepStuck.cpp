// 2 s, a half-second slide at 1.5 units/s, the sinking, 2 s, the panel.
#include "game/scenes/SheepStuck.h"

#include "engine/core/world.h"
#include "game/scenes/SceneSteps.h"
#include "game/scenes/SheepThings.h"

void SheepStuck::StartDoing() {
    invoke(&SheepStuck::ForwardTrue, 2);
}

void SheepStuck::ForwardTrue() {
    forward = true;
    invoke(&SheepStuck::ForwardFalse, 0.5);
}

void SheepStuck::ForwardFalse() {
    forward = false;
    engine::Transform& t = sheep->transform();
    // The quaternion's components are used as degrees, as the sinking pose was tuned.
    const engine::Quat q = t.local_rotation();
    t.set_local_euler_angles({q.x, 0, q.z});
    t.translate({0, -0.8, 0}, engine::Space::world);
    scenes::Need(sheep->get_component<SheepThings>(), "the sheep's SheepThings").PlayRun();
    invoke(&SheepStuck::OnPanel, 2);
}

void SheepStuck::OnPanel() {
    scenes::ShowInstructionPanel();
}

void SheepStuck::update() {
    if (forward) sheep->transform().translate({0, 0, 1.5 * engine::time().delta_time});
}

void SheepStuck::on_disable() {
    scenes::EndChain(*this);
}
