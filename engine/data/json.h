// Reading and writing JSON. The engine's JSON value is nlohmann's, as its math is GLM's: the
// game spells it engine::Json and never includes the library itself.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

}  // namespace engine
