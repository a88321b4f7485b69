// Compiles and links GL programs.
#include "render/shader.h"

#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Returns a shader object that the caller must delete. On failure the object is deleted here and
// the compiler's log, cut to 2047 characters, goes into the exception.
GLuint compile(GLenum stage, const char* source) {
    const GLuint s = gl::CreateShader(stage);
    gl::ShaderSource(s, 1, &source, nullptr);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
        gl::DeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return s;
}

}  // namespace

Shader::Shader(const char* vertex_source, const char* fragment_source) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source);
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vs);
    gl::AttachShader(program_, fs);
    gl::LinkProgram(program_);
    // Deleting an attached shader only flags it, so the program keeps both stages until it is
    // deleted itself.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        gl::GetProgramInfoLog(program_, sizeof log, nullptr, log);
        // A constructor that throws never gets its destructor run, so the program has to be
        // deleted here.
        gl::DeleteProgram(program_);
        throw std::runtime_error(std::string("shader does not link: ") + log);
    }
}

Shader::~Shader() { gl::DeleteProgram(program_); }

// Asks GL once per name and caches the answer. A name the program doesn't use caches as -1, which
// the glUniform calls silently ignore.
GLint Shader::location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) it = locations_.emplace(name, gl::GetUniformLocation(program_, name)).first;
    return it->second;
}

// Like the other setters, this writes to the program currently bound, so use() must come first.
void Shader::set(const char* name, int v) { gl::Uniform1i(location(name), v); }
void Shader::set(const char* name, float v) { gl::Uniform1f(location(name), v); }
void Shader::set(const char* name, const glm::vec2& v) { gl::Uniform2f(location(name), v.x, v.y); }
void Shader::set(const char* name, const glm::vec3& v) { gl::Uniform3f(location(name), v.x, v.y, v.z); }
void Shader::set(const char* name, const glm::vec4& v) {
    gl::Uniform4f(location(name), v.x, v.y, v.z, v.w);
}
// GL_FALSE means no transpose: glm already stores matrices by column, as GL expects.
void Shader::set(const char* name, const glm::mat4& m) {
    gl::UniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}
// Reads `count` consecutive vectors starting at v[0].
void Shader::set_array(const char* name, const glm::vec3* v, int count) {
    gl::Uniform3fv(location(name), count, glm::value_ptr(v[0]));
}

}  // namespace render
