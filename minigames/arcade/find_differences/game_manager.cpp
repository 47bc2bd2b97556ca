/*
 * Turns taps into finds or crosses until no difference is left. The first frame fixes the total
 * and makes the pool of crosses; taps before that, or while the level is not running, are ignored.
 * A tap on a difference goes to Select, which shortens the list, updates the counter and completes
 * the level once the list is empty, while a hit on anything else starts SignCross.
 */
#include "minigames/arcade/find_differences/game_manager.h"

#include "minigames/arcade/common/level_kit.h"
#include "minigames/kit/pointer_ray.h"

namespace Hometide::RiddleGame {

constexpr int kPooledCrosses = 5;
constexpr float kCrossStay = 0.3f;  // s

void GameManager::OnEnable() { inputReceiver->OnPointerDownEvent.Set(this, &GameManager::OnPointerDown); }

void GameManager::OnDisable() {
  if (inputReceiver) inputReceiver->OnPointerDownEvent.Clear();
}

void GameManager::OnFirstFrame() {
  FindScore = static_cast<int>(selectableObjects.size());
  if (FindScore == 0) LogError("The level's list of differences is empty.");
  _crossSignPool.emplace(
      kPooledCrosses, [this] { return &Instantiate(crossTemplate, canvasUI.Get()).Require<CrossSignAnim>(); },
      [](CrossSignAnim& cross) { cross.object().SetActive(false); },
      [](CrossSignAnim& cross) { cross.object().SetActive(true); });
  SetScore(selectableObjects.size());
}

void GameManager::OnPointerDown(const PointerEvent&) {
  if (!Arcade::LevelManager::Instance->IsContinue || !_crossSignPool) return;
  const auto hit = MiniGame::PointerHit();
  if (!hit) return;
  if (auto* tapped = hit->object->Get<SelectableObject>()) return Select(*tapped);
  StartRoutine(SignCross(hit->point));
}

void GameManager::Select(SelectableObject& tapped) {
  // A found pair has left the list, so another tap on it, in either picture, ends here without a
  // cross.
  const auto pair = std::ranges::find_if(selectableObjects, [&](const auto& p) { return p.Holds(&tapped); });
  if (pair == selectableObjects.end()) return;
  // The handler gets a reference into the list, so it has to run before the erase.
  onFound(*pair);
  selectableObjects.erase(pair);
  tapped.Selected();
  SetScore(selectableObjects.size());
  if (selectableObjects.empty()) Arcade::LevelManager::Instance->LevelCompleted();
}

void GameManager::SetScore(size_t pairsLeft) {
  findScore->text = fmt::format("Find : {} / {}", FindScore - pairsLeft, FindScore);
}

// The position is taken by value because the routine outlives the tap. A cross is out for 0.2 +
// 0.2 + 0.3 = 0.7 s, so quick misses need several at once.
Routine GameManager::SignCross(Vec3 position) {
  const Handle<CrossSignAnim> cross = _crossSignPool->Pop();
  cross->object().SetPosition(position);
  co_await cross->DoAnim();
  co_await Wait(kCrossStay);
  _crossSignPool->Push(cross);
}

}  // namespace Hometide::RiddleGame
