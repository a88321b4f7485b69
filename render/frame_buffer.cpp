/*
 * Makes and frees an off-screen frame whose colour and depth live in render buffers, so it can be
 * drawn to, blitted and read back but not sampled as a texture.
 */
#include "render/frame_buffer.h"

namespace render {

bool make_frame_buffer(FrameBuffer& frame, int width, int height) {
    gl::GenFramebuffers(1, &frame.fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame.fbo);
    gl::GenRenderbuffers(1, &frame.color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, frame.color);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.color);
    gl::GenRenderbuffers(1, &frame.depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, frame.depth);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame.depth);
    // When this is false the three objects still exist and the frame still holds their names, so
    // the caller has to free it.
    const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void free_frame_buffer(FrameBuffer& frame) {
    if (!frame.fbo) return;
    gl::DeleteRenderbuffers(1, &frame.color);
    gl::DeleteRenderbuffers(1, &frame.depth);
    gl::DeleteFramebuffers(1, &frame.fbo);
    // Zeroed names make a second call return at once.
    frame = {};
}

}  // namespace render
