/*
 * Runs the screens that end a level. A completed level plays its chosen animation and then moves
 * on by itself, while a failed one shows either a simple panel or an advanced one with a
 * countdown. The countdown, the rewarded restart and the continue button work together through the
 * buttons' interactable flags and _levelFailedAdvancedRoutine: a disabled button pauses the
 * countdown, and a final choice stops it. The celebration particles are started here too, and
 * switched off once they have finished.
 */
#include "engine/core/time.h"
#include "template/animation/animation_system.h"
#include "template/helpers/extension_functions.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"

namespace Hometide {
namespace {

constexpr float kOutlineLead = 0.015f;  // Of a full turn.
constexpr float kFaintAlpha = 0.1f;     // A button that is still fading in ignores presses up to this.

// Checks the particles on each run and, once they stop, deactivates their object and ends.
struct DeactivateOnParticlesStopJob : JobOn<ParticlesHolder> {
  bool Execute(float) const {
    if (target->IsPlaying()) return true;
    target->object().SetActive(false);
    return false;
  }
};

// A button the template left out counts as free; otherwise its absence would hold the countdown
// forever.
bool IsFree(const Handle<Button>& button) { return !button || button->interactable; }

}  // namespace

void UIModule::BindResultButtons() {
  using enum UIElementType;
  const UIViews& views = *_views;
  const std::vector completedButtons{views.levelCompletedRestartButton, views.nextLevelButton};
  BindMenuButton(views.levelCompletedRestartButton, LevelCompletedMenu, RestartLevelButtonClicked,
                 completedButtons);
  BindMenuButton(views.nextLevelButton, LevelCompletedMenu, NextLevelButtonClicked, completedButtons);
  BindMenuButton(views.levelFailedRestartButton, LevelFailedMenu, RestartLevelButtonClicked,
                 {views.levelFailedRestartButton, views.topRestartLevelButton, views.topSkipLevelButton});
  // These two buttons have handlers of their own because their presses must also deal with the
  // countdown and advertisements.
  Bind(views.levelFailedRestartButtonRewarded, [this] { OnRewardedRestart(); });
  Bind(views.levelFailedContinueButton, [this] { OnFailedContinue(); });
}

void UIModule::OnLevelCompletedShown() {
  _views->levelCompletedText->SetEnabled(LevelCompleteAnimation == LevelCompleteAnim::LevelCompleteText);
  SetInteractable({_views->levelCompletedRestartButton, _views->nextLevelButton}, true);
  SetShown({_views->topRestartLevelButton, _views->topSkipLevelButton}, false);
  _continueRoutine = StartRoutine(ContinueRoutine());
}

// Waits one second for the text, or for the whole of the post-it's routine. Any other setting goes
// on at once. The next-level callback is then called without a press, and its answer is not used.
Routine UIModule::ContinueRoutine() {
  if (LevelCompleteAnimation == LevelCompleteAnim::LevelCompleteText) co_await WaitReal(1);
  if (LevelCompleteAnimation == LevelCompleteAnim::PostIt) {
    _views->postIt->emoji->sprite = GetRandomElement(_views->postItEmojis);
    co_await _views->postIt->PlayRoutine();
  }
  if (NextLevelButtonClicked) NextLevelButtonClicked();
}

void UIModule::OnLevelFailedShown() {
  const bool advanced = LevelFailedAnimation == LevelFailedAnim::Advanced;
  _views->levelFailedSimpleAnim->object().SetActive(!advanced);
  _views->levelFailedAdvancedAnim->object().SetActive(advanced);
  SetInteractable({_views->levelFailedRestartButton, _views->levelFailedRestartButtonRewarded,
                   _views->levelFailedContinueButton},
                  true);
  // The simple panel ends here: it has no countdown, and this method leaves the top bar's buttons
  // as they are.
  if (!advanced) return _views->levelFailedSimpleAnim->Play();

  SetShown({_views->topRestartLevelButton, _views->topSkipLevelButton}, false);
  _levelFailedAdvancedRoutine = StartRoutine(CountdownRoutine());
  // Only the setting 2 asks for an advertisement as the panel opens. OnFailedContinue calls
  // InterstitialSkipper for anything above 0, so 1 affects the continue button alone.
  if (LevelFailedV2SkipInterstitial == 2) InterstitialAdTrigger("ad_on_level_failed_menu");
}

Routine UIModule::CountdownRoutine() {
  const UIViews& views = *_views;
  // The outline runs slightly ahead of the fill: 0.5 gives 0.515. It is capped at a full turn, so
  // 1 stays 1.
  const auto showFill = [&views](float fill) {
    views.levelFailedCountdown->fillAmount = fill;
    views.levelFailedCountdownOutline->fillAmount = std::min(fill + kOutlineLead, 1.0f);
  };
  showFill(1);
  views.levelFailedAdvancedAnim->Play("LevelFailedPanelAppearAdvancedVariant");
  // The countdown starts only after the panel's appearing animation has had its full length.
  co_await WaitReal(views.levelFailedAdvancedAnim->CurrentState().length);

  // The frame wait sits in the loop's step, so the continue below still yields instead of
  // spinning. With a duration of 5 and 2 seconds left the fill is 0.4. A duration of 0 skips the
  // loop, and with it the division.
  for (float left = LevelFailedV2CountdownDuration; left > 0; co_await NextFrame()) {
    // It stands still while an advertisement is being asked for.
    if (!IsFree(views.levelFailedRestartButtonRewarded) || !IsFree(views.levelFailedContinueButton)) continue;
    left -= Time::RealDelta();
    showFill(Clamp01(left / LevelFailedV2CountdownDuration));
  }
  showFill(0);
  // Running out counts as pressing continue. That handler can stop this very routine, so keep this
  // as its last step.
  if (views.levelFailedContinueButton) views.levelFailedContinueButton->onClick();
}

// Offers a retry in return for a rewarded advertisement. A press is ignored while the panel is
// hidden or the button is still nearly transparent.
void UIModule::OnRewardedRestart() {
  Button& button = *_views->levelFailedRestartButtonRewarded;
  if (!IsVisible(UIElementType::LevelFailedMenu) || button.object().Require<Graphic>().color.a <= kFaintAlpha)
    return;
  // Disabled before the request, which pauses the countdown. Doing it afterwards would undo the
  // re-enabling below if the result came back at once.
  button.interactable = false;
  const auto onResult = [this, &button](bool watched) {
    if (watched) {
      SetInteractable({_views->levelFailedContinueButton}, false);
      _levelFailedAdvancedRoutine.Stop();
      InterstitialSkipper();
    } else {
      // An unwatched advertisement frees the button again, and the countdown goes on from where it
      // stood. The game hears of the result either way.
      button.interactable = true;
    }
    if (RetryLevelButtonClicked) RetryLevelButtonClicked(watched);
  };
  RewardedAdTrigger(onResult, "level_fail_retry");
  Click();
}

void UIModule::OnFailedContinue() {
  const Handle<Button>& button = _views->levelFailedContinueButton;
  if (!IsVisible(UIElementType::LevelFailedMenu) || !button->interactable) return;
  if (button->object().GetInChildren<Label>()->color.a <= kFaintAlpha) return;
  // The game is asked last, so it hears only of presses that count. If it declines, the buttons
  // stay usable and the countdown is not stopped.
  if (!LevelFailedContinueButtonClicked || !LevelFailedContinueButtonClicked()) return;
  SetInteractable({button, _views->levelFailedRestartButtonRewarded}, false);
  _levelFailedAdvancedRoutine.Stop();
  if (LevelFailedV2SkipInterstitial > 0) InterstitialSkipper();
  Click();
}

void UIModule::PlayCelebrationParticles() {
  CloseSettings();
  SetInteractable({_views->topRestartLevelButton, _views->topSkipLevelButton}, false);
  topSkipLevelButtonStateOverride = false;
  _views->celebrationParticles->object().SetActive(true);
  _views->celebrationParticles->Play();
  // Started after Play, because a check made earlier would find nothing playing and switch the
  // object off.
  StartJob(DeactivateOnParticlesStopJob{{_views->celebrationParticles}});
}

// Stops and hides the celebration at once, without waiting for the job to notice.
void UIModule::ClearCelebrationParticles() {
  _views->celebrationParticles->Stop(true);
  _views->celebrationParticles->object().SetActive(false);
}

Handle<Camera> UIModule::CelebrationParticlesCamera() const {
  return _views->celebrationParticles->object().Get<Camera>();
}

}  // namespace Hometide
