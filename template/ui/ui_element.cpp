/*
 * Shows and hides one interface element, by a fade, a named animation or a plain switch, as its
 * handler's type decides. Show switches the object and its root canvas on before the transition
 * starts; Hide starts the transition and switches them off when its length has passed. Jobs carry
 * the fades and the delayed switches from frame to frame.
 */
#include "template/ui/ui_element.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas.h"
#include "template/animation/animation_system.h"

namespace Hometide {
namespace {

struct ObjectSetActiveDelayedJob : JobOn<Object> {
  bool shouldActivate = false;
  float secondsLeft = 0;

  // Returns true for as long as it needs further frames.
  bool Execute(float deltaTime) {
    secondsLeft -= deltaTime;
    if (secondsLeft > 0) return true;
    target->SetActive(shouldActivate);
    return false;
  }
};

struct CanvasGroupSetAlphaJob : JobOn<CanvasGroup> {
  float targetAlpha = 0;
  float speed = 1;

  bool Execute(float deltaTime) {
    target->alpha = MoveTowards(target->alpha, targetAlpha, speed * deltaTime);
    // The exact comparison relies on MoveTowards stopping on the target, not past it.
    return target->alpha != targetAlpha;
  }
};

void SwitchOn(Object& object) {
  // Without this, the switch-off left by a recent Hide would turn off what has just been shown.
  AnimationSystem<ObjectSetActiveDelayedJob>::StopAnimation(&object, false);
  object.SetActive(true);
}

void SwitchOff(Object& object, float delay) {
  if (delay > 0) return StartJob(ObjectSetActiveDelayedJob{{object}, false, delay});
  object.SetActive(false);
}

float HandleCanvasGroup(CanvasGroup& group, float target, float duration) {
  AnimationSystem<CanvasGroupSetAlphaJob>::StopAnimation(&group, false);
  // A fade starts from the opposite end, whatever the alpha was. A duration of -0.25 gives a speed
  // of 4 per second.
  group.alpha = duration == 0 ? target : 1 - target;
  // Set at once, so a group that is fading out no longer catches presses.
  group.blocksRaycasts = target > 0;
  if (duration != 0) StartJob(CanvasGroupSetAlphaJob{{group}, target, 1 / std::abs(duration)});
  return std::abs(duration);
}

float FitSpeed(AnimationPlayer& player, float length, float duration) {
  // A clip of 0.5 seconds asked to take 0.25 plays at speed 2. Below 0 it keeps speed 1 and 0.5 is
  // returned.
  player.speed = duration > 0 ? length / duration : 1;
  return duration >= 0 ? duration : length;
}

}  // namespace

UIElement::UIElement(Handle<Component> navigationHandler, std::string showAnimation,
                     std::string hideAnimation)
    : _handler(std::move(navigationHandler)),
      _showAnimation(std::move(showAnimation)),
      _hideAnimation(std::move(hideAnimation)) {}

void UIElement::Initialize(const UIElementCanvas* canvas) {
  _canvasHolder = canvas;
  // Pretends to be visible, as Hide would otherwise return before switching anything off.
  _isVisible = true;
  Hide(0);
}

void UIElement::Show(float duration) {
  if (!_handler || std::exchange(_isVisible, true)) return;
  SwitchOn(_handler->object());
  if (_canvasHolder) SwitchOn(*_canvasHolder->canvas);
  Animate(true, duration);
}

void UIElement::Hide(float duration) {
  if (!_handler || !std::exchange(_isVisible, false)) return;
  const float seconds = duration == 0 ? 0 : Animate(false, duration);
  SwitchOff(_handler->object(), seconds);
  // This element already counts as hidden here, so the canvas goes once its last visible element
  // does.
  if (_canvasHolder && std::ranges::none_of(_canvasHolder->elements, &UIElement::IsVisible))
    SwitchOff(*_canvasHolder->canvas, seconds);
}

float UIElement::Animate(bool show, float duration) const {
  if (auto* group = dynamic_cast<CanvasGroup*>(_handler.Get()))
    return HandleCanvasGroup(*group, show ? 1 : 0, duration);
  const std::string& name = show ? _showAnimation : _hideAnimation;
  // With no animation named there is nothing to wait for, and a hide switches off at once.
  if (name.empty()) return 0;

  const float startAt = duration == 0 ? 1 : 0;
  if (auto* player = dynamic_cast<ClipPlayer*>(_handler.Get())) {
    player->Play(name, startAt);
    return FitSpeed(*player, player->Length(name), duration);
  }
  if (auto* animator = dynamic_cast<Animator*>(_handler.Get())) {
    animator->Play(name, startAt);
    return FitSpeed(*animator, animator->CurrentState().length, duration);
  }
  return 0;
}

}  // namespace Hometide
