// The animals of the Jungle, one builder for each kind, shared by the cut scenes and the
// patients: a four-legged body with what tells one kind from another at a glance (a tiger's
// stripes, a lion's mane, an elephant's trunk and tusks, a bear's hump, a crocodile's ridged
// back, a dog's ears, a sheep's fleece, a deer's antlers, a monkey's long tail).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/fx/mesh.h"

namespace content::figures {

struct AnimalLook {
    std::string kind;  // "Tiger", "Lion", "Elephant", "Bear", "Crocodile", "Dog", "Sheep", "Deer", "Gazelle", "Monkey"
    engine::Color fur;
    double length;  // nose to rump, metres
};

// Standing on the ground at the origin, head towards +z; its back at 0.3 + length / 4.
engine::MeshRef animal_mesh(const AnimalLook& look);
// An object `name` under `parent` drawing the animal.
engine::Object* animal_figure(const std::string& name, engine::Object* parent, const AnimalLook& look);

}  // namespace content::figures
