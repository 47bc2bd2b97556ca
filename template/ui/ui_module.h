#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/slot.h"
#include "engine/scene/component.h"
#include "template/ui/ui_element_type.h"

namespace Hometide {

class Button;
class Camera;
struct UIElementCanvas;
struct UIViews;

/// The game's one user interface, kept for the whole run: the top bar, the HUD, the menus, the result screens
/// and the fade between scenes. It runs in real time. Durations are those of `UIElement`.
class UIModule : public Component {
public:
  enum class LevelCompleteAnim { PostIt, LevelCompleteText, None };
  enum class LevelFailedAnim { Simple, Advanced };
  /// Returns whether it handled the press; only then are the buttons locked and the click heard.
  using ButtonClickDelegate = std::function<bool()>;

  static constexpr float UI_ELEMENTS_DEFAULT_TOGGLE_DURATION = -0.25f;
  static constexpr float DEFAULT_FADE_DURATION = 0.25f;

  LevelCompleteAnim LevelCompleteAnimation = LevelCompleteAnim::PostIt;
  LevelFailedAnim LevelFailedAnimation = LevelFailedAnim::Simple;
  /// Above 0, continuing after a failure skips the next advertisement; at 2, one is shown with the panel.
  int LevelFailedV2SkipInterstitial = 0;
  float LevelFailedV2CountdownDuration = 5;  ///< Seconds.
  /// Whether the top bar's rewarded buttons may be used.
  bool topSkipLevelButtonStateOverride = true;
  /// The scene that was left for the shop's own.
  int ShopPrecedingSceneIndex = 0;

  ButtonClickDelegate StartLevelButtonClicked;
  ButtonClickDelegate RestartLevelButtonClicked;
  ButtonClickDelegate NextLevelButtonClicked;
  ButtonClickDelegate SkipLevelButtonClicked;
  ButtonClickDelegate LevelFailedContinueButtonClicked;
  std::function<bool(bool watched)> RetryLevelButtonClicked;
  Slot<const std::string&> InterstitialAdTrigger;  ///< With the placement.
  Slot<std::function<void(bool)>, const std::string&> RewardedAdTrigger;
  Slot<> InterstitialSkipper;
  Slot<UIElementType> OnUIElementShown;
  Slot<UIElementType> OnUIElementHidden;

  UIModule();
  ~UIModule() override;

  /// For the hub's template to fill in.
  UIViews& Views() const { return *_views; }

  // Elements. A type that the template lacks is ignored.

  /// A level's first result screen decides it: later ones are ignored until the level closes.
  void Show(UIElementType target, float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION, float delay = 0,
            float autoHideInSeconds = 0);
  void Hide(UIElementType target, float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION, float delay = 0);
  /// If `from` is visible, fades it out and then `to` in, with a click.
  void SwitchMenu(UIElementType from, UIElementType to);
  bool IsVisible(UIElementType target) const;
  void HideAllHUDElements(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllTutorials(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllLoadingBars(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllMenus(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void HideAllUIElements(float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);

  // Fades.

  void FadeOut(float duration = DEFAULT_FADE_DURATION);
  void FadeIn(float duration = DEFAULT_FADE_DURATION);
  /// Fades out, closes the level, loads the scene and fades in.
  void FadeToScene(std::string sceneName, float duration = DEFAULT_FADE_DURATION);
  void FadeToScene(int buildIndex, float duration = DEFAULT_FADE_DURATION);

  // Labels, counters and switches.

  std::string CurrentLevelLabel() const;
  void SetCurrentLevelLabel(std::string text);
  float CurrentLevelLabelAlpha() const;
  void SetCurrentLevelLabelAlpha(float alpha);
  void SetTapToDoStuffTutorialLabel(std::string text);
  std::string PostItLabel() const;
  /// Sets the callout's text too.
  void SetPostItLabel(const std::string& text);

  int64_t DisplayedTotalCoins() const { return _displayedTotalCoins; }

  void SetTotalCoins(int64_t total, bool animate);
  void SetFeverProgress(float progress);
  void SetProgress(int currentStage, int currentCheckpoint, bool immediately = false);
  void ShowDialog(std::string label, std::function<void()> yes, std::function<void()> no = nullptr,
                  float duration = UI_ELEMENTS_DEFAULT_TOGGLE_DURATION);
  void ShowFPS(bool show);
  void ShowTopUICanvas(bool show);
  void ShowRateUS(bool show);

  // Effects.

  /// Confetti. It also locks the top bar for the rest of the level.
  void PlayCelebrationParticles();
  void ClearCelebrationParticles();
  Handle<Camera> CelebrationParticlesCamera() const;
  /// Takes a step toward the shop's next free item. Without a total, the shop counts the steps itself.
  void PlayNextUnlockAnimation(int unlockProgressCurrent = 0, int unlockProgressTotal = 0);
  /// Coins that fly from the world to the counter, and add to it as they arrive.
  void SpawnCollectedCoins(Vec3 worldPos, int amount, float scaleMultiplier = 1, float spread = 1);

protected:
  void OnCreate() override;

private:
  // ui_module.cpp
  void GroupElements();
  void OnSceneChanged();
  Routine LoadSceneRoutine(std::function<void()> load, float duration);
  static void Click();
  /// Binds a button that acts only while `menu` is visible, and locks `group` once `delegate` handles it.
  void BindMenuButton(const Handle<Button>& button, UIElementType menu, const ButtonClickDelegate& delegate,
                      std::vector<Handle<Button>> group);

  // ui_module_hud.cpp
  void FillProgressSlots(int reached);
  void PlayBonusParticles();

  // ui_module_menus.cpp
  void BindTopBar();
  void BindSettings();
  void BindMenus();
  Routine TopRestartRoutine();
  Routine TopSkipRoutine();
  Routine ConsentRoutine();
  void CloseSettings(bool animate = true);
  void OpenShop();
  void AnswerDialog(std::function<void()> action);

  // ui_module_results.cpp
  void BindResultButtons();
  void OnLevelCompletedShown();
  void OnLevelFailedShown();
  Routine ContinueRoutine();
  Routine CountdownRoutine();
  void OnRewardedRestart();
  void OnFailedContinue();

  // ui_module_unlock.cpp
  Routine NextUnlockRoutine(float current, float total);

  std::unique_ptr<UIViews> _views;
  std::vector<std::unique_ptr<UIElementCanvas>> _canvases;
  bool _resultShown = false;
  RoutineId _continueRoutine;
  RoutineId _nextUnlockRoutine;
  RoutineId _levelFailedAdvancedRoutine;
  bool _settingsPanelVisible = false;
  bool _skipLevelButtonLock = false;
  int64_t _displayedTotalCoins = -1;
  std::function<void()> _dialogYesAction;
  std::function<void()> _dialogNoAction;
};

}  // namespace Hometide
