// The step tables of the rescue levels as the level table writes them: for each step number
// the advance script (run by `KR_GameManager::NextWorking` after the counter rose) and the
// arrival script (run by `KR_GameManager::working` when the robot walks into the task
// marker), each a list of named operations. A step without a script does nothing.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct StepOperation {
    enum class Kind {
        MarkerAtWorkingPoint,  // index: WorkingPoints[index]
        MarkerAtDoor,          // index: DoorPosition[index] of the parked ambulance
        ControlsOff,
        Button,                // name: the task button shown
        HideButton,            // name
        Panel,
        Snap,
        Instrument,            // index
        DropInstrument,
        HospitalOnFoot,
        Camera,                // a, b: horizontal and vertical angle
        CameraHeading,         // a: the camera object's heading
        Yaw,                   // a
        MoveRobot,             // by: in world space
        SetCounter,            // index
        AddToCounter,          // index
        // The few special steps some levels need.
        ApplicationMarker,     // the "VlcCollider" marker at PatientVlc[0]
        HandOverTrigger,       // the hospital trigger of an on-foot hand-over
        MinimapOnRobot,
        ShowObject,            // name: the level object of that template; index: its place
    };
    Kind kind;
    std::string name;
    int index = 0;
    double a = 0, b = 0;
    engine::Vec3 by{0};
};

struct LevelStep {
    bool hasAdvance = false, hasArrival = false;
    std::vector<StepOperation> advance, arrival;
};

using LevelSteps = std::map<unsigned int, LevelStep>;

// What a level's steps reach into its record, so the table can be checked at load.
struct LevelNeeds {
    unsigned int highestStep = 0;  // the text array needs an entry for every step up to it
    std::size_t workingPoints = 0;
    std::size_t objects = 0;
    std::size_t patientVlc = 0;
};
LevelNeeds NeedsOfSteps(const LevelSteps& steps);

// One operation from its text ("marker WorkingPoints[0]", "camera 150 -19", "button
// StandUpButton"); throws std::invalid_argument with the reason.
StepOperation ParseStepOperation(const std::string& text);

// Walks the steps the way play goes through them, from step 1, and throws
// std::invalid_argument naming the step for a step that play reaches but the table lacks, a
// step that play never reaches, or a script that leads nowhere.
void CheckStepChain(const LevelSteps& steps);
