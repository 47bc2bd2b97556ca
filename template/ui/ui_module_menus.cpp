/*
 * Connects the top bar, the settings panel, the main menu and the yes/no dialog to what their
 * buttons do. Short actions run inside the click handler, while restart, skip and consent run as
 * routines because they wait between steps. Restart and skip share _skipLevelButtonLock, and the
 * settings handlers share _settingsPanelVisible. Menu changes check that the menu being left is
 * visible before they do anything, which makes late or repeated presses harmless. The game's own
 * callbacks can refuse a restart or a skip by returning false.
 */
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/scene/find.h"
#include "screens/consent/gdpr_window_controller.h"
#include "screens/consent/user_consent_manager.h"
#include "template/audio/audio_module.h"
#include "template/shop/shop_module.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"

namespace Hometide {
namespace {

// How long the restart and skip buttons stay disabled after an accepted skip.
constexpr float kSkipLockSeconds = 2;

// Tints the button for its state and shows the child named "Off" while the setting is off. Both
// the button and that child are optional.
void ShowSwitch(const Handle<Button>& button, bool on) {
  constexpr Color kOff{0.785f, 0.785f, 0.785f, 0.785f};
  if (!button) return;
  button->object().Require<Graphic>().color = on ? kWhite : kOff;
  if (Object* strike = button->object().Find("Off")) strike->SetActive(!on);
}

}  // namespace

void UIModule::BindTopBar() {
  Bind(_views->topRestartLevelButton, [this] { StartRoutine(TopRestartRoutine()); });
  Bind(_views->topSkipLevelButton, [this] { StartRoutine(TopSkipRoutine()); });
}

// The short wait lets a skip pressed at nearly the same moment set its lock first, and the restart
// then gives way. Reading the lock also clears it.
Routine UIModule::TopRestartRoutine() {
  co_await Wait(0.1f);
  if (std::exchange(_skipLevelButtonLock, false) || !_views->topRestartLevelButton->interactable) co_return;
  // No handler, or one that answers false, ends the routine before any button is disabled, so the
  // player can press again.
  if (!RestartLevelButtonClicked || !RestartLevelButtonClicked()) co_return;
  SetInteractable(
      {_views->topRestartLevelButton, _views->topSkipLevelButton, _views->levelFailedRestartButton}, false);
  Click();
  CloseSettings();
}

Routine UIModule::TopSkipRoutine() {
  // Set before the game is asked, so that a restart still in its wait sees it even if the skip is
  // refused.
  _skipLevelButtonLock = true;
  if (!SkipLevelButtonClicked || !SkipLevelButtonClicked()) co_return;
  topSkipLevelButtonStateOverride = false;
  SetInteractable(
      {_views->topSkipLevelButton, _views->topRestartLevelButton, _views->levelFailedRestartButton}, false);
  Click();
  co_await WaitReal(kSkipLockSeconds);
  topSkipLevelButtonStateOverride = true;
  // The fail panel's button too, or a skip that was not watched would leave that panel without a way out.
  SetInteractable(
      {_views->topSkipLevelButton, _views->topRestartLevelButton, _views->levelFailedRestartButton}, true);
}

// Shows the current vibration and sound states once, then binds the handlers. Each toggle changes
// the setting first and reads it back for the picture, so the switch shows what was really stored.
void UIModule::BindSettings() {
  using enum AudioModule::ButtonState;
  ShowSwitch(_views->settingsVibrationButton, Haptics::IsEnabled());
  ShowSwitch(_views->settingsSoundButton, Tessary::Audio().AudioEnabled());
  Bind(_views->settingsButton, [this] {
    _settingsPanelVisible = !_settingsPanelVisible;
    // The game switches the sound off at each start, after this module is set up.
    ShowSwitch(_views->settingsSoundButton, Tessary::Audio().AudioEnabled());
    _views->settingsPanel->Play(_settingsPanelVisible ? "SettingsPanelShow" : "SettingsPanelHide");
    Click();
  });
  Bind(_views->settingsVibrationButton, [this] {
    Haptics::SetEnabled(!Haptics::IsEnabled());
    ShowSwitch(_views->settingsVibrationButton, Haptics::IsEnabled());
    // The setting has already changed here, so turning vibration on gives the positive sound and
    // turning it off the negative one.
    Tessary::Audio().PlayButtonClickAudio(Haptics::IsEnabled() ? Positive : Negative);
  });
  Bind(_views->settingsSoundButton, [this] {
    AudioModule& audio = Tessary::Audio();
    audio.SetAudioEnabled(!audio.AudioEnabled());
    ShowSwitch(_views->settingsSoundButton, audio.AudioEnabled());
    audio.PlayButtonClickAudio(Positive);
  });
  Bind(_views->gdprButton, [this] { StartRoutine(ConsentRoutine()); });
}

// Safe to call when the panel is closed: the hide clip is still played, but with 1 in place of 0.
// Only a panel that was open and is to be animated gets 0.
void UIModule::CloseSettings(bool animate) {
  const bool wasOpen = std::exchange(_settingsPanelVisible, false);
  if (_views->settingsPanel) _views->settingsPanel->Play("SettingsPanelHide", animate && wasOpen ? 0 : 1);
}

// Stops game time and shows a backdrop for as long as the consent window exists.
Routine UIModule::ConsentRoutine() {
  CloseSettings();
  UserConsentManager::Instance().ShowGdprWithoutConsent();
  const Handle window = FindFirst<GDPRWindowController>();
  co_await Wait(0.2f);
  // If no window was found, or it closed during the wait, the routine leaves before touching the
  // time scale, so the game cannot stay frozen.
  if (!window) co_return;

  Time::SetScale(0);
  _views->gdprBackground->SetActive(true);
  // Not only on accepting: a scene change takes the window too.
  co_await WaitUntil([&window] { return !window; });
  _views->gdprBackground->SetActive(false);
  Time::SetScale(1);
}

void UIModule::BindMenus() {
  using enum UIElementType;
  BindMenuButton(_views->startLevelButton, MainMenu, StartLevelButtonClicked,
                 {_views->startLevelButton, _views->galleryButton, _views->shopButton});
  Bind(_views->galleryButton, [this] { SwitchMenu(MainMenu, GalleryMenu); });
  Bind(_views->shopButton, [this] { OpenShop(); });
  // The stored action is read at the press, not at binding, so one binding serves every later
  // dialog.
  Bind(_views->dialogYesButton, [this] { AnswerDialog(_dialogYesAction); });
  Bind(_views->dialogNoButton, [this] { AnswerDialog(_dialogNoAction); });
}

void UIModule::SwitchMenu(UIElementType from, UIElementType to) {
  // Both checks come before Hide. A missing target menu therefore leaves the current one up
  // instead of an empty screen.
  if (!IsVisible(from) || !_views->uiElements.contains(to)) return;
  Hide(from);
  Show(to, UI_ELEMENTS_DEFAULT_TOGGLE_DURATION, 0.25f);
  Click();
}

void UIModule::OpenShop() {
  const Handle<ShopModule>& shop = Tessary::Instance->shopModule;
  if (!shop || !IsVisible(UIElementType::MainMenu)) return;
  // A shop without a scene of its own is a menu in this scene, opened like the gallery.
  if (shop->ShopScene().empty()) return SwitchMenu(UIElementType::MainMenu, UIElementType::ShopMenu);
  // Noted before the fade starts, while the scene being left is still the active one.
  ShopPrecedingSceneIndex = Scenes::ActiveIndex();
  Hide(UIElementType::MainMenu, 0.25f);
  FadeToScene(shop->ShopScene());
  Click();
}

// Replaces the actions of any earlier dialog. Either may be empty, in which case the answer just
// closes the dialog.
void UIModule::ShowDialog(std::string label, std::function<void()> yes, std::function<void()> no,
                          float duration) {
  _views->dialogLabel->text = std::move(label);
  _dialogYesAction = std::move(yes);
  _dialogNoAction = std::move(no);
  Show(UIElementType::Dialog, duration);
}

// By value: hiding the dialog forgets its actions.
void UIModule::AnswerDialog(std::function<void()> action) {
  if (!IsVisible(UIElementType::Dialog)) return;
  Hide(UIElementType::Dialog);
  // Runs after Hide, so an action that calls ShowDialog leaves its new dialog up rather than
  // having it hidden again.
  if (action) action();
  Click();
}

}  // namespace Hometide
