// An off-screen frame: a colour and a depth render buffer on one frame buffer object, as the
// window draws into and as the scene draws into at a lowered resolution.
#pragma once

#include "render/gl_api.h"

namespace render {

struct FrameBuffer {
    GLuint fbo = 0, color = 0, depth = 0;
};

// Makes a `width` x `height` frame and leaves the default one bound. False when the driver
// finds the frame incomplete.
bool make_frame_buffer(FrameBuffer& frame, int width, int height);
// Frees what make_frame_buffer made; a frame never made is left alone.
void free_frame_buffer(FrameBuffer& frame);

}  // namespace render
