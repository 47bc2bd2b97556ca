#include "minigames/hair/cutting/falling_hair.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::HairCuttingGame {
namespace {

constexpr float kSlumpSeconds = 0.2f;     // From landing to lying in a heap.
constexpr float kShrinkSeconds = 0.3f;    // Before the end of its time.
constexpr Vec3 kHeap{0.6f, 0.15f, 0.6f};  // Its size as a heap, from its length.
constexpr float kTipPerMetre = 160;       // Degrees for each metre fallen: it tips as it drops.
constexpr float kMostTip = 60;            // Degrees.

}  // namespace

void FallingHair::Drop(Object& piece) {
  Falling& falling = _falling.emplace_back(Falling{.piece = piece, .endTime = Time::Now() + _lifetime});
  falling.scale = piece.LocalScale();
  falling.rotation = falling.cutRotation = piece.Rotation();
  falling.start = piece.Position();
  const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
  if (bounds.IsEmpty()) return;
  falling.top = WithY(bounds.Center(), bounds.max.y);
  // Away from her and to one side, so that a camera that looks in at the cut sees it tip.
  const Vec3 outward = WithY(bounds.Center(), 0);
  if (Length(outward) > 1e-4f) {
    const Vec3 out = Normalized(outward);
    falling.tipAxis = Normalized(Cross(out, kUp) + out);
  }
}

Handle<Object> FallingHair::TakeFallen() {
  if (_fallen.empty()) return nullptr;
  const Handle<Object> piece = _fallen.back();
  _fallen.pop_back();
  return piece;
}

void FallingHair::Settle(Falling& falling) const {
  const float now = Time::Now();
  // It slumps into a heap where it landed, which never reaches past the edge of what holds it.
  const float slump = SmoothStep(0, 1, Clamp01((now - falling.landedTime) / kSlumpSeconds));
  const float left = SmoothStep(0, 1, Clamp01((falling.endTime - now) / kShrinkSeconds));
  const Vec3 scale = falling.scale * Lerp(kOne, kHeap, slump) * left;
  falling.piece->SetLocalScale(scale);
  falling.piece->SetPosition(falling.pivot - falling.rotation * (scale * falling.bottom));
}

void FallingHair::OnFrame() {
  for (Falling& falling : _falling) {
    Object& piece = *falling.piece;
    if (Time::Now() >= falling.endTime) {
      piece.SetRotation(falling.cutRotation).SetLocalScale(falling.scale);
      AddFallen(piece);
      continue;
    }
    if (falling.landedTime >= 0) {
      Settle(falling);
      continue;
    }
    falling.speed += _gravity * Time::Delta();
    falling.drop += falling.speed * Time::Delta();
    const Quat tip = AngleAxis(std::min(-kTipPerMetre * falling.drop, kMostTip), falling.tipAxis);
    piece.SetRotation(tip * falling.cutRotation)
        .SetPosition(falling.top + tip * (falling.start - falling.top) + kUp * falling.drop);
    if (!_ground) continue;
    const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
    const float ground = _ground(bounds);
    if (bounds.IsEmpty() || bounds.min.y > ground) continue;
    const Vec3 lowest(bounds.Center().x, bounds.min.y, bounds.Center().z);
    falling.rotation = piece.Rotation();
    falling.bottom = Inverse(falling.rotation) * (lowest - piece.Position()) / falling.scale;
    falling.pivot = WithY(lowest, ground);
    falling.speed = 0;
    falling.landedTime = Time::Now();
    Settle(falling);
  }
  std::erase_if(_falling, [](const Falling& falling) { return !falling.piece->IsActive(); });
}

}  // namespace Hometide::HairCuttingGame
