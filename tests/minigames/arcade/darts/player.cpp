#include "tools/playtest/player.h"

#include "engine/physics/physics.h"
#include "minigames/arcade/darts/game_controller.h"

namespace Hometide::Dart {
namespace {

using namespace Playtest;

/// The least that a dart would score if it strayed a little from this point.
float SafePointsAt(Vec3 point) {
  float least = kInfinity;
  for (const Vec3 stray : {kLeft, kRight, kUp, kDown}) {
    const auto hit = Physics::Raycast({point + stray * 0.05f + kBack, kForward});
    least = std::min(least, hit->object->Require<PointArea>().Score);
  }
  return least;
}

Routine ThrowAt(Hand& hand, float points) {
  const Handle<GameController> game = FindFirst<GameController>();
  while (true) {
    co_await Wait(1.0f);
    co_await WaitUntil(
        [&] { return game->HasDartInHand() && SafePointsAt(game->crosshair->Position()) == points; });
    co_await hand.Tap(ScreenShare(0.5f, 0.3f));
  }
}

Routine Win(Hand& hand) {
  float best = 0;
  for (const auto& area : FindAll<PointArea>()) best = std::max(best, area->Score);
  return ThrowAt(hand, best);
}

Routine Lose(Hand& hand) { return ThrowAt(hand, 0); }

const Player kPlayer("Dart", Win, Lose);

}  // namespace
}  // namespace Hometide::Dart
