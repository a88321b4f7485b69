// A material: a shader name with named texture, colour and float properties, texture
// offsets and shader keywords. Materials are shared: every renderer and field holding the
// same material sees one change ("_MainTex" is the main texture, "_Color" the colour).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material", std::string shader = "Standard");

    std::string name;
    std::string shader;

    Color color() const { return get_color("_Color"); }
    void set_color(const Color& c) { set_color("_Color", c); }
    const std::string& main_texture() const { return get_texture("_MainTex"); }
    void set_main_texture(const std::string& texture) { set_texture("_MainTex", texture); }

    // Textures are named assets; an unset property reads "".
    void set_texture(const std::string& property, const std::string& texture);
    const std::string& get_texture(const std::string& property) const;
    void set_color(const std::string& property, const Color& c);
    Color get_color(const std::string& property) const;  // white when unset
    void set_float(const std::string& property, double v);
    double get_float(const std::string& property) const;  // 0 when unset
    bool has_property(const std::string& property) const;
    void set_texture_offset(const std::string& property, const Vec2& offset);
    Vec2 texture_offset(const std::string& property) const;
    void set_texture_scale(const std::string& property, const Vec2& scale);
    Vec2 texture_scale(const std::string& property) const;  // (1, 1) when unset

    void enable_keyword(const std::string& keyword) { keywords_.insert(keyword); }
    void disable_keyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool is_keyword_enabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    const std::map<std::string, std::string>& textures() const { return textures_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, double>& floats() const { return floats_; }

private:
    std::map<std::string, std::string> textures_;
    std::map<std::string, Color> colors_;
    std::map<std::string, double> floats_;
    std::map<std::string, Vec2> offsets_;
    std::map<std::string, Vec2> scales_;
    std::set<std::string> keywords_;
};

using MaterialRef = std::shared_ptr<Material>;
inline MaterialRef make_material(std::string name = "Material", std::string shader = "Standard") {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

}  // namespace engine
