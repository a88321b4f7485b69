// Looks at the patient of the level being played.
#include "game/missions/LookAtPatient.h"

#include "game/missions/KR_GameManager.h"

void LookAtPatient::update() {
    engine::Transform* target = KR_GameManager::instance->Level().Patient->transform().find("LookTarget");
    transform().look_at(*target);
}
