// The patient of each rescue level, as the accident shows it, as the robot carries it and as
// it lies in the ambulance: a person on his back in the City levels, the level's animal lying
// on its side in the Jungle ones. One builder for all three places.
#pragma once

#include <string>

#include "content/prefabs/AnimalFigures.h"
#include "engine/core/object.h"

namespace content::figures {

// The animal hurt in a Jungle level (10 to 19); null for a City level.
const AnimalLook* jungle_patient(int level);
// A person lying on his back on the ground at the origin, head towards +z.
engine::MeshRef lying_person_mesh(int level);
// A standing person from the hips (the origin) down to the feet and up to the shoulders, in
// `clothes`; the head is the caller's, so it can turn and move on its own. Made once a colour.
const engine::MeshRef& standing_person_mesh(const engine::Color& clothes);
// A person sitting up on the ground at the origin, legs stretched out towards +z.
engine::MeshRef sitting_person_mesh(int level);
// Whether level `level`'s casualty sits up where it was found (the man at the foot of the
// stairs); in the robot's arms and on board every casualty lies.
bool sits_at_accident(int level);

enum class PatientPlace { accident, carried };
// An object `name` under `parent` holding level `level`'s patient on the ground at its origin,
// lying head towards +z or, at the accident, sitting up when the level's story has it so, with
// "LookTarget" at the head for those who watch it.
engine::Object* patient_figure(const std::string& name, engine::Object* parent, int level,
                               PatientPlace place = PatientPlace::carried);

}  // namespace content::figures
