// Screen reading for the level bot.
#include "app/autoplay/bot/Screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/missions/AmbulanceArrow.h"
#include "game/missions/LevelPanels.h"
#include "game/missions/TaskButtons.h"

namespace {

// Every name the bot reads, as the level scene names its objects after the fields that hold
// them: these, then the panels and the task buttons.
constexpr std::array<std::string_view, 17> ScreenNames{
    "WorkingText",      "InstructionText",
    "CallButton",       "skipbutton",      "VehicleCanvas",     "ParkingImage",
    "timerText",        "WayToPick",       "WaytoDrop",         "Player",
    "PlayerCamera",     "Joystick",        "WayToFinish",       "StuntCarControlles",
    "RespawnVehicle",   "start_stunt",     "DrivingCarTrigger"};

// The order here is the numbering behind Screen::Name and by_name_, fixed when the list is first
// built. The entries are views, so the text they point at must outlive them.
const std::vector<std::string_view>& Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all(ScreenNames.begin(), ScreenNames.end());
        all.insert(all.end(), LevelPanels::EndScreens.begin(), LevelPanels::EndScreens.end());
        all.push_back(LevelPanels::InstructionPannel);
        all.push_back(LevelPanels::Workingpannel);
        for (const TaskButton& b : TaskButtons()) all.push_back(b.name);
        return all;
    }();
    return names;
}

// The route guides: the drive back wins when both show; a stunt track has its own.
constexpr std::array<std::string_view, 3> RouteGuides{"WaytoDrop", "WayToPick", "WayToFinish"};

// Frames between looks. The screen's objects are built with the scene, so a new one is rare
// and half a second is soon enough to see it; one that goes is missed at once.
constexpr int64_t LookAgainFrames = 30;

// An object counts as below itself.
bool Below(const engine::Object& o, const engine::Object& root) {
    for (const engine::Object* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

// Where a name stands in Names(); Names().size() for a name the screen does not know.
size_t IndexOf(std::string_view name) {
    static const std::unordered_map<std::string_view, size_t> index = [] {
        std::unordered_map<std::string_view, size_t> at;
        // A name listed twice keeps its first place.
        for (size_t i = 0; i < Names().size(); ++i) at.try_emplace(Names()[i], i);
        return at;
    }();
    const auto it = index.find(name);
    return it == index.end() ? Names().size() : it->second;
}

}  // namespace

// Sized once for the whole list, so a place taken from IndexOf() for a known name always fits.
Screen::Screen() : by_name_(Names().size()) {}

void Screen::look() {
    const engine::World& world = engine::world();
    const int64_t frame = world.time().frame_count;
    // After a look at frame 100, frames 101 to 129 return here and frame 130 looks again. The
    // starting value of -1 lets the first call through.
    if (looked_at_frame_ >= 0 && frame - looked_at_frame_ < LookAgainFrames) return;
    looked_at_frame_ = frame;
    // Bodies are remembered by bare address, so the entries are not kept beyond one look.
    arrows_.clear();
    for (size_t i = 0; i < Names().size(); ++i) {
        by_name_[i].clear();
        // Held as references because the lists are used for many frames after the look; showing()
        // tests each for null before using it.
        for (engine::Object* o : world.objects_named(Names()[i])) by_name_[i].push_back(o->ref());
    }
}

Screen::Name Screen::name(std::string_view text) {
    const size_t at = IndexOf(text);
    // Throwing makes a misspelt name fail where it is looked up, rather than pass for an object
    // that never shows.
    if (at == Names().size())
        throw std::invalid_argument("the screen reads no object named \"" + std::string(text) + "\"");
    return {at};
}

engine::Object* Screen::showing(Name name) const {
    // Whether an object shows is asked afresh on each call, so one that hides or is being
    // destroyed drops out at once, even though the list itself may be many frames old.
    for (const engine::Ref<engine::Object>& ref : by_name_[name.at])
        if (engine::Object* o = ref.get(); o && o->active_in_hierarchy() && !o->is_destroying()) return o;
    return nullptr;
}

engine::Object* Screen::showing(std::string_view name) const {
    const size_t at = IndexOf(name);
    // A name outside the list costs a search of the world on each call, and the rules of
    // find_object() then apply instead of the checks above.
    return at == Names().size() ? engine::find_object(name) : showing(Name{at});
}

engine::Button* Screen::button_on(engine::Object* o) {
    if (!o) return nullptr;
    if (auto* own = o->get_component<engine::Button>()) return own;
    std::vector<engine::Button*> buttons = o->get_components_in_children<engine::Button>();
    // Several buttons below the object leave no way to tell which is meant, so the answer is none.
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

std::string Screen::text_of(std::string_view name) const {
    engine::Object* o = showing(name);
    if (!o) return {};
    auto* text = o->get_component_in_children<engine::Text>();
    // Empty can mean that nothing shows, that the object has no text, or that its text is empty.
    return text ? text->text : std::string();
}

std::optional<double> Screen::timer_seconds() const {
    const std::string shown = text_of("timerText");
    if (shown.empty()) return std::nullopt;
    char* end = nullptr;
    const double seconds = std::strtod(shown.c_str(), &end);
    // strtod reads a leading number and ignores what follows, so "42 s" gives 42. When it reads no
    // number, end stays at the start, which tells such a text from a real 0.
    if (end == shown.c_str()) return std::nullopt;
    return seconds;
}

std::vector<engine::Vec3> Screen::route_points() const {
    // The names are resolved once, on the first call, and keep the priority order of RouteGuides.
    static const std::array<Name, 3> guides{name(RouteGuides[0]), name(RouteGuides[1]),
                                            name(RouteGuides[2])};
    for (Name guide_name : guides) {
        engine::Object* guide = showing(guide_name);
        if (!guide) continue;
        std::vector<engine::Vec3> points;
        for (engine::Transform* point : guide->transform().children())
            points.push_back(point->position());
        // A showing guide without points does not end the search; the next one gets its turn.
        if (!points.empty()) return points;
    }
    return {};
}

std::optional<engine::Vec3> Screen::stunt_goal() const {
    // When both show, start_stunt wins because it is asked first.
    static const std::array<Name, 2> goals{name("start_stunt"), name("DrivingCarTrigger")};
    for (Name goal : goals)
        if (engine::Object* o = showing(goal)) return o->transform().position();
    return std::nullopt;
}

AmbulanceArrow* Screen::arrow_over(const engine::Object& body) const {
    auto held = std::find_if(arrows_.begin(), arrows_.end(),
                             [&](const HeldArrow& h) { return h.body == &body; });
    if (held != arrows_.end()) {
        // A held arrow is used only while it still exists, shows and hangs below this body.
        // Otherwise its entry is dropped and the body is searched again in the same call.
        AmbulanceArrow* arrow = held->arrow.get();
        if (arrow && arrow->object().active_in_hierarchy() && Below(arrow->object(), body))
            return arrow;
        arrows_.erase(held);
    }
    AmbulanceArrow* arrow = body.get_component_in_children<AmbulanceArrow>();
    // Finding no arrow is not remembered, so a body without one is searched on every call and a
    // new arrow is noticed without waiting for the next look.
    if (arrow) arrows_.push_back({&body, engine::Ref<AmbulanceArrow>(arrow)});
    return arrow;
}

std::optional<engine::Vec3> Screen::arrow_target(const engine::Object& body) const {
    AmbulanceArrow* arrow = arrow_over(body);
    if (!arrow || !arrow->target) return std::nullopt;
    const engine::Object& target = *arrow->target;
    // A target that is hidden counts as no target, so the bot is not sent towards it.
    if (!target.active_in_hierarchy()) return std::nullopt;
    return target.transform().position();
}
