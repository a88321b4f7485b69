// The mission controller's task buttons by name: the field that holds each, and how far the
// step counter has moved once its action is done (the stand-up action adds one extra; the
// driver's door ends the step table, the rest of the level is the drive to the hospital).
// The level table's step scripts, the scene builder and the level bot all name buttons from
// here.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/object.h"

class KR_GameManager;

struct TaskButton {
    std::string_view name;
    engine::Ref<engine::Object> KR_GameManager::*field;
    // Steps the counter moves after the action; 0 when the action ends the step table, -1
    // for a button no step script shows (the task actions show it themselves).
    int advance;
    // Held down until its fill completes, rather than clicked.
    bool held = false;
};

std::span<const TaskButton> TaskButtons();
// Null for a name that is no task button.
const TaskButton* FindTaskButton(std::string_view name);
// The name of the button that field holds (the scene names each object after its field).
std::string_view TaskButtonName(engine::Ref<engine::Object> KR_GameManager::*field);
