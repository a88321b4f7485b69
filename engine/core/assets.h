// Freeing what no scene uses any more: caches that hold loaded assets (the window's decoded
// pictures) register an unloader, and a screen change that wants memory back calls
// unload_unused_assets(). Main thread only.
#pragma once

#include <functional>

namespace engine {

// Returns the id remove_asset_unloader() takes.
int add_asset_unloader(std::function<void()> unloader);
void remove_asset_unloader(int id);

void unload_unused_assets();

}  // namespace engine
