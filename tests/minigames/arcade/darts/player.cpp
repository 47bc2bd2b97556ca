#include "tools/playtest/player.h"

#include "engine/core/time.h"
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

/// Throws each dart where it is sure of `points`, as a person would: a little apart from the darts already
/// in the board, unless the crosshair gives no such chance for a while.
Routine ThrowAt(Hand& hand, float points) {
  constexpr float kApart = 0.1f;  // m between darts
  constexpr float kPatience = 6;  // s of waiting for a free place
  const Handle<GameController> game = FindFirst<GameController>();
  std::vector<Vec3> thrown;
  while (true) {
    co_await Wait(1.0f);
    float waited = 0;
    co_await WaitUntil([&] {
      waited += Time::Delta();
      const Vec3 at = game->crosshair->Position();
      const bool free = waited > kPatience ||
                        std::ranges::none_of(thrown, [&](Vec3 dart) { return Length(dart - at) < kApart; });
      return game->HasDartInHand() && free && SafePointsAt(at) == points;
    });
    thrown.push_back(game->crosshair->Position());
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
