/*
 * Drives the player's car up the screen and lets swipes or the arrow buttons move it sideways.
 * Both kinds of input end in the same step method, which refuses after a crash or past the outer
 * limits. A press outside the interface starts the game and shows the arrows. Triggers decide the
 * rest: one tagged as a counter adds a point, enough points start the finish routine, and anything
 * else is a crash that stops the car.
 */
#include "minigames/arcade/racer/car.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/arcade/console/hand_controller.h"
#include "template/helpers/extension_functions.h"

namespace Hometide::Gameboy {

void Car::OnFirstFrame() {
  ConsolePlayer::OnFirstFrame();
  ShowArrowButtons(false);
  swipeLeftButton->PointerDown.Add(this, [this](const PointerEvent&) { Step(-1); });
  swipeRightButton->PointerDown.Add(this, [this](const PointerEvent&) { Step(1); });
}

void Car::ShowArrowButtons(bool shown) {
  swipeLeftButton->object().SetActive(shown);
  swipeRightButton->object().SetActive(shown);
}

void Car::OnFixedStep() { object().Require<RigidBody2D>().velocity = {0, speed * Time::FixedDelta()}; }

void Car::OnFrame() {
  if (!TakesInput()) return;
  if (Input::Pressed()) {
    // An arrow's press ends here, so the same touch does not also start a swipe and step twice.
    if (IsPointerOverUIMultiPlatform()) return;
    StartGame();
    ShowArrowButtons(true);
    _swipeStart = Input::Position();
  } else if (_swipeStart) {
    // On a narrow screen a tenth of the width is too short to count, and no held swipe would ever steer.
    const float heldLength = std::max(0.1f * static_cast<float>(Screen::Width()), minSwipeDistance + 1);
    const Vec2 swipe = Input::Position() - *_swipeStart;
    if (!Input::Held() || Length(swipe) >= heldLength) EndSwipe(swipe);
  }
}

void Car::EndSwipe(Vec2 swipe) {
  _swipeStart.reset();
  const float angle = std::abs(SignedAngle(Vec2(1, 0), swipe));
  // A swipe of (30, 80) lies at 69 degrees and is dropped as vertical; (-80, 30) lies at 159 and
  // steps left.
  const bool vertical = angle > 60 && angle < 120;
  if (Length(swipe) > minSwipeDistance && !vertical) Step(Sign(swipe.x));
}

void Car::Step(float direction) {
  if (HasCrashed()) return;
  const bool right = direction > 0;
  const float x = object().Position().x;
  // The limit is tested before the move, so a car exactly at `maxXPos` still takes one more step.
  if (right ? x <= maxXPos : x >= minXPos) object().Translate(object().Right() * direction * moveAmount);

  const Handle<Object> arrow = right ? gameboyRightArrow : gameboyLeftArrow;
  // Finishes a press still running, or the yoyo would start from a half-shrunk arrow and return it
  // to that size.
  CompleteTweens(arrow);
  TweenScale(arrow, gameboyArrowPressScale, kPressSeconds).SetLoops(2, LoopType::Yoyo);
  Haptics::Play(Haptic::MediumImpact);
  GameboyHandController::Instance->PushRightButton();
}

void Car::OnTriggerEnter(Collider2D& other) {
  if (other.object().tag == "obstacleCounter") {
    AddPoint();
    Haptics::Play(Haptic::SoftImpact);
    if (Score() >= kObstaclesToWin) Win(Finish());
    return;
  }
  // Every knock shows, even after the first; the crash itself runs once.
  Instantiate(explosionAnim, object().Position(), kNoRotation).Destroy(0.5f);
  spriteRenderer->SetTexture(crashedSprite);
  if (!Crash()) return;
  speed = 0;
  // The finish may have stopped it already.
  if (scrollingBackground) scrollingBackground->DestroyComponent();
  object().Require<RigidBody2D>().isKinematic = true;
}

Routine Car::Finish() {
  co_await Wait(0.5f);
  scrollingBackground->DestroyComponent();
  Instantiate(finishLine, {0, object().Position().y + 4.7f, 0}, Euler(0, 0, -90));
  cameraFollow->DestroyComponent();
  Haptics::Play(Haptic::Success);
  co_await Wait(1.5f);
  co_await Celebrate();
}

}  // namespace Hometide::Gameboy
