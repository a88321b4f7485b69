// What the level bot can see on the screen, read the way a player reads it: the panels and
// buttons that are showing, their texts, the level timer, the guide arrow over the body the
// player moves and the route guide painted on the road. Nothing here reads game fields
// beyond what a guide arrow points at.
//
// The screen's objects are known by name. A look over the world finds every object that
// bears one of the level scene's screen names, and each question then only asks which of
// them shows; the look is taken again a few times a second. The guide arrow found over a
// body is held the same way: one that hides or goes is looked for again at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine
class AmbulanceArrow;

class Screen {
public:
    Screen();

    // Brings what is known up to date with the world; call once a frame before asking.
    void look();

    // One of the screen's names, looked up once: a question asked by it searches nothing.
    struct Name {
        size_t at;  // its place in the screen's list of names
    };
    // Throws std::invalid_argument for a name the screen does not read.
    static Name name(std::string_view text);

    // The first showing object of that name; null when none shows. A name the screen does
    // not read is looked for in the whole world.
    engine::Object* showing(Name name) const;
    engine::Object* showing(std::string_view name) const;
    bool is_showing(Name name) const { return showing(name) != nullptr; }
    bool is_showing(std::string_view name) const { return showing(name) != nullptr; }
    // The button on the showing object of that name, or the one among its showing descendants.
    engine::Button* button(Name name) const { return button_on(showing(name)); }
    engine::Button* button(std::string_view name) const { return button_on(showing(name)); }
    // The text on the showing object of that name; empty when it does not show.
    std::string text_of(std::string_view name) const;
    // Seconds left on the level timer; none before the timer shows a number.
    std::optional<double> timer_seconds() const;
    // The points of the route guide on screen (the drive to the hospital first), in order.
    std::vector<engine::Vec3> route_points() const;

    // Where the robot goes on foot on a stunt track: the jump pad after a dive, or the car it
    // drives in front of it; none on the road.
    std::optional<engine::Vec3> stunt_goal() const;

    // Where the showing guide arrow over `body` points; none without a showing arrow or target.
    std::optional<engine::Vec3> arrow_target(const engine::Object& body) const;

private:
    static engine::Button* button_on(engine::Object* o);
    AmbulanceArrow* arrow_over(const engine::Object& body) const;

    std::vector<std::vector<engine::Ref<engine::Object>>> by_name_;  // in the order of the names
    int64_t looked_at_frame_ = -1;
    struct HeldArrow {
        const engine::Object* body;
        engine::Ref<AmbulanceArrow> arrow;
    };
    mutable std::vector<HeldArrow> arrows_;  // dropped at each look
};
