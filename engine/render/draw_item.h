#pragma once

#include <span>

#include "engine/render/draw_call.h"
#include "engine/render/frustum.h"

namespace Hometide {

/// A draw call with what the passes of one camera need to know about it.
struct DrawItem {
  DrawCall call;
  uint64_t id = 0;  ///< The same from frame to frame, and rising in the order of creation.
  int sortingOrder = 0;
  bool castsShadow = false;
  bool receivesShadow = false;
  std::optional<BoxCorners> box = {};  ///< In the world.
  float depth = 0;                     ///< Of its middle, in front of the camera.
  bool visible = true;
};

/// What every scene shader knows. Mirrors the block in `frame.glsl`, which explains the members.
struct FrameUniforms {
  Mat4 viewProjection{1};
  Mat4 worldToShadow{1};
  Vec4 eye{0};
  Vec4 cameraRight{0};
  Vec4 cameraUp{0};
  Vec4 cameraForward{0};
  Vec4 toLight{0};
  Vec4 keyColor{0};
  Vec4 skyColor{0};
  Vec4 groundColor{0};
  Vec4 shadowFilter{0};

  void Bind() const;
};

enum class Pass { Unshadowed, Shadowed, ShadowMap };

/// Draws the items, in the order given, into the bound target.
void DrawItems(std::span<const DrawItem* const> items, Pass pass);

/// What the shadow map's pass draws a caster of this material with.
const Material& ShadowCasterMaterial(const Material& material);
/// The defines of the form of the material's program that `DrawItems` uses.
std::vector<std::string> ProgramDefines(const Material& material, bool instanced, bool shadowed);
/// Feeds the instance attributes from the bound array buffer of `MeshInstance`s, one for each instance.
void DescribeInstances();

}  // namespace Hometide
