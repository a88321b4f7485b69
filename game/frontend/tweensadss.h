// The slide-in of pop-up panels and buttons: each time the object is shown it jumps
// `startpos_anim` units away along one local axis and slides back in real time, so it also
// moves while a level is paused.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

class tweensadss : public engine::Component {
public:
    // 0 none, 1 from the left, 2 from the right, 3 from above, 4 from below.
    int buttonTween = 0;
    double startpos_anim = 1000;
    double complete_animtime = 1;
    double delaytime = 0;
    engine::Ease easetype = engine::Ease::in_out_back;
    bool onchild_obj = false;
    std::vector<engine::Ref<engine::Object>> ChildObjs;
    bool canDisableOnComplete = false;
    engine::Vec3 startPos{0};

    void on_enable() override;
    void on_disable() override;
    void lateDisable();

private:
    void OnTweenComplete();
    void ShowChildren(bool show);
};
