// How a script names an object: a slash path from a scene root ("Canvas/Workingpannel"), a bare
// NAME (the one object of that name whose parent is active, so every level's hidden content
// may reuse names), or tag:NAME (the first active object with that tag).
#pragma once

#include <stdexcept>
#include <string>

namespace engine {
class Object;
class Button;
}  // namespace engine

namespace runner {

class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PathError listing the candidates when none or several objects match.
engine::Object& resolve_path(const std::string& path);
// The button on PATH, or the one button among its descendants.
engine::Button& resolve_button(const std::string& path);

}  // namespace runner
