#include "minigames/hair/cutting/falling_hair.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::HairCuttingGame {
namespace {

constexpr float kSlumpSeconds = 0.2f;     // From landing to lying in a heap.
constexpr float kShrinkSeconds = 0.3f;    // Before the end of its time.
constexpr Vec3 kHeap{0.6f, 0.15f, 0.6f};  // Its size as a heap, from its length.

}  // namespace

void FallingHair::Drop(Object& piece) {
  Falling& falling = _falling.emplace_back(Falling{.piece = piece, .endTime = Time::Now() + _lifetime});
  falling.scale = piece.LocalScale();
  falling.rotation = piece.Rotation();
  const Bounds bounds = piece.Require<MeshRenderer>().WorldBounds();
  if (!_ground || bounds.IsEmpty()) return;
  const Vec3 lowest(bounds.Center().x, bounds.min.y, bounds.Center().z);
  falling.bottom = Inverse(falling.rotation) * (lowest - piece.Position()) / falling.scale;
  falling.groundY = _ground(bounds);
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
      piece.SetRotation(falling.rotation).SetLocalScale(falling.scale);
      AddFallen(piece);
      continue;
    }
    if (falling.landedTime >= 0) {
      Settle(falling);
      continue;
    }
    falling.speed += _gravity * Time::Delta();
    piece.Translate(kUp * falling.speed * Time::Delta());
    const Vec3 lowest = piece.Position() + falling.rotation * (falling.scale * falling.bottom);
    if (lowest.y <= falling.groundY) {
      falling.pivot = WithY(lowest, falling.groundY);
      falling.speed = 0;
      falling.landedTime = Time::Now();
      Settle(falling);
    }
  }
  std::erase_if(_falling, [](const Falling& falling) { return !falling.piece->IsActive(); });
}

}  // namespace Hometide::HairCuttingGame
