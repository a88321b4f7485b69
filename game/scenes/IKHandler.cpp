// Full weight on both hand goals while active, none otherwise.
#include "game/scenes/IKHandler.h"

namespace {

// Each IK pass either releases both hands or gives them full weight and copies the current pose of
// the two handle objects into the goals, so the hands follow handles that move.
void SetWeights(engine::Animator& a, double w) {
    for (engine::IkGoal goal : {engine::IkGoal::right_hand, engine::IkGoal::left_hand}) {
        a.set_ik_position_weight(goal, w);
        a.set_ik_rotation_weight(goal, w);
    }
}

void Place(engine::Animator& a, engine::IkGoal goal, const engine::Ref<engine::Object>& hand) {
    a.set_ik_position(goal, hand->transform().position());
    a.set_ik_rotation(goal, hand->transform().rotation());
}

} // namespace

void IKHandler::on_animator_ik(int) {
    // Dereferenced before the ikActive test, so animator must be set even while inactive; the hand
    // objects are read only when active.
    engine::Animator& a = *animator;
    if (!ikActive) {
        SetWeights(a, 0);
        return;
    }
    SetWeights(a, 1);
    Place(a, engine::IkGoal::left_hand, leftHand);
    Place(a, engine::IkGoal::right_hand, rightHand);
}
