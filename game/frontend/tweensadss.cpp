/*
 * Moves the object to an offset spot and tweens it back to where it rested, with OnTweenComplete
 * handling the end. startPos is captured on enable and restored on disable; without that restore,
 * an interrupted slide would make its halfway point the next resting position.
 */
#include "game/frontend/tweensadss.h"

#include "engine/tween/tween.h"

void tweensadss::on_enable() {
    startPos = transform().local_position();
    engine::Vec3 offset{0};
    switch (buttonTween) {
        // With the default distance of 1000 and a resting x of 200, the slide starts at x = -800.
        case 1: offset.x = -startpos_anim; break;
        case 2: offset.x = startpos_anim; break;
        case 3: offset.y = startpos_anim; break;
        case 4: offset.y = -startpos_anim; break;
        // No tween is started here, so OnTweenComplete does not run for this enable.
        default: return;
    }
    transform().set_local_position(startPos + offset);
    engine::move_local(&object(), startPos, complete_animtime)
        .set_ease(easetype)
        .set_delay(delaytime)
        .set_ignore_time_scale(true)
        .set_on_complete([this] { OnTweenComplete(); });
}

void tweensadss::OnTweenComplete() {
    if (onchild_obj) ShowChildren(true);
    if (canDisableOnComplete) lateDisable();
}

void tweensadss::on_disable() {
    // A slide cut short must not resume from mid-way the next time the panel is shown.
    engine::cancel_tweens(&object());
    transform().set_local_position(startPos);
    if (onchild_obj) ShowChildren(false);
}

void tweensadss::lateDisable() {
    transform().set_local_position(startPos);
    object().set_active(false);
}

void tweensadss::ShowChildren(bool show) {
    for (auto& child : ChildObjs) child->set_active(show);
}
