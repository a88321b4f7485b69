// Builders the cut-scene templates share: groups, drawn primitives, people and cars made of
// primitives, scene cameras, effects, path movers, clip sets, the call panel with its two
// dialogue lines, the ringing phone and the fade overlay.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/path/path_follower.h"
#include "engine/ui/ui.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Animator;
class NavMove;
class SplineMove;
} // namespace engine

namespace content::cutscenes {

using Refs = std::vector<engine::Ref<engine::Object>>;
Refs refs(std::initializer_list<engine::Object*> objects);

// A scene's root, on its own stage: the scenes stand in a row well clear of the level's
// environment sets, so their cameras film nothing but the scene. Children take positions
// relative to it, and so do the path points below.
engine::Object* scene_root(const std::string& name);
// An empty object at a local position, turned `heading` degrees about y.
engine::Object* group(const std::string& name, engine::Object* parent,
                      const engine::Vec3& position = {}, double heading = 0, bool active = true);
engine::Object* prim(const std::string& name, engine::Object* parent, engine::Primitive primitive,
                     engine::Color color, const engine::Vec3& position, const engine::Vec3& scale);
// What a scene camera films: the point it was aimed at, kept in the frame of the camera's
// parent, so a shot can be checked for its subject when it starts.
class ShotSubject : public engine::Component {
public:
    engine::Vec3 point{0};  // in the frame of the parent the camera was made under
    engine::Ref<engine::Object> frame;
    engine::Vec3 world_point() const;
};

// A camera at `position` looking at `target` (both in the parent's frame), hidden until the
// scene shows it. Scene cameras draw over the level's own.
engine::Object* camera(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, const engine::Vec3& target,
                       bool active = false);
// A standing person: body, head and an animator whose integer "Call" puts the phone to the
// ear (2) and hangs up (3).
engine::Object* person(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, double heading, engine::Color clothes,
                       bool active = true);
// A car: body, cabin and four wheels, 4.2 units long along its forward axis.
engine::Object* car(const std::string& name, engine::Object* parent, const engine::Vec3& position,
                    double heading, engine::Color paint, bool active = true);
// A four-legged animal of `length` units, of the kind its name says (content/prefabs/
// AnimalFigures.h), with an animation holding `clips` (none for an animal driven by an animator).
engine::Object* animal(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, double heading, engine::Color fur,
                       double length, std::initializer_list<const char*> clips, bool active = true);
// A looping particle effect (sparks, fire, smoke, blood), hidden until shown.
engine::Object* effect(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, engine::Color color, double rate,
                       bool active = false);
// Clips of 1 s (looping except "Death", "Attack", "Attack Paw", "JumpLow", which play once).
engine::Animation* clips(engine::Object* object, std::initializer_list<const char*> names);
// An animator with looping states; the first is the default.
engine::Animator* states(engine::Object* object, std::initializer_list<const char*> names);
// Movers along points given in the scene root's frame; waypoint events are bound by the
// scene builders.
engine::SplineMove* spline(engine::Object* object, std::vector<engine::Vec3> points, double speed,
                           bool start_on_start, engine::LoopType loop = engine::LoopType::none);
engine::NavMove* nav_path(engine::Object* object, std::vector<engine::Vec3> points, double speed,
                          bool start_on_start);

// The call button on its panel, and the doctor's and the policeman's dialogue panels.
struct CallUi {
    engine::Object* button;
    engine::Object* first;
    engine::Object* second;
};
// `answer` runs once: the button stops taking taps after the first.
CallUi call_ui(engine::Object* root, const std::string& doctorLine, const std::string& policeLine,
               std::function<void()> answer);
// "CallRingSound": the phone that rings when the doctor is shown.
engine::Object* ring_sound(engine::Object* root);
// A full-screen fade that clears itself 1.5 s after each showing.
engine::Object* fade_panel(const std::string& name, engine::Object* root);
// "DoctorMan": the doctor at his hospital desk with the camera that films him, hidden.
engine::Object* doctor_room(engine::Object* root);
// "PoliceMan": an officer by his car, phone in hand, with his camera, hidden.
engine::Object* police_on_phone(engine::Object* root, const engine::Vec3& position, double heading);
// The ground and a few buildings around a scene, so its cameras have something to film.
void street(engine::Object* root, engine::Color ground);

// Colours used across the scenes.
inline constexpr engine::Color asphalt{0.22, 0.22, 0.24, 1};
inline constexpr engine::Color grass{0.3, 0.55, 0.25, 1};
inline constexpr engine::Color doctorWhite{0.95, 0.95, 0.95, 1};
inline constexpr engine::Color policeBlue{0.1, 0.2, 0.6, 1};

} // namespace content::cutscenes
