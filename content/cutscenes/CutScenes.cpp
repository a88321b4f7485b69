// Registers the cut-scene templates and the cycler's timed copies of the Jungle scenes.
#include "content/cutscenes/CutScenes.h"

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/scenes/NextCutScene.h"

#include <string>

namespace content {

namespace {

// How long the cycler shows each Jungle scene: its story to the panel and a moment more.
struct CycledScene {
    const char* name;
    double seconds;
};
constexpr CycledScene Cycled[] = {
    {"ChaseScene", 15}, {"TigerLionFight", 21},   {"ManThings", 12},
    {"SheepStuck", 16}, {"AnimalShootScene", 18},
};

} // namespace

void register_cutscenes() {
    cutscenes::register_city_cutscenes();
    cutscenes::register_city_action_scenes();
    cutscenes::register_jungle_scenes();
    cutscenes::register_cutscene_watches();
    for (const CycledScene& scene : Cycled) {
        const std::string name = scene.name;
        const double seconds = scene.seconds;
        engine::register_template(name + "Preview", [name, seconds] {
            engine::Object* root = engine::instantiate(name);
            root->add_component<NextCutScene>()->seconds = seconds;
            return root;
        });
    }
}

} // namespace content
