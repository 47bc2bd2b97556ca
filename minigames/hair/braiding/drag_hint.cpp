/*
 * Pushes the due time ahead while a strand is held or the game is not in play; once that time
 * passes, it loops the hand from the leftmost handle to the rightmost.
 */
#include "minigames/hair/braiding/drag_hint.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "minigames/hair/braiding/game_manager.h"

namespace Hometide::Braiding {
namespace {

constexpr float kPeriod = 1.8f;  // s

}  // namespace

void DragHint::OnLateFrame() {
  const GameManager& game = *GameManager::Instance;
  if (game.IsAnyHandleHeld() || game.GameState() != GameManager::State::Playing)
    _dueTime = Time::Now() + patience;
  hand->SetEnabled(Time::Now() >= _dueTime);
  if (!hand->IsEnabled()) return;

  // Counting from the due time starts the first sweep at t 0, where the hand is fully transparent.
  const float t = Repeat(Time::Now() - _dueTime, kPeriod) / kPeriod;
  const auto [left, right] =
      std::ranges::minmax(game.Handles(), {}, [](const auto& end) { return end->X(); });
  const Vec3 at = Lerp(left->object().Position(), right->object().Position(), SmoothStep(0.25f, 0.8f, t));
  hand->Rectangle().SetScreenPosition(Camera::Main()->WorldToScreenPoint(at));
  // The second step has its edges reversed: it falls from 1 at t 0.88 to 0 at t 1, which hides the
  // jump back to the left.
  hand->color.a = SmoothStep(0, 0.12f, t) * SmoothStep(1, 0.88f, t);
  hand->object().SetLocalScale(Lerp(1.15f, 0.95f, SmoothStep(0.1f, 0.22f, t)));
}

}  // namespace Hometide::Braiding
