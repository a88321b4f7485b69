// Moves the main texture's offset after every frame's updates.
#include "game/scenes/Animationtexture.h"

#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"

void Animationtexture::late_update() {
    uvOffset += Animationspeed * engine::time().delta_time;
    auto* renderer = get_component<engine::MeshRenderer>();
    if (renderer && renderer->is_enabled())
        renderer->material().set_texture_offset("_MainTex", uvOffset);
}
