// Decides, when the vehicle selection scene starts, whether the ambulances or the stunt cars
// are on screen: stunt cars in Stunt mode, ambulances otherwise.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class CheckForSelection : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> ambulanceThings;
    std::vector<engine::Ref<engine::Object>> carsThings;

    void start() override;
};
