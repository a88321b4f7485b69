// Shows its effects at start; OffThem hides them.
#include "game/scenes/OffParticles.h"

void OffParticles::start() {
    for (const auto& p : particles)
        p->set_active(true);
}

void OffParticles::OffThem() {
    for (const auto& p : particles)
        p->set_active(false);
}
