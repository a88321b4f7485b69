#include "game/missions/TaskButtons.h"

#include <array>

#include "game/missions/KR_GameManager.h"

namespace {

using G = KR_GameManager;

const std::array<TaskButton, 14> buttons{{
    {"Pullbutton", &G::Pullbutton, 1},
    {"OpenVanDoor", &G::OpenVanDoor, 1},
    {"PickInstrument", &G::PickInstrument, 1},
    {"CuttingButton", &G::CuttingButton, 1},
    {"pickpatient", &G::pickpatient, 1},
    {"StraitcherButton", &G::StraitcherButton, 1},
    {"DoorButton", &G::DoorButton, 0},
    {"StandtoSitButton", &G::StandtoSitButton, 1},
    {"PumpHeartButton", &G::PumpHeartButton, 1},
    {"StandUpButton", &G::StandUpButton, 2},
    {"DoorOpenButton", &G::DoorOpenButton, -1},
    {"ActiveSprayButton", &G::ActiveSprayButton, -1},
    {"SprayingButton", &G::SprayingButton, 1},
    {"VlcButton", &G::VlcButton, -1},
}};

}  // namespace

std::span<const TaskButton> TaskButtons() { return buttons; }

const TaskButton* FindTaskButton(std::string_view name) {
    for (const TaskButton& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}
