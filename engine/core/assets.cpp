/*
 * Keeps one process-wide list of unload callbacks, built on first use; registering returns an id,
 * and an unload request notifies the list.
 */
#include "engine/core/assets.h"

#include "engine/platform/listener_list.h"

namespace engine {
namespace {

ListenerList<>& unloaders() {
    static ListenerList<> list;
    return list;
}

}  // namespace

int add_asset_unloader(std::function<void()> unloader) { return unloaders().add(std::move(unloader)); }
void remove_asset_unloader(int id) { unloaders().remove(id); }
void unload_unused_assets() { unloaders().notify(); }

}  // namespace engine
