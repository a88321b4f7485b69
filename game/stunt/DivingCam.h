// The dive that opens levels 0, 3, 6 and 7: a carrier flies past with the intro camera
// tracking beside it, the robot drops out and falls, and the landing target shows.
#pragma once

#include "engine/core/component.h"

class DivingCam : public engine::Component {
public:
    engine::Ref<engine::Object> robot;
    engine::Ref<engine::Object> landing;
    engine::Ref<engine::Object> ambulance;
    engine::Ref<engine::Object> cam;
    bool forward = false;
    bool left = false;

    void start() override;
    void update() override;

private:
    engine::Vec3 DropPoint() const;
    engine::Routine Dive();
};
