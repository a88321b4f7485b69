// The level bot: plays a rescue level the way a player does, from what the screen shows and
// with the controls a player touches. It answers the call when the call button shows (and
// skips the cut scene only when told to), starts play from the instruction panel, taps each
// task button once while it shows and holds the hold-to-fill ones until the fill completes,
// walks the robot with the movement stick and drives the ambulance with its driving controls
// along the route guide towards where the guide arrow points. On a stunt track it walks the
// robot to its car or jump pad and drives the track's route guide to the finish.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "app/autoplay/bot/RoutePath.h"
#include "app/autoplay/bot/Screen.h"

namespace engine {
class Button;
class CharacterController;
class Joystick;
class VehicleController;
}  // namespace engine
class DriveController;
class StuntDriver;
class WalkController;

class LevelBot : public engine::Component {
public:
    LevelBot();
    ~LevelBot() override;

    // Presses the cut scenes' skip button when it shows.
    bool skip_cutscenes = false;

    // What the bot is doing, for a report: "driving", "walking", "holding SprayingButton", ...
    const std::string& activity() const { return activity_; }

    void update() override;
    void on_disable() override;

private:
    bool answer_screens();
    bool tap_task_button();
    bool keep_holding();
    void tap(engine::Button& button);
    // Showing, pressable, and not tapped already for what is on screen now.
    bool usable(const engine::Button* button) const;
    bool already_tapped(const engine::Object& button) const;
    void note_tap(engine::Button& button);
    void drive(engine::VehicleController& car, double dt);
    void drive_stunt(engine::VehicleController& car, double dt);
    void walk(engine::Joystick& stick, double dt);
    engine::CharacterController* robot() const;
    engine::Joystick* movement_stick() const;
    // Where the guide arrow over the body the player moves points: the robot's, else the car's.
    std::optional<engine::Vec3> guide_target() const;
    // Follows `goal` along the route guide on screen; rebuilt when either changes.
    RoutePath& path_to(const engine::Vec3& from, const engine::Vec3& goal);
    void let_go_of_car();
    void let_go_of_stick();
    void let_go();

    // A button tapped since it last showed, and where the guide arrow pointed then: a tap
    // that moved the arrow's target (the next application point) asks for another.
    struct Tapped {
        engine::Ref<engine::Object> button;
        std::optional<engine::Vec3> target;
    };
    std::vector<Tapped> tapped_;
    Screen screen_;
    engine::Ref<engine::Button> held_;
    engine::Ref<engine::Joystick> stick_;
    engine::Ref<engine::VehicleController> car_;
    std::unique_ptr<DriveController> driver_;
    std::unique_ptr<StuntDriver> stunt_;
    RoutePath stunt_path_;
    std::vector<engine::Vec3> stunt_route_;
    std::unique_ptr<WalkController> walker_;
    RoutePath path_;
    std::optional<engine::Vec3> path_goal_;
    std::vector<engine::Vec3> path_route_;
    std::string activity_ = "waiting";
};
