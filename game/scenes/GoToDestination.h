// The chase: the same component on a tiger and a gazelle. The gazelle runs from point to
// point, the tiger speeds up behind it, strikes, and both show the instruction panel.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/nav_agent.h"

#include <vector>

class GoToDestination : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> destinationPoints;
    int count = 0;
    engine::Ref<engine::NavAgent> nm;
    engine::Ref<engine::Animation> anim;

    void GazelleSpeed();
    void TigerSpeed();
    void TigerSpeed2();
    void TigerAttack();
    void GazelleDeath();
    void OnPanel();

    void start() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_disable() override;

private:
    bool IsTiger() const { return name() == "Tiger"; }
    bool IsGazelle() const { return name() == "Gazelle"; }
};
