#include "tools/playtest/player.h"

#include "minigames/arcade/shaving/level_manager.h"
#include "minigames/arcade/shaving/razor_controller.h"

namespace Hometide::ShavingGame {
namespace {

using namespace Playtest;

/// From the crosshair to the nearest piece that is still to be cut.
Vec2 NextStroke(const RazorController& razor) {
  const Vec2 crosshair = razor.crosshair->ScreenCenter();
  const Rect area = razor.AllowedArea();
  Vec2 nearest(kInfinity);
  for (const auto& piece : LevelManager::Instance->currentBeardModel.TotalCuttingBeardList) {
    const Vec2 point = glm::clamp(OnScreen(piece->object()), area.min + 2.0f, area.max - 2.0f);
    if (Distance(point, crosshair) < Length(nearest)) nearest = point - crosshair;
  }
  return nearest;
}

Routine Win(Hand& hand) {
  constexpr float kSpeed = 170;  // pixels a second
  const Handle<RazorController> razor = FindAll<RazorController>().at(0);
  co_await Wait(2.0f);
  co_await hand.Press(razor->crosshair->ScreenCenter());
  for (int stroke = 0; LevelManager::Instance->IsContinue; ++stroke) {
    // A little scrubbing gets at the locks on the outline of the jaw.
    const Vec2 way = NextStroke(*razor) + Vec2(stroke % 2 == 0 ? 8 : -8, 0);
    co_await hand.MoveTo(hand.Position() + way, Length(way) / kSpeed);
  }
  co_await hand.Release();
}

const Player kPlayer("Shaving", Win);

}  // namespace
}  // namespace Hometide::ShavingGame
