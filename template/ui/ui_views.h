/*
 * Collects the handles to widgets and assets that the UI module's methods reach through _views,
 * with three small helpers for working on buttons. The struct holds no logic; the order and
 * pairing of some members matter to the code that reads them. The helpers accept empty handles, so
 * callers can list optional buttons without checking each one.
 */
#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/render/camera.h"
#include "template/ui/particles_holder.h"
#include "template/ui/post_it.h"
#include "template/ui/ui_element.h"
#include "template/ui/ui_element_type.h"

namespace Hometide {

/// The pieces of the hub's object template that the UI module works. Any button may be left out.
struct UIViews {
  // Need not hold every type: SwitchMenu checks for its target first. PlayBonusParticles uses
  // at(), which throws if BonusLevelText is missing.
  std::map<UIElementType, UIElement> uiElements;
  UIElement fadeOverlay;

  // The top bar and the settings panel.
  Handle<Object> topUICanvas;
  Handle<Label> topCurrentLevelText;
  Handle<CanvasGroup> topCurrentLevelCanvasGroup;
  Handle<Button> topRestartLevelButton, topSkipLevelButton;
  Handle<Button> settingsButton, settingsSoundButton, settingsVibrationButton, gdprButton;
  Handle<ClipPlayer> settingsPanel;
  Handle<Object> gdprBackground;

  // The HUD.
  Handle<Label> calloutText, tapToDoStuffTutorialText;
  Handle<Label> currentStageText, nextStageText;
  // In filling order: index 0 fills first, and the last slot is the bonus one.
  std::vector<Handle<Picture>> progressbarSlots;
  // The bonus sprite is used only for the last slot while it is not reached. Once reached, it
  // shows the same active sprite as the others.
  Sprite progressbarInactive, progressbarInactiveBonus, progressbarActive;
  // Both show the same total. totalCoinsText also marks where collected coins fly to, so
  // SpawnCollectedCoins needs it to be present.
  Handle<Label> totalCoinsText, mainMenuCoinsText;
  Handle<ClipPlayer> totalCoinsTextAnim;
  Curve collectedCoinsScaleCurve;
  Handle<Picture> feverSlider;
  Handle<ParticleSystem> bonusLevelTextParticles;
  Handle<Object> fpsCounter;

  // Menus.
  Handle<Button> startLevelButton, galleryButton, shopButton;
  Handle<Label> dialogLabel;
  Handle<Button> dialogNoButton, dialogYesButton;
  Handle<Object> rateUsCanvas;

  // The next-unlock panel.
  Handle<Picture> nextUnlockIcon, nextUnlockProgress;
  Handle<Label> nextUnlockProgressText;
  Handle<ClipPlayer> nextUnlockUnlockedAnim;
  Handle<Object> nextUnlockLockIcon;
  Handle<Button> nextUnlockEquipButton;

  // The result screens.
  Handle<ClipPlayer> levelFailedSimpleAnim;
  // An Animator, unlike the simple panel's ClipPlayer, because the countdown asks for the length
  // of its current state.
  Handle<Animator> levelFailedAdvancedAnim;
  Handle<Button> levelFailedRestartButton, levelFailedRestartButtonRewarded, levelFailedContinueButton;
  // Two pictures driven together, the outline a little ahead of the fill.
  Handle<Picture> levelFailedCountdown, levelFailedCountdownOutline;
  Handle<Button> levelCompletedRestartButton, nextLevelButton;
  Handle<Label> levelCompletedText;
  Handle<PostIt> postIt;
  // One is picked at random each time the post-it is played after a completed level.
  std::vector<Sprite> postItEmojis;
  Handle<ParticlesHolder> celebrationParticles;  ///< On the root of the celebration, beside its camera.
};

/// These skip the buttons that the template left out.
inline void SetInteractable(std::initializer_list<Handle<Button>> buttons, bool interactable) {
  for (const auto& button : buttons) {
    if (button) button->interactable = interactable;
  }
}

// Switches the whole object on or off, whereas SetInteractable only decides whether presses count.
inline void SetShown(std::initializer_list<Handle<Button>> buttons, bool shown) {
  for (const auto& button : buttons) {
    if (button) button->object().SetActive(shown);
  }
}

// Adds to the handlers already there, so binding the same button twice makes one press run both.
inline void Bind(const Handle<Button>& button, std::function<void()> handler) {
  if (button) button->onClick += std::move(handler);
}

}  // namespace Hometide
