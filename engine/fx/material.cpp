/*
 * Stores a material's properties in one map per kind, keyed by property name. Setters add or
 * overwrite an entry; getters look it up without adding one and fall back to a default, so reading
 * leaves the material unchanged.
 */
#include "engine/fx/material.h"

namespace engine {

Material::Material(std::string n, std::string s) : name(std::move(n)), shader(std::move(s)) {}

void Material::set_texture(const std::string& property, const std::string& texture) {
    textures_[property] = texture;
}

const std::string& Material::get_texture(const std::string& property) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    auto it = textures_.find(property);
    return it == textures_.end() ? kNone : it->second;
}

void Material::set_color(const std::string& property, const Color& c) { colors_[property] = c; }

Color Material::get_color(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

void Material::set_float(const std::string& property, double v) { floats_[property] = v; }

double Material::get_float(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0 : it->second;
}

bool Material::has_property(const std::string& property) const {
    // Offsets, scales and keywords don't count: a property with nothing but a texture offset gives
    // false.
    return textures_.count(property) || colors_.count(property) || floats_.count(property);
}

void Material::set_texture_offset(const std::string& property, const Vec2& offset) {
    offsets_[property] = offset;
}

Vec2 Material::texture_offset(const std::string& property) const {
    auto it = offsets_.find(property);
    return it == offsets_.end() ? Vec2{0, 0} : it->second;
}

void Material::set_texture_scale(const std::string& property, const Vec2& scale) {
    scales_[property] = scale;
}

Vec2 Material::texture_scale(const std::string& property) const {
    auto it = scales_.find(property);
    // An unset scale leaves texture coordinates as they are when multiplied, as the zero offset
    // does when added.
    return it == scales_.end() ? Vec2{1, 1} : it->second;
}

}  // namespace engine
