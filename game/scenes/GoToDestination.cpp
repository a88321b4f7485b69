// Both animals run the one chain; each step acts only on the animal its name says.
#include "game/scenes/GoToDestination.h"

#include "engine/physics/collider.h"
#include "game/scenes/SceneSteps.h"

// Each instance runs its own copy of the timed chain from GazelleSpeed to OnPanel, where every
// step schedules the next. Steering is separate: update aims the agent at the point chosen by
// count, which only the gazelle's triggers advance.
void GoToDestination::start() {
    count = 0;
    nm = get_component<engine::NavAgent>();
    anim = get_component<engine::Animation>();
    if (IsTiger()) anim->set_speed("Run", 0.7);
    invoke(&GoToDestination::GazelleSpeed, 2.5);
}

void GoToDestination::update() {
    // Once GazelleDeath has disabled the gazelle's agent, it gets no further destinations.
    if (nm->is_enabled()) nm->set_destination(destinationPoints.at(count)->transform().position());
}

void GoToDestination::on_trigger_enter(engine::Collider& other) {
    if (!IsGazelle() || !other.object().compare_tag("Destiny")) return;
    // Retagged so the same point cannot count twice.
    other.object().set_tag("Untagged");
    // update reads the list with at(), which throws past the end, so count must stay below its
    // size.
    count += 1;
}

void GoToDestination::GazelleSpeed() {
    if (IsGazelle()) nm->speed += 1.5;
    invoke(&GoToDestination::TigerSpeed, 2.2);
}

void GoToDestination::TigerSpeed() {
    if (IsTiger()) nm->speed += 1.2;
    invoke(&GoToDestination::TigerSpeed2, 2.2);
}

void GoToDestination::TigerSpeed2() {
    if (IsTiger()) nm->speed += 1.6;
    invoke(&GoToDestination::TigerAttack, 3.5);
}

// Runs about 10.4 s after start (2.5 + 2.2 + 2.2 + 3.5); GazelleDeath follows at 11.15 s and the
// panel at 12.85 s.
void GoToDestination::TigerAttack() {
    if (IsTiger()) anim->play("Attack Paw");
    invoke(&GoToDestination::GazelleDeath, 0.75);
}

void GoToDestination::GazelleDeath() {
    if (IsTiger()) anim->play("Eating");
    if (IsGazelle()) {
        anim->play("Death");
        nm->set_enabled(false);
    }
    invoke(&GoToDestination::OnPanel, 1.7);
}

void GoToDestination::OnPanel() {
    scenes::ShowInstructionPanel(true);
}

void GoToDestination::on_disable() {
    scenes::EndChain(*this);
}
