// Screen reading for the level bot.
#include "game/bot/ScreenReader.h"

#include <cstdlib>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/missions/AmbulanceArrow.h"

namespace ScreenReader {

namespace {

// The route guides as the scene names them: the drive back wins when both show.
constexpr std::string_view RouteGuides[] = {"WaytoDrop", "WayToPick"};

}  // namespace

engine::Object* Showing(std::string_view name) { return engine::find_object(name); }

bool IsShowing(std::string_view name) { return Showing(name) != nullptr; }

engine::Button* ShowingButton(std::string_view name) {
    engine::Object* o = Showing(name);
    if (!o) return nullptr;
    // The search covers the object's descendants too, so a panel's name can stand for the button
    // inside it.
    std::vector<engine::Button*> buttons = o->get_components_in_children<engine::Button>();
    // Several buttons give null just as none does, because the name would not tell which one is
    // meant.
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

std::string TextOf(std::string_view name) {
    engine::Object* o = Showing(name);
    if (!o) return {};
    auto* text = o->get_component_in_children<engine::Text>();
    // An object without a text gives an empty string, the same result as a blank label.
    return text ? text->text : std::string();
}

std::optional<double> TimerSeconds() {
    const std::string shown = TextOf("timerText");
    if (shown.empty()) return std::nullopt;
    char* end = nullptr;
    // Reads the leading number and ignores what follows it: "42.5 left" gives 42.5.
    const double seconds = std::strtod(shown.c_str(), &end);
    // An end pointer that has not moved means no number was read, which keeps a real 0 apart from
    // unreadable text.
    if (end == shown.c_str()) return std::nullopt;
    return seconds;
}

std::optional<engine::Vec3> ArrowTarget(const engine::Object& body) {
    auto* arrow = body.get_component_in_children<AmbulanceArrow>();
    if (!arrow || !arrow->target) return std::nullopt;
    const engine::Object& target = *arrow->target;
    // A target that is still set but switched off, itself or through a parent, counts as none.
    if (!target.active_in_hierarchy()) return std::nullopt;
    return target.transform().position();
}

std::vector<engine::Vec3> RoutePoints() {
    for (std::string_view name : RouteGuides) {
        engine::Object* guide = Showing(name);
        if (!guide) continue;
        std::vector<engine::Vec3> points;
        for (engine::Transform* point : guide->transform().children())
            points.push_back(point->position());
        // A guide without children is passed over, so the next name in the list still gets its
        // turn.
        if (!points.empty()) return points;
    }
    return {};
}

}  // namespace ScreenReader
