/*
 * Keeps one constant table that ties a button's name to the controller field holding it, and
 * answers lookups in both directions by scanning it. The table lives as long as the program, so
 * the spans, names and pointers handed out need no owner.
 */
#include "game/missions/TaskButtons.h"

#include <array>
#include <stdexcept>

#include "game/missions/KR_GameManager.h"

namespace {

using G = KR_GameManager;

// Entries without a fourth value are clicked buttons, since held defaults to false.
const std::array<TaskButton, 14> buttons{{
    {"Pullbutton", &G::Pullbutton, 1},
    {"OpenVanDoor", &G::OpenVanDoor, 1},
    {"PickInstrument", &G::PickInstrument, 1},
    {"CuttingButton", &G::CuttingButton, 1},
    {"pickpatient", &G::pickpatient, 1},
    {"StraitcherButton", &G::StraitcherButton, 1},
    {"DoorButton", &G::DoorButton, 0},
    {"StandtoSitButton", &G::StandtoSitButton, 1},
    {"PumpHeartButton", &G::PumpHeartButton, 1, true},
    {"StandUpButton", &G::StandUpButton, 2},
    {"DoorOpenButton", &G::DoorOpenButton, -1},
    {"ActiveSprayButton", &G::ActiveSprayButton, -1},
    {"SprayingButton", &G::SprayingButton, 1, true},
    {"VlcButton", &G::VlcButton, -1},
}};

}  // namespace

std::span<const TaskButton> TaskButtons() { return buttons; }

std::string_view TaskButtonName(engine::Ref<engine::Object> KR_GameManager::*field) {
    for (const TaskButton& b : buttons)
        if (b.field == field) return b.name;
    // An unlisted field is a programming error and throws, whereas an unknown name passed to
    // FindTaskButton just gives null.
    throw std::logic_error("a field that holds no task button");
}

const TaskButton* FindTaskButton(std::string_view name) {
    for (const TaskButton& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}
