/*
 * Tracks the rings on one hook and keeps LevelManagement's total in step. Entering lists a ring,
 * OnFrame gathers its time and adds it to the total as the timer crosses the threshold, and
 * leaving takes it off again.
 */
#include "minigames/arcade/water_rings/hook.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/water_rings/level_management.h"
#include "minigames/arcade/water_rings/ring.h"

namespace Hometide::WaterRing {
namespace {

constexpr float kBlinkSeconds = 0.18f;
constexpr int kBlinkLoops = 4;

}  // namespace

void Hook::OnTriggerEnter(Collider& other) {
  RigidBody* body = RingOfHole(other);
  if (!body) return;
  // A ring already listed keeps its timer, so entering twice cannot count it twice.
  if (Find(body) == _rings.end()) _rings.push_back({body});
  body->mass = kHookedMass;
}

void Hook::OnTriggerExit(Collider& other) {
  const auto ring = Find(RingOfHole(other));
  if (ring == _rings.end()) return;
  ring->body->mass = kRingMass;
  // A ring that left after 0.3 seconds was never added, so it must not be taken off.
  if (ring->Counts()) --LevelManagement::Instance->rings;
  _rings.erase(ring);
}

void Hook::OnFrame() {
  for (HookedRing& ring : _rings) {
    if (ring.Counts()) continue;
    ring.timer += Time::Delta();
    if (!ring.Counts()) continue;
    ++LevelManagement::Instance->rings;
    Blink(ring.body->object());
    onRingCounted(ring.body->object());
  }
}

std::vector<Hook::HookedRing>::iterator Hook::Find(const RigidBody* body) {
  return std::ranges::find_if(_rings, [body](const HookedRing& ring) { return &*ring.body == body; });
}

void Hook::Blink(Object& ring) const {
  auto& renderer = ring.Require<MeshRenderer>();
  // Finishes a blink still under way, so that GetColor() does not read a colour halfway to
  // BlinkColor.
  CompleteTweens(renderer);
  TweenValue(renderer, renderer.GetColor(), BlinkColor, kBlinkSeconds, [&renderer](Color color) {
    renderer.SetColor(color);
  }).SetLoops(kBlinkLoops, LoopType::Yoyo);
}

}  // namespace Hometide::WaterRing
