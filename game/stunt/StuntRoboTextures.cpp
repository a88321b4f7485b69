/*
 * At start, the stored level picks a skin number through textureIndex, and that skin's textures go
 * onto the body and head materials, each as both main and detail map.
 */
#include "game/stunt/StuntRoboTextures.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"
#include "game/stunt/StuntLevels.h"

namespace {

constexpr const char* Detail = "_DetailAlbedoMap";

void Apply(engine::Material& material, const std::string& texture) {
    material.set_main_texture(texture);
    material.set_texture(Detail, texture);
}

}  // namespace

void StuntRoboTextures::start() {
    bodyMat->enable_keyword(Detail);
    headMat->enable_keyword(Detail);
    const int level = StuntLevels::StoredLevel(engine::prefs::get_int(PrefKeys::CurrentLevel3));
    // textureIndex needs an entry for every level; at() throws on a missing level or skin.
    const size_t i = static_cast<size_t>(textureIndex.at(level));
    Apply(*bodyMat, bodyTextures.at(i));
    Apply(*headMat, headTextures.at(i));
}
