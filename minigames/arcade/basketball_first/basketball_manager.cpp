/*
 * Runs a match from three events: a throw counts a shot, the father's ball in the hoop counts a
 * basket, and the landing of that ball ends the match if either count is full. The end waits for
 * the landing, so the fifth throw can still score while it is in the air.
 */
#include "minigames/arcade/basketball_first/basketball_manager.h"

#include "engine/cloth/cloth.h"
#include "engine/core/settings.h"
#include "engine/input/haptics.h"
#include "engine/physics/physics.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::Basketball {

constexpr float kBounceThreshold = 0.6f;
constexpr Vec3 kClothGravity{0, -1.53f, 0};
constexpr float kGirlStartDelay = 2;  // s
constexpr float kCelebrationSeconds = 1.5f;

void BasketballManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Physics::SetGravity(Physics::kDefaultGravity);
  // The bounce threshold and the cloth's gravity are shared beyond this match, so the old values
  // are kept for OnDestroy to put back.
  _oldBounceThreshold = Physics::BounceThreshold();
  Physics::SetBounceThreshold(kBounceThreshold);
  _oldClothGravity = std::exchange(Cloth::Gravity(), kClothGravity);

  launcher->onThrown.Add(this, &BasketballManager::OnThrown);
  launcher->ball->onLanded.Add(this, &BasketballManager::OnLanded);
  hoopTrigger->OnTriggerEnterEvent.Add(this, &BasketballManager::OnHoopEntered);
}

void BasketballManager::OnDestroy() {
  SingletonBehaviour::OnDestroy();
  Physics::SetBounceThreshold(_oldBounceThreshold);
  Cloth::Gravity() = _oldClothGravity;
}

void BasketballManager::OnFirstFrame() {
  launcher->object().SetActive(true);
  launcher->swipeUp->SetActive(Settings::GetInt(BallLauncher::kSeenSwipeKey) != 1);
  After(kGirlStartDelay, [this] { girlLauncher->object().SetActive(true); });
}

void BasketballManager::OnThrown() {
  ++shotsTaken;
  icons.UIIconRemove();
}

void BasketballManager::OnHoopEntered(Collider& other) {
  // Only the father's ball counts; the girl's carries another tag.
  if (other.object().tag != TagControl::Ball) return;
  ++playerScore;
  icons.CheckSuccess();
  launcher->ball->ShowTrail(false);
  Haptics::Play(Haptic::MediumImpact);
  onScored();
}

// A throw lands only once, and an abandoned ball is never thrown again: so the match completes once.
void BasketballManager::OnLanded() {
  if (!IsGameOver()) return;
  launcher->object().SetActive(false);
  launcher->ball->Abandon();
  // Hers is cut off even in flight: its routine stops and it is never in hand again, so her
  // launcher, which stays active, throws no more.
  girlLauncher->ball->Abandon();
  onCompleted();
  MiniGame::PlayCelebration();
  After(kCelebrationSeconds, MiniGame::ShowLevelCompleted);
}

}  // namespace Hometide::Basketball
