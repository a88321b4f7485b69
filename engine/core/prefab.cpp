/*
 * Keeps one table of builder functions by name and builds objects from it. Both Template overloads
 * end in the name-based instantiate, which holds the builder and the parenting between the world's
 * begin_build and end_build, also when either throws.
 */
#include "engine/core/prefab.h"

#include <map>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {
namespace {

// Built on first use, so a static initialiser elsewhere can register before this file's own
// statics exist.
std::map<std::string, TemplateBuilder>& templates() {
    static std::map<std::string, TemplateBuilder> table;
    return table;
}

}  // namespace

void register_template(std::string name, TemplateBuilder builder) {
    templates()[std::move(name)] = std::move(builder);
}

bool has_template(const std::string& name) { return templates().count(name) > 0; }

Object* instantiate(const std::string& name, Transform* parent) {
    auto it = templates().find(name);
    if (it == templates().end())
        throw std::invalid_argument("no template or resource named \"" + name + "\"");
    World& w = World::current();
    w.begin_build();
    Object* root = nullptr;
    try {
        root = it->second();
        // Passing false keeps the local pose the builder set, so it now counts from the parent.
        if (root && parent) root->transform().set_parent(parent, false);
    } catch (...) {
        w.end_build();
        throw;
    }
    w.end_build();
    return root;
}

Object* instantiate(const Template& templ, Transform* parent) {
    return instantiate(templ.name, parent);
}

Object* instantiate(const Template& templ, const Vec3& position, const Quat& rotation) {
    Object* o = instantiate(templ.name);
    o->transform().set_position(position);
    o->transform().set_rotation(rotation);
    return o;
}

}  // namespace engine
