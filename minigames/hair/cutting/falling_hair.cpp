#include "minigames/hair/cutting/falling_hair.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::HairCuttingGame {
namespace {

constexpr float kLieSeconds = 0.25f;   // From landing to lying along what holds it.
constexpr float kFadeSeconds = 0.35f;  // Before the end of its time.
constexpr float kTipPerMetre = 160;    // Degrees for each metre fallen: it tips as it drops.
constexpr float kMostTip = 60;         // Degrees.

Vec3 Flat(Vec2 xz) { return {xz.x, 0, xz.y}; }

Vec2 Xz(Vec3 point) { return {point.x, point.z}; }

/// 0 to 1, the same for the same count: pieces differ from each other without the game's dice.
float Scatter(uint32_t count, uint32_t salt) {
  uint32_t bits = (count + 1) * 0x9E3779B9u ^ salt * 0x85EBCA6Bu;
  bits ^= bits >> 15;
  bits *= 0x2C1B3C6Du;
  bits ^= bits >> 12;
  return static_cast<float>(bits & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}
}  // namespace

void FallingHair::Drop(Object& piece, Vec3 across) {
  Falling& falling = _falling.emplace_back(Falling{.piece = piece, .endTime = Time::Now() + _lifetime});
  falling.scale = falling.lyingScale = piece.LocalScale();
  falling.landed = falling.lying = falling.cutRotation = piece.Rotation();
  falling.start = piece.Position();
  SetFade(piece, 1);
  const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
  if (bounds.IsEmpty()) return;
  falling.top = WithY(bounds.Center(), bounds.max.y);
  falling.halfLength = bounds.Extents().y;
  // Away from her and to one side, so that a camera that looks in at the cut sees it tip.
  const Vec3 outward = WithY(bounds.Center(), 0);
  const Vec3 out = Length(outward) > 1e-4f ? Normalized(outward) : kBack;
  // Each tips its own way and at its own rate, and drifts out a little, so that a snip's locks part as they
  // fall rather than drop as one.
  const uint32_t count = _dropped++;
  falling.tipAxis =
      AngleAxis(Lerp(-35.0f, 35.0f, Scatter(count, 1)), kUp) * Normalized(Cross(out, kUp) + out);
  falling.tipRate = kTipPerMetre * Lerp(0.7f, 1.3f, Scatter(count, 2));
  falling.drift = out * Lerp(0.02f, 0.12f, Scatter(count, 3));
  const Vec3 flatAcross = WithY(across, 0);
  falling.across = Length(flatAcross) > 1e-4f ? Normalized(flatAcross) : Cross(kUp, out);
}

Handle<Object> FallingHair::TakeFallen() {
  if (_fallen.empty()) return nullptr;
  const Handle<Object> piece = _fallen.back();
  _fallen.pop_back();
  return piece;
}

void FallingHair::SetFade(Object& piece, float opacity) const {
  auto& renderer = piece.Require<MeshRenderer>();
  const bool blends = renderer.SharedMaterial()->blend != BlendMode::Opaque;
  if (opacity >= 1 && !blends) return;
  Material& material = renderer.OwnMaterial();
  if (blends != (opacity < 1)) material.SetBlend(opacity < 1 ? BlendMode::Alpha : BlendMode::Opaque);
  material.SetColor(material.GetColor().WithAlpha(opacity));
}

void FallingHair::Land(Falling& falling) const {
  Object& piece = *falling.piece;
  const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
  falling.landed = piece.Rotation();
  falling.landedAt = Xz(bounds.Center());
  falling.landedTime = Time::Now();
  falling.speed = 0;

  float halfLength = falling.halfLength;
  const float fullHalf = std::max(halfLength, 1e-3f);
  Vec2 along;
  falling.place.Place(falling.landedAt, falling.lyingAt, along, halfLength);
  // Its length runs along the place and its width stands up, so that it shows its face and not its edge.
  const Vec3 down = Flat(along);
  const Quat hung = LookRotation(Cross(kDown, falling.across), falling.across);
  const Quat lies = LookRotation(Cross(down, kUp), kUp);
  falling.lying = lies * Inverse(hung) * falling.cutRotation;
  // A lock longer than the room it has crumples up to fit, smaller all over rather than folded short.
  const float fit = std::clamp(halfLength / fullHalf, 0.2f, 1.0f);
  const float smaller = std::max(std::sqrt(fit), 0.55f);
  falling.lyingScale = falling.scale * Vec3(smaller, fit, smaller);
}

void FallingHair::Settle(Falling& falling) const {
  const float now = Time::Now();
  Object& piece = *falling.piece;
  const float lie = SmoothStep(0, 1, Clamp01((now - falling.landedTime) / kLieSeconds));
  piece.SetRotation(Slerp(falling.landed, falling.lying, lie))
      .SetLocalScale(Lerp(falling.scale, falling.lyingScale, lie));
  // Whatever the turn makes of its box, its bottom stays on the top that holds it.
  const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
  if (bounds.IsEmpty()) return;
  const Vec2 middle = Lerp(falling.landedAt, falling.lyingAt, lie);
  const Vec3 shift(middle.x - bounds.Center().x, falling.place.height + 0.002f - bounds.min.y,
                   middle.y - bounds.Center().z);
  const Vec2 keep = falling.place.Keep(Xz(bounds.min + shift), Xz(bounds.max + shift));
  piece.SetPosition(piece.Position() + shift + Flat(keep));
  SetFade(piece, SmoothStep(0, 1, Clamp01((falling.endTime - now) / kFadeSeconds)));
}

void FallingHair::OnFrame() {
  for (Falling& falling : _falling) {
    Object& piece = *falling.piece;
    if (Time::Now() >= falling.endTime) {
      piece.SetRotation(falling.cutRotation).SetLocalScale(falling.scale);
      SetFade(piece, 1);
      AddFallen(piece);
      continue;
    }
    if (falling.landedTime >= 0) {
      Settle(falling);
      continue;
    }
    falling.speed += _gravity * Time::Delta();
    falling.drop += falling.speed * Time::Delta();
    const Quat tip = AngleAxis(std::min(-falling.tipRate * falling.drop, kMostTip), falling.tipAxis);
    const float airborne = _lifetime - (falling.endTime - Time::Now());
    piece.SetRotation(tip * falling.cutRotation)
        .SetPosition(falling.top + tip * (falling.start - falling.top) + kUp * falling.drop +
                     falling.drift * airborne);
    // Fading as it falls, when it has nothing to land on in its time.
    SetFade(piece, SmoothStep(0, 1, Clamp01((falling.endTime - Time::Now()) / kFadeSeconds)));
    if (!_ground) continue;
    const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
    if (bounds.IsEmpty()) continue;
    falling.place = _ground(bounds);
    if (bounds.min.y > falling.place.height) continue;
    Land(falling);
    Settle(falling);
  }
  std::erase_if(_falling, [](const Falling& falling) { return !falling.piece->IsActive(); });
}

}  // namespace Hometide::HairCuttingGame
