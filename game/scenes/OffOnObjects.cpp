// Entries that no longer exist are skipped.
#include "game/scenes/OffOnObjects.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const auto& o : objects)
        if (engine::Object* object = o.get()) object->set_active(active);
}

} // namespace

void OffOnObjects::on_enable() {
    SetAll(objects, false);
}

void OffOnObjects::on_disable() {
    SetAll(objects, true);
}
