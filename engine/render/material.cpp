/*
 * Builds materials by layering settings over the constructor's defaults. The factories start from
 * Tinted, then apply a finish, a blend mode and finally any queue or culling of their own. That
 * order matters, because SetBlend overwrites the queue and SetFinish replaces the whole finish.
 */
#include "engine/render/material.h"

namespace Hometide {
namespace {

/// Scale in xy, offset in zw.
constexpr std::string_view kTiling = "_BaseMap_ST";

MaterialRef Tinted(std::string shader, Color tint, TextureRef texture) {
  MaterialRef material = Material::Create(std::move(shader));
  material->SetColor(tint);
  material->SetTexture(std::move(texture));
  return material;
}

}  // namespace

Material::Material(std::string shader) : shader(std::move(shader)) {
  SetColor(kWhite);
  SetVector(kTiling, Vec4(1, 1, 0, 0));
  SetFinish({});
}

MaterialRef Material::Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }

MaterialRef Material::Toy(const Finish& finish, Color tint, TextureRef texture) {
  MaterialRef material = Tinted("toy", tint, std::move(texture));
  material->SetFinish(finish);
  // Glass and translucent tints need blending, which also moves the material to the transparent
  // queue and turns off depth writing.
  if (finish.glass > 0 || tint.a < 1) material->SetBlend(BlendMode::Alpha);
  return material;
}

MaterialRef Material::Backdrop(Color tint, TextureRef texture, float shadowLift) {
  MaterialRef material = Tinted("backdrop", tint, std::move(texture));
  material->SetFinish({.shadowLift = shadowLift});
  material->queue = RenderQueue::kBackdrop;
  return material;
}

MaterialRef Material::Decal(float unlit, TextureRef texture) {
  // Only a fully unlit decal can leave the toy shader; at 0.5 it still needs that shader to mix
  // both shares.
  MaterialRef material = Tinted(unlit >= 1 ? "unlit" : "toy", kWhite, std::move(texture));
  material->SetFinish({.specular = 0, .rim = 0, .subsurface = 1, .unlit = unlit});
  material->SetBlend(BlendMode::Alpha);
  material->cull = CullMode::Off;
  material->depthOffset = true;
  // Must follow SetBlend, which has just set the queue to kTransparent.
  material->queue = RenderQueue::kDecal;
  return material;
}

MaterialRef Material::Unlit(Color tint, TextureRef texture, BlendMode blend) {
  MaterialRef material = Tinted("unlit", tint, std::move(texture));
  material->SetBlend(blend);
  if (blend != BlendMode::Opaque) material->cull = CullMode::Off;
  return material;
}

// Scale and offset share one vector, so each setter reads back the other half to keep it. With
// scale (2, 2) and offset (0.5, 0) the vector is (2, 2, 0.5, 0).
void Material::SetTextureScale(Vec2 scale) { SetVector(kTiling, Vec4(scale, TextureOffset())); }

void Material::SetTextureOffset(Vec2 offset) { SetVector(kTiling, Vec4(TextureScale(), offset)); }

Vec2 Material::TextureScale() const { return Vec2(GetVector(kTiling)); }

Vec2 Material::TextureOffset() const {
  const Vec4 tiling = GetVector(kTiling);
  return {tiling.z, tiling.w};
}

void Material::SetFinish(const Finish& finish) {
  SetFloat("_Specular", finish.specular);
  SetFloat("_Shininess", finish.shininess);
  SetFloat("_Rim", finish.rim);
  SetFloat("_Subsurface", finish.subsurface);
  SetFloat("_Unlit", finish.unlit);
  SetFloat("_Metal", finish.metal);
  SetFloat("_Glass", finish.glass);
  SetFloat("_ShadowLift", finish.shadowLift);
  SetKeyword("METAL", finish.metal > 0);
}

// Replaces any queue or depthWrite set earlier, so custom values belong after this call.
void Material::SetBlend(BlendMode mode) {
  blend = mode;
  depthWrite = mode == BlendMode::Opaque;
  queue = mode == BlendMode::Opaque ? RenderQueue::kOpaque : RenderQueue::kTransparent;
}

}  // namespace Hometide
