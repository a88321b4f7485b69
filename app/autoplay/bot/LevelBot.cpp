// The level bot's frame: screens first, then a held button, then task buttons, then moving.
#include "app/autoplay/bot/LevelBot.h"

#include <array>
#include <string_view>

#include "engine/character/character_controller.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/world.h"
#include "engine/input/joystick.h"
#include "engine/ui/ui.h"
#include "engine/vehicle/vehicle_controller.h"
#include "app/autoplay/bot/DriveController.h"
#include "app/autoplay/bot/StuntDriver.h"
#include "app/autoplay/bot/WalkController.h"
#include "game/missions/LevelPanels.h"
#include "game/missions/TaskButtons.h"

namespace {


// A body this close to the guide arrow's target has arrived; the trigger does the rest.
constexpr double Arrived = 0.3;

// The screen names the bot asks about every frame, looked up once.
struct BotNames {
    std::vector<Screen::Name> end_screens;  // in the order of LevelPanels::EndScreens
    Screen::Name working = Screen::name(LevelPanels::Workingpannel);
    Screen::Name skip = Screen::name("skipbutton");
    Screen::Name call = Screen::name("CallButton");
    Screen::Name instruction = Screen::name(LevelPanels::InstructionPannel);
    Screen::Name stunt_controls = Screen::name("StuntCarControlles");
    Screen::Name vehicle_canvas = Screen::name("VehicleCanvas");
    Screen::Name parking = Screen::name("ParkingImage");
    Screen::Name player = Screen::name("Player");
    Screen::Name joystick = Screen::name("Joystick");
    Screen::Name respawn = Screen::name("RespawnVehicle");
    Screen::Name camera = Screen::name("PlayerCamera");
    std::vector<Screen::Name> tasks;  // in the order of TaskButtons()
};

const BotNames& Names() {
    // Built on the first call and kept. The push order matters: update() and tap_task_button() use
    // the index of a panel or task to find its name here.
    static const BotNames names = [] {
        BotNames n;
        for (std::string_view end : LevelPanels::EndScreens) n.end_screens.push_back(Screen::name(end));
        for (const TaskButton& task : TaskButtons()) n.tasks.push_back(Screen::name(task.name));
        return n;
    }();
    return names;
}

// Two missing places count as the same and one missing place as different, so a tap made without a
// guide target still matches while there is none.
bool SamePlace(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return engine::distance(*a, *b) < 0.01;
}

}  // namespace

// Defined here, where the controller headers are included, because a unique_ptr needs the complete
// type to destroy what it owns.
LevelBot::LevelBot() = default;
LevelBot::~LevelBot() = default;

// A disabled bot gets no more updates, so it must give up a held button, the pedals and the stick
// now.
void LevelBot::on_disable() { let_go(); }

// The order of the checks is the order of priority, and the branch that acts ends the frame. Each
// branch first lets go of the controls it does not use, so the car and the stick are not worked
// together.
void LevelBot::update() {
    const double dt = engine::time().delta_time;
    screen_.look();
    for (size_t i = 0; i < LevelPanels::EndScreens.size(); ++i)
        if (screen_.is_showing(Names().end_screens[i])) {
            activity_ = "waiting for " + std::string(LevelPanels::EndScreens[i]);
            let_go();
            return;
        }
    // The working panel ends a step: the bot reads it and waits, and a button that stays on
    // screen through it belongs to the next step too.
    if (screen_.is_showing(Names().working)) {
        tapped_.clear();
        activity_ = "reading the working panel";
        let_go();
        return;
    }
    // A button that has gone or been hidden is forgotten, so it can be tapped again when it comes
    // back. This must come before the calls below, which consult tapped_ through usable().
    std::erase_if(tapped_, [](const Tapped& t) { return !t.button || !t.button->active_in_hierarchy(); });
    // The first call that acts stops the others. Answering a screen leaves held_ as it is, so an
    // interrupted hold is taken up again in the next frame, and a hold that has just ended lets a
    // task button be tapped in this one.
    if (answer_screens() || keep_holding() || tap_task_button()) {
        let_go_of_car();
        let_go_of_stick();
        return;
    }

    engine::VehicleController* car = engine::VehicleController::player();
    // Tested before the vehicle canvas, so the stunt controls win when both are showing.
    if (car && car->object().active_in_hierarchy() && screen_.is_showing(Names().stunt_controls)) {
        let_go_of_stick();
        drive_stunt(*car, dt);
        return;
    }
    if (car && car->object().active_in_hierarchy() && screen_.is_showing(Names().vehicle_canvas)) {
        let_go_of_stick();
        drive(*car, dt);
        return;
    }
    let_go_of_car();
    engine::Joystick* stick = movement_stick();
    if (stick && stick->binding_enabled()) {
        walk(*stick, dt);
        return;
    }
    let_go_of_stick();
    activity_ = "waiting";
}

bool LevelBot::answer_screens() {
    // The skip button stands beside the call button, so a player told to skip takes it first.
    const std::array<std::pair<Screen::Name, std::string_view>, 3> screens{
        {{Names().skip, skip_cutscenes ? "skipbutton" : ""},
         {Names().call, "CallButton"},
         {Names().instruction, LevelPanels::InstructionPannel}}};
    for (const auto& [name, text] : screens) {
        // An empty text marks the skip entry as switched off, which leaves the call button as the
        // first candidate.
        if (text.empty()) continue;
        engine::Button* button = screen_.button(name);
        if (!usable(button)) continue;
        tap(*button);
        activity_ = "tapped " + std::string(text);
        return true;
    }
    return false;
}

// Returns true while the finger stays down. A false return means there is nothing to hold, or that
// the hold ended in this call, and update() goes on to the task buttons.
bool LevelBot::keep_holding() {
    if (!held_) return false;
    engine::Button& button = *held_;
    // A finger on a button that goes away is on nothing any more.
    if (!button.object().active_in_hierarchy()) {
        held_ = nullptr;
        return false;
    }
    const engine::Object* fill = screen_.showing(Names().parking);
    const auto* image = fill ? fill->get_component<engine::Image>() : nullptr;
    // The fill amount of the parking image measures the hold: at 1 it is complete and the button
    // is let go. With no such image showing, the button stays held.
    if (image && image->fill_amount() >= 1) {
        button.release();
        held_ = nullptr;
        return false;
    }
    activity_ = "holding " + button.object().name();
    return true;
}

bool LevelBot::tap_task_button() {
    for (size_t i = 0; i < TaskButtons().size(); ++i) {
        const TaskButton& task = TaskButtons()[i];
        engine::Button* button = screen_.button(Names().tasks[i]);
        if (!usable(button)) continue;
        // A held task is pressed here without a release; from the next frame keep_holding()
        // decides when to let go. Noting the tap keeps the button from being pressed again for the
        // same guide target after its release.
        if (task.held) {
            button->press();
            held_ = button;
            note_tap(*button);
            activity_ = "holding " + std::string(task.name);
            return true;
        }
        tap(*button);
        activity_ = "tapped " + std::string(task.name);
        return true;
    }
    return false;
}

// The tap is noted before the click, because the click may move the guide arrow and the note has
// to carry the target the tap was made for.
void LevelBot::tap(engine::Button& button) {
    note_tap(button);
    button.press();
    button.release();
    button.click();
}

bool LevelBot::usable(const engine::Button* button) const {
    return button && button->interactable && !already_tapped(button->object());
}

// A button counts as done for one guide target, not for good: when the arrow moves on by 0.01 or
// more, the same button becomes usable for the next task.
bool LevelBot::already_tapped(const engine::Object& button) const {
    const std::optional<engine::Vec3> target = guide_target();
    for (const Tapped& t : tapped_)
        if (t.button.get() == &button && SamePlace(t.target, target)) return true;
    return false;
}

// Null when the player is not showing or has no character controller; guide_target() then turns to
// the car, and walk() stands still.
engine::CharacterController* LevelBot::robot() const {
    engine::Object* o = screen_.showing(Names().player);
    return o ? o->get_component<engine::CharacterController>() : nullptr;
}

engine::Joystick* LevelBot::movement_stick() const {
    engine::Object* o = screen_.showing(Names().joystick);
    return o ? o->get_component<engine::Joystick>() : nullptr;
}

std::optional<engine::Vec3> LevelBot::guide_target() const {
    if (engine::CharacterController* walker = robot()) return screen_.arrow_target(walker->object());
    if (engine::VehicleController* car = engine::VehicleController::player())
        return screen_.arrow_target(car->object());
    return std::nullopt;
}

void LevelBot::note_tap(engine::Button& button) { tapped_.push_back({button.object().ref(), guide_target()}); }

// Keeps the current path, and the progress made along it, while goal and route are unchanged; the
// starting point matters just when the path is rebuilt. Callers reset path_goal_ to force that.
RoutePath& LevelBot::path_to(const engine::Vec3& from, const engine::Vec3& goal) {
    std::vector<engine::Vec3> route = screen_.route_points();
    if (path_goal_ && *path_goal_ == goal && route == path_route_) return path_;
    path_goal_ = goal;
    path_route_ = route;
    // For example, at 100 m from the goal a route that ends 5 m from it is followed, while one
    // that ends 120 m from it is left out and the path runs straight from here to the goal.
    std::vector<engine::Vec3> points{from};
    // The route guide leads to the goal only when its end lies nearer the goal than we are.
    if (!route.empty() && engine::distance(route.back(), goal) < engine::distance(from, goal))
        points.insert(points.end(), route.begin(), route.end());
    points.push_back(goal);
    path_ = RoutePath(std::move(points));
    return path_;
}

void LevelBot::drive(engine::VehicleController& car, double dt) {
    const std::optional<engine::Vec3> target = screen_.arrow_target(car.object());
    // Without a target the car goes back to the input axes; car_ is then empty, so the next target
    // starts with a new driver.
    if (!target) {
        let_go_of_car();
        activity_ = "waiting in the car";
        return;
    }
    if (car_.get() != &car) {
        let_go_of_car();
        car_ = &car;
        driver_ = std::make_unique<DriveController>(car.tuning);
        // walk() and drive() share one cached path, so the goal is cleared to have it rebuilt from
        // this car's position.
        path_goal_.reset();
    }
    RoutePath& path = path_to(car.transform().position(), *target);
    car.set_controls(driver_->drive(path, car.transform(), car.forward_speed_kmh(), dt));
    activity_ = driver_->reversing() ? "backing up" : "driving";
}

void LevelBot::drive_stunt(engine::VehicleController& car, double dt) {
    // The second test covers a car that drive() already had in hand: car_ matches, but there is no
    // stunt driver yet.
    if (car_.get() != &car || !stunt_) {
        let_go_of_car();
        car_ = &car;
        stunt_ = std::make_unique<StuntDriver>(car);
        // With the stored route empty, a route on screen differs from it below and gives this car
        // a path of its own.
        stunt_route_.clear();
    }
    // The track's guide shows from the screen's next look on.
    if (std::vector<engine::Vec3> route = screen_.route_points(); route != stunt_route_) {
        stunt_route_ = std::move(route);
        stunt_path_ = RoutePath(stunt_route_, RoutePath::Measure::in_space);
        stunt_path_.restart_at(car.transform().position());
    }
    const StuntDriver::Action action = stunt_->drive(stunt_path_, car, dt);
    if (action.respawn) {
        // The driver is told of the respawn after the click, and not at all while the button is
        // missing. The button is worked directly rather than through tap(), so tapped_ does not
        // stand in the way of a second respawn at the same target.
        if (engine::Button* respawn = screen_.button(Names().respawn)) {
            respawn->press();
            respawn->release();
            respawn->click();
            stunt_->respawned(stunt_path_, car);
        }
        activity_ = "respawning";
        return;
    }
    car.set_controls(action.controls);
    activity_ = stunt_->airborne() ? "jumping" : "driving the track";
}

void LevelBot::walk(engine::Joystick& stick, double dt) {
    engine::CharacterController* robot = this->robot();
    std::optional<engine::Vec3> target = robot ? screen_.arrow_target(robot->object()) : std::nullopt;
    // On a stunt track the robot goes to its car or its jump pad, which it sees.
    if (robot && !target) target = screen_.stunt_goal();
    const engine::Vec3 at = robot ? robot->transform().position() : engine::Vec3(0);
    engine::Vec3 flat_gap = target ? *target - at : engine::Vec3(0);
    // Height is dropped, so standing right below or above the target counts as having arrived.
    flat_gap.y = 0;
    if (!target || engine::magnitude(flat_gap) < Arrived) {
        let_go_of_stick();
        activity_ = "standing";
        return;
    }
    // A new stick, or the first walk after letting go, starts with a fresh controller and a path
    // from the robot's present position.
    if (stick_.get() != &stick || !walker_) {
        let_go_of_stick();
        stick_ = &stick;
        walker_ = std::make_unique<WalkController>();
        path_goal_.reset();
    }
    engine::Object* camera_object = screen_.showing(Names().camera);
    auto* camera = camera_object ? camera_object->get_component<engine::OrbitCamera>() : nullptr;
    // The walk controller gets the camera's flat axes to work out the drag; without a camera
    // showing, the world's forward and right stand in.
    const engine::Vec3 forward = camera ? camera->flat_forward() : engine::vec_forward;
    const engine::Vec3 right = camera ? camera->flat_right() : engine::vec_right;
    RoutePath& path = path_to(at, *target);
    stick.drag(walker_->walk(path, at, forward, right, dt));
    activity_ = "walking";
}

// The pedals go back to the player: the car takes the input axes again.
void LevelBot::let_go_of_car() {
    // car_ is a reference that can have lost its car, so use_input() is called just when the car
    // still exists; the drivers are dropped either way.
    if (engine::VehicleController* car = car_.get()) car->use_input();
    car_ = nullptr;
    driver_.reset();
    stunt_.reset();
}

void LevelBot::let_go_of_stick() {
    if (engine::Joystick* stick = stick_.get()) stick->release();
    stick_ = nullptr;
    walker_.reset();
}

void LevelBot::let_go() {
    // A button that is no longer active is dropped without a release, as in keep_holding().
    if (engine::Button* button = held_.get(); button && button->object().active_in_hierarchy())
        button->release();
    held_ = nullptr;
    let_go_of_car();
    let_go_of_stick();
}
