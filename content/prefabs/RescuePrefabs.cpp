// Registers the rescue templates and the flying ambulance's watched values.
#include "content/prefabs/RescuePrefabs.h"

#include "engine/core/watch.h"
#include "game/flight/FlightSystem.h"
#include "game/flight/VT_FlyingCarController.h"

namespace content {

// Calls the register function of each template group, then publishes three live flight values by
// name. Each watch callback reads the static instance afresh when it is called instead of
// capturing it here, and gives nullopt while there is none, so registering does not depend on a
// flying ambulance already being there.
void register_rescue_prefabs() {
    register_city_environment();
    register_jungle_environment();
    register_vehicle_prefabs();
    register_robot_prefab();
    register_trigger_prefabs();

    engine::watch_value("VT_FlyingCarController.isFly", []() -> std::optional<std::string> {
        if (!VT_FlyingCarController::instance) return std::nullopt;
        return engine::watch_text(VT_FlyingCarController::instance->isFly);
    });
    engine::watch_value("FlightSystem.Speed", []() -> std::optional<std::string> {
        if (!FlightSystem::instance) return std::nullopt;
        return engine::watch_text(FlightSystem::instance->Speed);
    });
    engine::watch_value("FlightSystem.MoveSpeed", []() -> std::optional<std::string> {
        if (!FlightSystem::instance) return std::nullopt;
        return engine::watch_text(FlightSystem::instance->MoveSpeed);
    });
}

}  // namespace content
