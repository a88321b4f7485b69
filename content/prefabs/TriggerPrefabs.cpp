// The triggers the mission controller spawns: the accident ("PickCollider"), the hospital
// ("DropCollider"), the task marker ("WorkingCollider", with its beacon as child 0) and the
// application marker ("VlcCollider"). Each origin sits on the ground at its level point.
#include "content/prefabs/RescuePrefabs.h"

#include "content/prefabs/PrefabParts.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/light.h"
#include "engine/fx/minimap_marker.h"
#include "engine/physics/box_collider.h"
#include "game/missions/MapCheck.h"
#include "game/missions/MapIconCheck.h"
#include "game/missions/WorkingCheck.h"

namespace content {

namespace {

using engine::Vec3;

engine::Object* trigger(const std::string& name, const std::string& tag, const Vec3& size) {
    return parts::trigger(name, tag, nullptr, size);
}

// A glowing column that shows the player where to go; hidden once reached.
void beacon(engine::Object* root, double radius, const engine::Color& glow) {
    engine::Object* b = parts::shape("Beacon", root, engine::Primitive::cylinder,
                                     parts::colour("BeaconGlow", glow.r, glow.g, glow.b), {0, 1.5, 0},
                                     {radius * 2, 1.5, radius * 2});
    auto* light = b->add_component<engine::Light>();
    light->color = glow;
    light->range = radius * 4;
}

// Targets show on the vehicle minimap once it is up.
void map_marker(engine::Object* root, const std::string& icon, const engine::Color& c) {
    auto* marker = root->add_component<engine::MinimapMarker>();
    marker->icon = icon;
    marker->color = c;
    marker->set_enabled(false);
    root->add_component<MapCheck>();
    root->add_component<MapIconCheck>();
}

}  // namespace

void register_trigger_prefabs() {
    // Wide enough that an ambulance driving down the road cannot pass beside it.
    engine::register_template("AccidentCollider", [] {
        engine::Object* root = trigger("AccidentCollider", "PickCollider", {16, 6, 16});
        beacon(root, 3, {1, 0.3, 0.1, 1});
        map_marker(root, "accident", {1, 0.3, 0.1, 1});
        return root;
    });
    engine::register_template("HospitalCollide", [] {
        engine::Object* root = trigger("HospitalCollide", "DropCollider", {16, 6, 16});
        beacon(root, 3, {0.2, 0.6, 1, 1});
        map_marker(root, "hospital", {0.2, 0.6, 1, 1});
        return root;
    });
    engine::register_template("WorkingCollider", [] {
        engine::Object* root = trigger("WorkingCollider", "WorkingCollider", {1.6, 2, 1.6});
        beacon(root, 0.5, {1, 0.85, 0.1, 1});
        root->add_component<WorkingCheck>();
        return root;
    });
    engine::register_template("VlcCollider", [] {
        engine::Object* root = trigger("VlcCollider", "VlcCollider", {1, 1.2, 1});
        beacon(root, 0.2, {0.3, 1, 0.4, 1});
        return root;
    });
}

}  // namespace content
