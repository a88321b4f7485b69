// The opening of the missile-attack level: launchers fire four missiles, the bomb camera
// follows the last one into the town, explosions; then the instruction panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/prefab.h"

#include <vector>

class CameraBomb;

class BombAttackScene : public engine::Component {
public:
    engine::Template misile;
    engine::Template explosion;
    engine::Ref<engine::Object> cam1, cam2;
    engine::Ref<engine::Object> misilePoint1, misilePoint2;
    std::vector<engine::Ref<engine::Object>> explosionPoints;
    engine::Ref<CameraBomb> cb;
    engine::Ref<engine::Object> g;

    void OnCamera();
    void PlusCount();
    void OnPanel();
    // Bound: the launcher is raised.
    void ShootMisile();
    void MakeMisile();
    void MakeMisile2();
    void MakeMisile3();
    void MakeMisile4();
    void MakeExplosion();

    void start() override;
    void on_disable() override;
};
