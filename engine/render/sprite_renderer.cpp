/*
 * Draws one quad shared by all sprites, stretched, flipped and shifted by a matrix that serves
 * both drawing and bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/object.h"

namespace Hometide {
namespace {

Mesh& UnitQuad() {
  static const MeshRef quad = Mesh::Create(MeshData::Quad());
  return *quad;
}

}  // namespace

SpriteRenderer::SpriteRenderer(TextureRef texture, Vec2 size)
    : Renderer(Material::Unlit(kWhite, std::move(texture))), size(size) {}

Mat4 SpriteRenderer::QuadToWorld() const {
  const Vec3 scale(flipX ? -size.x : size.x, flipY ? -size.y : size.y, 1);
  // The shift acts before scale and flip, so a flip mirrors about the pivot. A pivot of (0, 0)
  // moves the quad by half its side, (0.5, 0.5) not at all.
  return glm::translate(glm::scale(object().LocalToWorld(), scale), Vec3(0.5f - pivot, 0));
}

Bounds SpriteRenderer::WorldBounds() const { return UnitQuad().LocalBounds().Transformed(QuadToWorld()); }

void SpriteRenderer::Collect(DrawList& list) { list.Add({.mesh = &UnitQuad(), .matrix = QuadToWorld()}); }

}  // namespace Hometide
