/*
 * Sets up the process's graphics context and wraps the state changes that drawing code shares.
 * `Require` makes a context without a window only if none has been adopted; both ways end in
 * `AdoptCurrentContext`, which checks the version, fills `gpu` and sets defaults that the helpers
 * below rely on. The helpers change OpenGL's global state and leave it changed, so drawing code
 * sets what it needs before it starts.
 */
#include "engine/render/gl.h"

#include <epoxy/egl.h>
#include <fmt/format.h>
#include <malloc.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/render/gl_object.h"
#include "engine/render/gpu.h"

namespace Hometide {
namespace {

/// Set once the process has its context, which then lasts as long as the process.
std::optional<GpuInfo> gpu;

void CreateSurfacelessContext() {
  if (!epoxy_has_egl()) Gl::Fail("there is no EGL library");
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    Gl::Fail("no EGL driver can draw without a window");
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (!eglInitialize(display, nullptr, nullptr)) Gl::Fail("the EGL driver did not start");
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    Gl::Fail("the driver refused a context of that version");
  }
}

std::string Text(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

int Limit(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

const GpuInfo& Gpu() {
  Gl::Require();
  return *gpu;
}

void Gl::Fail(std::string_view reason) {
  throw FatalError(fmt::format("OpenGL ES 3.1 is not available: {}.", reason));
}

void Gl::Require() {
  if (gpu) return;
  CreateSurfacelessContext();
  AdoptCurrentContext();
}

void Gl::AdoptCurrentContext() {
  // The version comes as ten times the major plus the minor number, so 31 is 3.1. Desktop OpenGL
  // is refused whatever its version.
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 31) Gl::Fail("the driver offers " + Text(GL_VERSION));
  const std::string name = Text(GL_RENDERER);
  gpu = GpuInfo{
      .name = name,
      .vendor = Text(GL_VENDOR),
      .version = Text(GL_VERSION),
      .software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos,
      .computeStorageBlocks = Limit(GL_MAX_COMPUTE_SHADER_STORAGE_BLOCKS),
      .vertexStorageBlocks = Limit(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS),
      .maxTextureSize = Limit(GL_MAX_TEXTURE_SIZE),
  };
  if (gpu->software) {
    // The software renderer allocates and frees megabytes for each draw; handing them back to the
    // system every time would cost more than the drawing.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Blocks of a megabyte or more are mapped on their own and unmapped when freed. With a higher
    // threshold the holes that they leave in the heap grew by 40 MB over 200 levels; mapping them
    // costs the frames no measurable time.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // With that, a heap for each thread would keep its own megabytes.
    mallopt(M_ARENA_MAX, 2);
  }
  glDisable(GL_DITHER);
  // Set here because `SetState` switches the depth test and the offset on and off but does not set
  // their values. The negative offset pulls surfaces towards the viewer.
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(-1, -2);
}

void Gl::Clear(std::optional<Color> color) {
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  // `glClear` obeys the depth mask, so after a material without depth writes the old depth would
  // stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gl::Copy(GLuint from, GLuint to, int width, int height, GLbitfield buffers) {
  // The scissor would cut off a blit too.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
}

void Gl::SetBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Opaque);
  switch (mode) {
    case BlendMode::Opaque: break;
    case BlendMode::Alpha:
      // Alpha takes the source factor one so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75, where the colour's factor would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
  }
}

void Gl::SetState(const Material& material) {
  SetBlend(material.blend);
  Switch(GL_CULL_FACE, material.cull != CullMode::Off);
  glCullFace(material.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, material.depthTest);
  glDepthMask(material.depthWrite);
  Switch(GL_POLYGON_OFFSET_FILL, material.depthOffset);
}

void Gl::SetFlatState(BlendMode mode) {
  SetBlend(mode);
  // The depth mask needs no change, since with the depth test off no depth is written.
  for (const GLenum capability : {GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) {
    glDisable(capability);
  }
}

// For an index buffer the binding goes into the bound vertex array, so the caller has to bind the
// right one first.
void Gl::Upload(GLenum target, GlObject& buffer, std::span<const std::byte> bytes, GLenum usage) {
  const GLuint name = buffer.Id();
  glBindBuffer(target, name);
  glBufferData(target, std::ssize(bytes), bytes.data(), usage);
}

void Gl::SetAttribute(int location, int floats, size_t stride, size_t offset) {
  // The attribute remembers the array buffer bound now, so the `Upload` of the vertices comes
  // before this call; `stride` and `offset` count bytes within that buffer.
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void Gl::DrawFullscreen() { DrawWithoutMesh(3); }

void Gl::DrawWithoutMesh(int vertexCount) {
  // An empty vertex array keeps the attributes of the last mesh out of the draw.
  static GlObject noAttributes(GlObject::Kind::VertexArray);
  glBindVertexArray(noAttributes.Id());
  glDrawArrays(GL_TRIANGLES, 0, vertexCount);
}

}  // namespace Hometide
