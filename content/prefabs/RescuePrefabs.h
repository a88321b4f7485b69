// The rescue levels' object templates and named resources, and their watched values:
//   "CityTheme", "VillageTheme"       the environment sets (layout in RescueLayout.h)
//   "Ambulance0" .. "Ambulance3"      the ground ambulances, one per "CurrentVehicle" number
//   "FlyingAmbulance"                 the flying body with one flying look per ambulance
//   "Player"                          the robot
//   "AccidentCollider", "HospitalCollide", "WorkingCollider", "VlcCollider"
//                                     the triggers the mission controller spawns
#pragma once

#include <array>
#include <string>

namespace content {

inline const std::array<std::string, 4> kAmbulanceTemplates = {"Ambulance0", "Ambulance1", "Ambulance2",
                                                               "Ambulance3"};
// Instrument numbers the robot and every ambulance carry: 0 the first-aid kit, 1 the cutter,
// 2 the extinguisher, 3 the defibrillator.
inline constexpr int kInstrumentCount = 4;
// Patient models per level index.
inline constexpr int kPatientCount = 20;

void register_rescue_prefabs();

// The parts, one file each.
void register_city_environment();
void register_jungle_environment();
void register_vehicle_prefabs();
void register_robot_prefab();
void register_trigger_prefabs();

}  // namespace content
