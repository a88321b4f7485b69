// The cut scenes' content: one object template per scene, named after it ("CutScene4",
// "TigerLionFight", ...), their projectiles, and the preview scene "QN_CutScenes".
#pragma once

#include <span>

namespace content {

// Registers every cut-scene template; once per process, from content registration.
void register_cutscenes();
// The preview scene (build index 5): the browser over five cut scenes and the cycler.
void build_QN_CutScenes();

namespace cutscenes {
// Every cut scene's template name.
std::span<const char* const> scene_names();
void register_city_cutscenes();
void register_city_action_scenes();
void register_jungle_scenes();
void register_cutscene_watches();
} // namespace cutscenes

} // namespace content
