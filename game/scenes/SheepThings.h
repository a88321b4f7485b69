// A sheep of the stuck-sheep scene: it walks to the pond, drinks, and runs when pushed.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/spline_move.h"

class SheepThings : public engine::Component {
public:
    engine::Ref<engine::SplineMove> sm;
    engine::Ref<engine::Animation> anim;

    // Bound: the end of its path.
    void Drinking();
    void PlayRun();

    void start() override;
};
