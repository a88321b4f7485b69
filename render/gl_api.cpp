// Loads the GL function table through SDL.
#include "render/gl_api.h"

#include <SDL2/SDL_video.h>

#include <stdexcept>
#include <string>

namespace render::gl {

#define RB_GL_DEFINE(type, name) type name = nullptr;
// Defines the pointers the header declares extern; they stay null until load() runs, so no GL call
// may come earlier.
RB_GL_FUNCTIONS(RB_GL_DEFINE)
#undef RB_GL_DEFINE

void load() {
#define RB_GL_LOAD(type, name)                                                        \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                 \
    if (!name) throw std::runtime_error(std::string("OpenGL function gl") + #name + " is missing");
    // Needs a current GL context; a throw leaves the pointers after the missing one null.
    RB_GL_FUNCTIONS(RB_GL_LOAD)
#undef RB_GL_LOAD
}

}  // namespace render::gl
