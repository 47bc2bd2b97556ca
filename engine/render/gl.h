#pragma once

// For the engine's own drawing code; games never include it.

#include <epoxy/gl.h>

#include <optional>
#include <span>

#include "engine/render/material.h"

namespace Hometide::Gl {

/// Makes sure that the process has its OpenGL ES 3.1 context, creating one without a window if need be.
/// Throws `FatalError` if there is none to be had.
void Require();
/// Takes the context that is current, a window's, as the process's. Throws as `Require` does.
void AdoptCurrentContext();
[[noreturn]] void Fail(std::string_view reason);

/// Clears depth and stencil within the scissor, and the colours too if one is given.
void Clear(std::optional<Color> color);
/// Copies between framebuffers of one size, resolving multisampling. The second stays bound for drawing.
void Copy(GLuint from, GLuint to, int width, int height, GLbitfield buffers = GL_COLOR_BUFFER_BIT);

void SetBlend(BlendMode mode);
/// Sets blending, culling and depth as the material asks.
void SetState(const Material& material);
/// Sets blending, and switches off culling, the depth test and the scissor.
void SetFlatState(BlendMode mode);
/// Binds the buffer and replaces what it holds.
void Upload(GLenum target, GlObject& buffer, std::span<const std::byte> bytes, GLenum usage = GL_STREAM_DRAW);
/// Feeds an attribute of the bound vertex array with floats from the bound array buffer.
void SetAttribute(int location, int floats, size_t stride, size_t offset);

/// Draws one triangle over the viewport; its vertex shader includes `fullscreen.glsl`.
void DrawFullscreen();
/// Draws triangles that the vertex shader places by `gl_VertexID`.
void DrawWithoutMesh(int vertexCount);

}  // namespace Hometide::Gl
