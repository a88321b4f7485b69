// Object templates and named resources: builder functions registered by name. Instantiating
// one builds a fresh copy whose awake and on_enable hooks run once it is wired.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Object;
class Transform;

// A builder creates the template's objects and returns the root.
using TemplateBuilder = std::function<Object*()>;

void register_template(std::string name, TemplateBuilder builder);
bool has_template(const std::string& name);

// A field that holds an object template, as scene data sets it.
struct Template {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

// Throws std::invalid_argument for an unknown name.
Object* instantiate(const std::string& name, Transform* parent = nullptr);
Object* instantiate(const Template& templ, Transform* parent = nullptr);
Object* instantiate(const Template& templ, const Vec3& position, const Quat& rotation);
// A named resource (an environment set, a track): the same registry.
inline Object* load_resource(const std::string& name) { return instantiate(name); }

}  // namespace engine
