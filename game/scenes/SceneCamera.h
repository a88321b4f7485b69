// What the self-moving scene cameras share: a glide along one of the camera's own axes,
// scaled by the frame's game time, and the turn towards the current target.
#pragma once

#include "engine/core/component.h"

#include <vector>

namespace scenes {

// Moves `speed` units per second along `axis` of the object's own frame, this frame.
void Glide(engine::Component& camera, const engine::Vec3& axis, double speed);
// Looks at the target; a target that is gone (a missile that blew up) is not followed.
void LookAt(engine::Component& camera, const engine::Ref<engine::Object>& target);
// targets[count], or nothing past the end of the list.
engine::Ref<engine::Object> TargetAt(const std::vector<engine::Ref<engine::Object>>& targets,
                                     int count);
double DistanceTo(const engine::Component& camera, const engine::Ref<engine::Object>& target);

} // namespace scenes
