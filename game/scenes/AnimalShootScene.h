// The animal-shot scene: a deer trots through the forest, a hunter fires, it falls bleeding;
// then the instruction panel.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"

class AnimalShootScene : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> muzzle;
    engine::Ref<engine::Animation> animalAnim;
    engine::Ref<engine::Object> bloodParticles, blood;

    void PlayMuzzle();
    void PlayDeath();
    void OnPanel();

    void start() override;
    void on_disable() override;
};
