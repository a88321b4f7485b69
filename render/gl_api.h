// The OpenGL 3.3 core functions the window uses, loaded through SDL once a context exists.
// Called as gl::Clear(...), so no system GL prototypes are needed.
#pragma once

#include <GL/glcorearb.h>

// One list serves three uses: X is a macro the caller passes in, applied to each row's pointer
// type and name, to declare, define and load the functions. A new function needs just a row here.
// The name goes without its gl prefix, which the loader puts back: GetString is looked up as
// "glGetString". The type must be the one for that very function, as the loader's cast checks
// nothing. Each row is required at start, since load() throws on a missing one. A // comment
// inside the list would swallow the rows after it, because the backslashes join them into one
// line.
#define RB_GL_FUNCTIONS(X)                                                  \
    X(PFNGLGETSTRINGPROC, GetString)                                        \
    X(PFNGLCLEARPROC, Clear)                                                \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                      \
    X(PFNGLVIEWPORTPROC, Viewport)                                          \
    X(PFNGLSCISSORPROC, Scissor)                                            \
    X(PFNGLENABLEPROC, Enable)                                              \
    X(PFNGLDISABLEPROC, Disable)                                            \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                        \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                        \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                        \
    X(PFNGLCOLORMASKPROC, ColorMask)                                        \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                \
    X(PFNGLCULLFACEPROC, CullFace)                                          \
    X(PFNGLFRONTFACEPROC, FrontFace)                                        \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                            \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                      \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                            \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                      \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                      \
    X(PFNGLBUFFERDATAPROC, BufferData)                                      \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                    \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)            \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                  \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                      \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                    \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                              \
    X(PFNGLCREATESHADERPROC, CreateShader)                                  \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                  \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                  \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                    \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                          \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                  \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                    \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                  \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                        \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                      \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                      \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                        \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                        \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                        \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                        \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                        \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                                      \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                          \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                    \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                              \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                    \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                      \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                    \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                            \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                      \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                            \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                  \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)              \
    X(PFNGLDRAWBUFFERPROC, DrawBuffer)                                      \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                      \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                      \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                            \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                          \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                    \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                          \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                    \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)            \
    X(PFNGLFLUSHPROC, Flush)                                                \
    X(PFNGLFINISHPROC, Finish)

namespace render::gl {

// Turns a row into a declaration: X(PFNGLCLEARPROC, Clear) becomes extern PFNGLCLEARPROC Clear;
// with the semicolon coming from this macro, as the list has none. Without extern, each source
// file that includes the header would define its own pointers and the link would fail on
// duplicates. The names are plain function pointers in render::gl, and calling through one looks
// the same as calling a function.
#define RB_GL_DECLARE(type, name) extern type name;
// The whole program shares this one set of pointers, and they are null until load() fills them, so
// the order is: create a context, make it current, call load(), then use gl:: functions. On some
// platforms the addresses belong to the context they were asked from, so a context from another
// driver would need load() again. The helper macro is dropped right after use, while
// RB_GL_FUNCTIONS stays defined for the source file that expands it twice more.
RB_GL_FUNCTIONS(RB_GL_DECLARE)
#undef RB_GL_DECLARE

// Loads every function of the current context; throws naming the first one missing.
void load();

}  // namespace render::gl
