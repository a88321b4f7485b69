/*
 * The component that woke last owns instance, and Play does nothing without one.
 */
#include "game/frontend/Buttonclick.h"

void Buttonclick::awake() { instance = this; }

void Buttonclick::onsoundclick() {
    if (!audioSource->is_playing()) audioSource->play();
}

void Buttonclick::Play() {
    if (instance) instance->onsoundclick();
}
