// Keeps its object (a bystander, a camera) turned towards the current level's patient, at the
// patient's child "LookTarget".
#pragma once

#include "engine/core/component.h"

class LookAtPatient : public engine::Component {
public:
    void update() override;
};
