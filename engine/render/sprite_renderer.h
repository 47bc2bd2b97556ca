#pragma once

#include "engine/render/renderer.h"

namespace Hometide {

/// A flat, unlit picture in its object's xy plane. `sortingOrder` decides which sprite is on top.
class SpriteRenderer : public Renderer {
public:
  Vec2 size;               ///< In units. It is given, so that game code never needs the pixels.
  Vec2 pivot{0.5f, 0.5f};  ///< Where in the picture the object is, from the bottom left.
  bool flipX = false;
  bool flipY = false;

  explicit SpriteRenderer(TextureRef texture = nullptr, Vec2 size = Vec2(1));

  void SetTexture(TextureRef texture) { OwnMaterial().SetTexture(std::move(texture)); }

  TextureRef GetTexture() { return SharedMaterial()->GetTexture(); }

  Bounds WorldBounds() const;

  void Collect(DrawList& list) override;

private:
  Mat4 QuadToWorld() const;
};

}  // namespace Hometide
