// The glide and the turn of the self-moving scene cameras.
#include "game/scenes/SceneCamera.h"

#include "engine/core/world.h"

#include <limits>

namespace scenes {

// These helpers keep no state. TargetAt turns an index into a target or null, and LookAt and
// DistanceTo both accept that null, so their results can be passed on unchecked.
void Glide(engine::Component& camera, const engine::Vec3& axis, double speed) {
    camera.transform().translate(axis * (speed * engine::time().delta_time));
}

void LookAt(engine::Component& camera, const engine::Ref<engine::Object>& target) {
    if (engine::Object* t = target.get()) camera.transform().look_at(t->transform());
}

engine::Ref<engine::Object> TargetAt(const std::vector<engine::Ref<engine::Object>>& targets,
                                     int count) {
    // With 3 targets, counts 0 to 2 are valid; 3 or -1 gives null.
    if (count < 0 || count >= static_cast<int>(targets.size())) return nullptr;
    return targets[count];
}

double DistanceTo(const engine::Component& camera, const engine::Ref<engine::Object>& target) {
    engine::Object* t = target.get();
    // Infinity keeps a "closer than" test false, so a missing target does not count as reached.
    if (!t) return std::numeric_limits<double>::infinity();
    return engine::distance(camera.transform().position(), t->transform().position());
}

} // namespace scenes
