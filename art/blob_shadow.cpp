#include "art/blob_shadow.h"

#include "art/place.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::Art {
namespace {

// Heights in radii. An object's origin may be at its middle, so the first radius does not count.
constexpr float kFadeStart = 1;
constexpr float kFadeEnd = 9;
constexpr float kWidening = 0.6f;

}  // namespace

// The spot is no child of the object, so that the object may tumble and squash without it.
void BlobShadow::OnCreate() {
  _spot = &Place(object().name + " Shadow", Model().Shadow(kZero, {1, 1})).SetActive(false);
}

void BlobShadow::OnEnable() {
  if (_spot) _spot->SetActive(true);
  Follow();
}

void BlobShadow::OnDisable() {
  if (_spot) _spot->SetActive(false);
}

void BlobShadow::OnDestroy() {
  if (_spot) _spot->Destroy();
}

void BlobShadow::Follow() {
  if (!_spot) return;
  const Vec3 position = object().Position();
  const float height = (position.y - groundY) / radius;
  const float fade = InverseLerp(kFadeStart, kFadeEnd, height);
  _spot->SetPosition(WithY(position, groundY)).SetLocalScale(radius * (1 + fade * kWidening));
  _spot->Require<MeshRenderer>().SetColor(kWhite.WithAlpha(height < -kFadeStart ? 0 : 1 - fade));
}

}  // namespace Hometide::Art
