// The finish line: the car that crosses it is frozen in its end pose, the celebration and the
// final camera come on, the robot figure plays one of four finish poses, and 5 s later the
// level is won. It acts once: a second crossing, or a fall after the finish, changes nothing.
#pragma once

#include "engine/core/component.h"

class EndPointCheck : public engine::Component {
public:
    static constexpr int FinishPoses = 4;

    engine::Ref<engine::Object> particles;
    engine::Ref<engine::Object> finalCam;
    engine::Ref<engine::Object> endCarPos;

    // 1 to 4, the hero animator's "Random" for the finish.
    static int FinishPose();

    void CallLevelComplete();
    void on_trigger_enter(engine::Collider& other) override;

private:
    bool finished_ = false;
};
