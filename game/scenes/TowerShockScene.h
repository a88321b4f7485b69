// The opening of the power-line level: a worker on a tower touches a live wire, sparks fly,
// he falls and lies on the ground; then the instruction panel.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"

#include <vector>

class TowerShockScene : public engine::Component {
public:
    engine::Ref<engine::Animator> workerAnim;
    std::vector<engine::Ref<engine::ParticleSystem>> sparkParticles;
    engine::Ref<engine::Object> worker1, worker2;

    void OnParticles();
    void WorkerAnim();
    void Worker2();
    void Worker3();
    void OnPanel();

    void start() override;
    void on_disable() override;
};
