// What the level bot can see on the screen, read the way a player reads it: the panels and
// buttons that are showing, their texts, the level timer, the guide arrow over the body the
// player moves and the route guide painted on the road. Nothing here reads game fields
// beyond what a guide arrow points at.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace ScreenReader {

// The showing object of that name; null when none shows.
engine::Object* Showing(std::string_view name);
bool IsShowing(std::string_view name);
// The button on the showing object of that name, or the one among its showing descendants.
engine::Button* ShowingButton(std::string_view name);
// The text on the showing object of that name; empty when it does not show.
std::string TextOf(std::string_view name);
// Seconds left on the level timer; none before the timer shows a number.
std::optional<double> TimerSeconds();
// Where the showing guide arrow over `body` points; none without a showing arrow or target.
std::optional<engine::Vec3> ArrowTarget(const engine::Object& body);
// The points of the route guide on screen (the drive to the hospital first), in order.
std::vector<engine::Vec3> RoutePoints();

}  // namespace ScreenReader
