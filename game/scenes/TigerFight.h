// The tiger of the fight: it circles on its path, pausing to attack; waypoints of its path
// play extra moves, first set before `TrueDont`, second set after.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/spline_move.h"

#include <string>

class TigerFight : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;

    void PauseIt();
    void Resume2();
    void Attack2();
    void PlayWalk();
    void Attack3();
    void PlayWalk2();
    void ResumeIt();
    void AttackPaw();
    // Bound on its path.
    void PlayAnimFirst(const std::string& clip);
    void PlayAnimSecond(const std::string& clip);
    void AttackNow();
    void TrueDont();

    void start() override;
    void on_disable() override;

private:
    engine::Ref<engine::SplineMove> path;
};
