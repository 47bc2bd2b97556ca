/*
 * Turns a swipe, or the girl's ball being in hand, into a throw. Each launcher works out a miss
 * and an apex, and the shared Launch starts the animation, checks the arc and throws the ball.
 */
#include "minigames/arcade/basketball_first/launchers.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/kit/ball_launcher.h"

namespace Hometide::Basketball {

constexpr float kShootSeconds = 0.5f;
constexpr float kGirlMiss = 0.2f;

void Launcher::Launch(Vec3 miss, float height) {
  anim->SetBool("shouldShoot", true);
  anim->After(kShootSeconds, [anim = anim] { anim->SetBool("shouldShoot", false); });

  Vec3 aim = target->Position() + miss;
  if (!MiniGame::BallLauncher::CalculateLaunchVelocity(ball->object().Position(), aim, height, gravity)
           .IsValid()) {
    LogError("Couldn't calculate a miss scenario");
    aim = target->Position();
  }
  ball->Throw(aim, height, gravity);
}

void BallLauncher::OnFrame() {
  if (Input::Pressed()) {
    _pressPos = Input::Position();
    _shotBall = false;
  }
  if (Input::Released()) {
    _shotBall = true;
    swipeUp->SetActive(false);
    Settings::SetInt(kSeenSwipeKey, 1);
  }
  // One drag throws once, since _shotBall stays set until the next press. A drag begun while the
  // ball is away throws when it is back, if still held and long enough.
  if (!Input::Held() || _shotBall || !ball->IsInHand()) return;
  const Vec2 swipe = Input::Position() - _pressPos;
  if (Length(swipe) >= swipePercentage * Screen::Height()) Throw(swipe);
}

void BallLauncher::Throw(Vec2 swipe) {
  _shotBall = true;
  const Vec2 toHoop = Vec2(Camera::Main()->WorldToScreenPoint(target->Position())) - _pressPos;
  const float angle = SignedAngle(swipe, toHoop);
  const bool perfect = std::abs(angle) <= perfectShotTolerance;
  ball->ShowTrail(true);
  // Up to 20 degrees off, by default, the throw is exact. At 45 degrees and a multiplier of 1 the
  // miss is 45 / -90 = -0.5 along kRight.
  Launch(perfect ? kZero : kRight * (angle / -90 * missedShotDistanceMultiplier), h);
  onThrown();
}

void GirlBallLauncher::OnFrame() {
  if (!ball->IsRunning() || !ball->IsInHand()) return;
  const Vec3 miss = Random::Value() > aimAssist ? Random::OnUnitSphere() * kGirlMiss : kZero;
  // The apex must lie above the point aimed at: with h at 2 and a rise of 2.1 it becomes 2.1001.
  const float rise = (target->Position() + miss - ball->object().Position()).y;
  Launch(miss, std::max(h, rise + 0.0001f));
}

}  // namespace Hometide::Basketball
