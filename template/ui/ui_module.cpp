/*
 * Runs the shared interface: it shows and hides elements by type, now or after a delay, and fades
 * from scene to scene. OnCreate first groups the elements by root canvas and hides them, then
 * binds the buttons. Show and Hide pass the transition to the element, do what is special to its
 * type and then tell the listeners. A scene change goes through LoadSceneRoutine, which closes the
 * level behind the fade, and OnSceneChanged then resets the state kept per level.
 */
#include "template/ui/ui_module.h"

#include "engine/scene/scenes.h"
#include "template/animation/animation_system.h"
#include "template/audio/audio_module.h"
#include "template/ui/ui_views.h"

namespace Hometide {
namespace {

struct UIElementSetVisibilityJob {
  Handle<UIModule> ui;
  UIElementType type;
  bool shouldShow;
  float secondsLeft;
  float duration;
  float autoHideInSeconds = 0;

  bool Execute(float deltaTime) {
    secondsLeft -= deltaTime;
    if (secondsLeft > 0) return true;
    // The delay passed on is 0, so the call acts now instead of starting another job.
    shouldShow ? ui->Show(type, duration, 0, autoHideInSeconds) : ui->Hide(type, duration);
    return false;
  }

  bool CheckAnimatedObject(const Tracked*) const { return false; }

  bool IsValid() const { return static_cast<bool>(ui); }
};

}  // namespace

// This and the destructor are defined here because the header only declares UIViews, and
// unique_ptr needs the whole type to delete it.
UIModule::UIModule() : _views(std::make_unique<UIViews>()) {}

UIModule::~UIModule() = default;

void UIModule::OnCreate() {
  GroupElements();
  BindTopBar();
  BindSettings();
  BindMenus();
  BindResultButtons();
  SetFeverProgress(0);
  Scenes::OnChanged().Add(this, &UIModule::OnSceneChanged);
}

void UIModule::GroupElements() {
  // Must come first: the loop follows every handler, and the groups keep pointers to the entries
  // that remain.
  std::erase_if(_views->uiElements, [](const auto& entry) { return !entry.second.NavigationHandler(); });
  for (auto& [type, element] : _views->uiElements) {
    const Canvas* root = Canvas::RootOf(element.NavigationHandler()->object());
    if (!root) continue;
    auto group =
        std::ranges::find_if(_canvases, [&](const auto& each) { return each->canvas == &root->object(); });
    // Each group is allocated on its own, so the pointer that its elements hold survives the
    // growth of the vector.
    if (group == _canvases.end())
      group = _canvases.insert(group, std::make_unique<UIElementCanvas>(root->object()));
    (*group)->elements.push_back(&element);
    element.Initialize(group->get());
  }
  // The overlay belongs to no group, so hiding the last element of a canvas does not depend on it.
  _views->fadeOverlay.Initialize(nullptr);
}

void UIModule::OnSceneChanged() {
  _resultShown = false;
  _continueRoutine.Stop();
  // A skip press that no restart press followed must not swallow the first restart of a later level.
  _skipLevelButtonLock = false;
  topSkipLevelButtonStateOverride = true;
  SetInteractable({_views->topRestartLevelButton, _views->topSkipLevelButton}, true);
  SetShown({_views->topRestartLevelButton, _views->topSkipLevelButton}, true);
  SetCurrentLevelLabelAlpha(1);
}

void UIModule::Show(UIElementType target, float duration, float delay, float autoHideInSeconds) {
  using enum UIElementType;
  // Nothing is checked or marked yet; the tests below run when the delay is over. With a delay of
  // 1 and an auto-hide of 2, the element appears after one second and starts to hide two seconds
  // later.
  if (delay > 0)
    return StartJob(UIElementSetVisibilityJob{this, target, true, delay, duration, autoHideInSeconds});
  // Tested before the result flag, so a result screen that the template lacks does not decide the
  // level.
  if (!_views->uiElements.contains(target)) return;
  if ((target == LevelCompletedMenu || target == LevelFailedMenu) && std::exchange(_resultShown, true))
    return;

  _views->uiElements.at(target).Show(duration);
  switch (target) {
    case BonusLevelText: PlayBonusParticles(); break;
    case LevelCompletedMenu: OnLevelCompletedShown(); break;
    case LevelFailedMenu: OnLevelFailedShown(); break;
    case MainMenu:
      // A handled press can leave its group of buttons locked, as in BindMenuButton, so the menu
      // frees its own each time it is shown.
      SetInteractable({_views->startLevelButton, _views->galleryButton, _views->shopButton}, true);
      CloseSettings(false);
      break;
    default: break;
  }
  if (autoHideInSeconds > 0) Hide(target, duration, autoHideInSeconds);
  // Raised even if the element was visible already, since the element itself ignores a repeated
  // call silently. Hide does the same.
  OnUIElementShown(target);
}

void UIModule::Hide(UIElementType target, float duration, float delay) {
  using enum UIElementType;
  if (delay > 0) return StartJob(UIElementSetVisibilityJob{this, target, false, delay, duration});
  if (!_views->uiElements.contains(target)) return;

  _views->uiElements.at(target).Hide(duration);
  switch (target) {
    case BonusLevelText: _views->bonusLevelTextParticles->object().SetActive(false); break;
    case LevelCompletedMenu: _views->postIt->object().SetActive(false); break;
    case LevelFailedMenu: _levelFailedAdvancedRoutine.Stop(); break;
    // The answers belong to this one question, and clearing them also frees what they captured.
    case Dialog: _dialogYesAction = _dialogNoAction = nullptr; break;
    default: break;
  }
  OnUIElementHidden(target);
}

bool UIModule::IsVisible(UIElementType target) const {
  return _views->uiElements.contains(target) && _views->uiElements.at(target).IsVisible();
}

void UIModule::HideAllHUDElements(float duration) {
  for (const UIElementType type : UIElementGroups::UI_HUD_ELEMENTS) Hide(type, duration);
}

void UIModule::HideAllTutorials(float duration) {
  for (const UIElementType type : UIElementGroups::UI_TUTORIALS) Hide(type, duration);
}

void UIModule::HideAllLoadingBars(float duration) {
  for (const UIElementType type : UIElementGroups::UI_LOADING_BARS) Hide(type, duration);
}

void UIModule::HideAllMenus(float duration) {
  for (const UIElementType type : UIElementGroups::UI_MENUS) Hide(type, duration);
}

// The groups hold each type once, so each is hidden once. The fade overlay is no element type and
// stays as it is.
void UIModule::HideAllUIElements(float duration) {
  HideAllHUDElements(duration);
  HideAllTutorials(duration);
  HideAllLoadingBars(duration);
  HideAllMenus(duration);
}

// The overlay covers the scene, so fading out means showing it.
void UIModule::FadeOut(float duration) { _views->fadeOverlay.Show(duration); }

void UIModule::FadeIn(float duration) { _views->fadeOverlay.Hide(duration); }

void UIModule::FadeToScene(std::string sceneName, float duration) {
  // The duration is also a waiting time and so must not be negative: -0.25 fades for 0.25 seconds
  // and waits 0.27.
  StartRoutine(LoadSceneRoutine([name = std::move(sceneName)] { Scenes::Load(name); }, std::abs(duration)));
}

void UIModule::FadeToScene(int buildIndex, float duration) {
  StartRoutine(LoadSceneRoutine([buildIndex] { Scenes::Load(buildIndex); }, std::abs(duration)));
}

Routine UIModule::LoadSceneRoutine(std::function<void()> load, float duration) {
  FadeOut(duration);
  // The small extra lets the fade finish before the scene goes.
  co_await WaitReal(duration + 0.02f);
  // Sent before the load, while listeners can still rescue objects from the old scene, as Tessary
  // does with the coin pool.
  LevelListener::TriggerLevelClosed();
  // The scene lives until the frame ends, and nothing that it says meanwhile may count for the next level.
  _resultShown = true;
  _continueRoutine.Stop();
  _nextUnlockRoutine.Stop();
  load();
  FadeIn(duration);
}

void UIModule::Click() { Tessary::Audio().PlayButtonClickAudio(); }

void UIModule::BindMenuButton(const Handle<Button>& button, UIElementType menu,
                              const ButtonClickDelegate& delegate, std::vector<Handle<Button>> group) {
  // The delegate is held by reference, so one assigned later is still the one called. It must
  // therefore outlive the binding, as a member of this module does.
  Bind(button, [this, menu, &delegate, group] {
    // Visibility is asked first, so a press during the menu's fade-out never reaches the delegate.
    if (!IsVisible(menu) || !delegate || !delegate()) return;
    for (const auto& member : group) SetInteractable({member}, false);
    using enum AudioModule::ButtonState;
    Tessary::Audio().PlayButtonClickAudio(menu == UIElementType::MainMenu ? Positive : Neutral);
  });
}

}  // namespace Hometide
