// The switch between driving and flying the ambulance: it swaps the ground ambulance for the
// flying body at the same pose (and back), swaps the driving controls for the flight
// controls, points the minimap and the driving camera at the body in use, and while flying
// feeds the flight model its base speed from the hold-to-move button.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance.h"

class VT_FlyingCarController : public engine::Component {
public:
    static inline engine::Instance<VT_FlyingCarController> instance;

    engine::Ref<engine::Object> MianGroundAmbulance;
    engine::Ref<engine::Object> MianFlyingAmbulance;
    std::vector<engine::Ref<engine::Object>> ambulance;
    std::vector<engine::Ref<engine::Object>> GroundControls;
    // The flying look of each ambulance model, indexed by the vehicle number.
    std::vector<engine::Ref<engine::Object>> FlyingAmbulance;
    std::vector<engine::Ref<engine::Object>> FlyControls;
    engine::Ref<engine::Object> FlyButton;
    engine::Ref<engine::Object> GroundButton;
    bool isFly = false;
    double flyingspeed = 20;
    bool ismoving = false;

    void FlyControlsHandler();
    void GroundControlsHandler();
    void move_forward(bool move);
    void DisableAllControls();
    void DisableAllFlyControls();

    void on_enable() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    void Follow(engine::Object& body);
};
