// The lion of the fight: it roars, circles and attacks; waypoints of its path play extra
// moves, and at the end it falls.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/spline_move.h"

#include <string>

class LionFight : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;
    bool dont = false;

    void PlayRoar();
    void PlayWalk();
    void PlayAttack();
    void PlayWalk2();
    void PlayAttack2();
    void PlayWalk3();
    void ResumeIt();
    void Dead();
    // Bound on its path.
    void PlayAnim(const std::string& clip);
    void Death();
    void TrueDont();

    void start() override;
    void on_disable() override;

private:
    engine::Ref<engine::SplineMove> path;
};
