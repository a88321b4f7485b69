// The fall, the blood, and the panel 1.5 s later.
#include "game/scenes/ManThings.h"

#include "game/scenes/SceneSteps.h"

// Fall sets the animator flag and shows the child named "blood" if there is one; the panel is a
// delayed step that on_disable can still cancel.
void ManThings::start() {
    anim = get_component<engine::Animator>();
}

void ManThings::Fall() {
    anim->set_bool("Fall", true);
    if (engine::Transform* blood = transform().find("blood")) blood->object().set_active(true);
    // With no parent, or a hidden one, he falls without a panel.
    if (engine::Object* scene = object().parent(); scene && scene->active_in_hierarchy())
        invoke(&ManThings::OnPanel, 1.5);
}

void ManThings::OnPanel() {
    scenes::ShowInstructionPanel();
}

void ManThings::on_disable() {
    cancel_invoke();
}
