// A linked GL program with uniforms looked up by name.
#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

#include "render/gl_api.h"

namespace render {

class Shader {
public:
    // Throws with the compiler's log when a stage does not compile or link.
    Shader(const char* vertex_source, const char* fragment_source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void use() const { gl::UseProgram(program_); }
    void set(const char* name, int v);
    void set(const char* name, float v);
    void set(const char* name, const glm::vec2& v);
    void set(const char* name, const glm::vec3& v);
    void set(const char* name, const glm::vec4& v);
    void set(const char* name, const glm::mat4& m);
    void set_array(const char* name, const glm::vec3* v, int count);

private:
    GLint location(const char* name);

    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace render
