// The skin textures go to the main and the detail (or emission) slots of each material.
#include "game/missions/AssignTexture.h"

#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

namespace {

void Apply(engine::Material& material, const std::string& keyword, const std::string& texture) {
    material.enable_keyword(keyword);
    material.set_main_texture(texture);
    material.set_texture(keyword, texture);
}

}  // namespace

void AssignTexture::start() {
    if (engine::prefs::get_int(PrefKeys::Mode) == 3) return;
    const size_t v = static_cast<size_t>(engine::prefs::get_int(PrefKeys::CurrentVehicle));
    if (cape) Apply(*capeMat, "_EmissionMap", capeTextures.at(v));
    Apply(*bodyMat, "_DetailAlbedoMap", bodyTextures.at(v));
    Apply(*headMat, "_DetailAlbedoMap", headTextures.at(v));
}
