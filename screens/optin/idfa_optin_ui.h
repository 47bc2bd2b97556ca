#pragma once

#include "engine/scene/object.h"
#include "kit/device/device_utils.h"
#include "screens/optin/dialog_chain.h"
#include "screens/optin/optin_place.h"
#include "screens/optin/optin_plan.h"
#include "screens/optin/optin_records.h"

namespace Hometide {

/// Runs one tracking opt-in test: decides whether its warm-up may show, opens the view that it names, reports
/// the choices and stores the system dialog's answer. When the flow ends it destroys its canvas, for the rest
/// of the run. Without a view the canvas is empty, and takes no touches.
class IDFAOptinUI : public Component {
public:
  /// The live controller, or null.
  static IDFAOptinUI* Instance() { return _instance.Get(); }

  /// For a game that asks at a place of its own. Returns whether it asked.
  static bool OnCustomPlace();
  /// The screen that the views are designed for, in its own units.
  static constexpr Vec2 ReferenceResolution{1125, 2436};
  /// The pop-up card of 812 x 850 design units, grown or shrunk with the screen's width-to-height ratio.
  static Vec2 GetPopupSize();

  /// The test of the live controller; empty without one.
  static std::string GetCurrentTestIdentifier() {
    return _instance ? _instance->CurrentTestIdentifier : std::string();
  }

  explicit IDFAOptinUI(std::string testIdentifier) : CurrentTestIdentifier(std::move(testIdentifier)) {}

  const std::string CurrentTestIdentifier;
  /// The canvas serves the banner only, and shows no pop-up.
  bool BannerMode = false;
  /// The colours of the next view.
  bool DarkMode = Wexa::DeviceUtils::IsiOSDarkMode();

  void EnablePopup(OptinPlace where);
  /// Returns whether it asked.
  bool OnLevelWin(int progress);
  void OnLevelLose(int progress);
  void ShowBanner();
  /// Removes the view or the banner.
  void DisableAll();

  /// From the opening until the system dialog's answer.
  bool IsShowing() const { return _isShowing; }

  // The warm-up's choices

  /// With `isDelayedClose` the view stays up behind the system dialog, where there is one.
  void OnClickedYes(bool isDelayedClose);
  void OnClickedNo();
  void OnClickedX();

  /// The answer to a dialog of `SystemDialogs`.
  void OnChoiceToAtt(Wexa::TrackingAuthorizationStatus status);

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  static constexpr int kNoChoice = -1;

  OptinRecords Records() const { return OptinRecords(CurrentTestIdentifier); }

  /// Warns, if there is none that may still be shown.
  std::optional<OptinPlan> FindPlan() const;
  /// Ends the flow if the test can never show again.
  bool PassesOccurence(Occurence occurence);
  void Open();
  void BeginOptinStep();
  void TakeWarmupChoice(int option);
  void CloseCurrentPopup();
  void OnExitingOptin();

  static inline Handle<IDFAOptinUI> _instance;

  OptinPlan _plan;
  IDFAOptinPopupType17 _dialogChain{*this, _plan};
  Handle<Object> _view;
  float _warmupImpressionStartSeconds = 0;
  float _optinImpressionStartSeconds = 0;
  int _warmupChoice = kNoChoice;
  bool _isShowing = false;
  bool _delayedPopupClose = false;
};

/// A load hook: if the services file names a test, creates its canvas once the configuration is fetched.
void InstallOptinCanvas();

}  // namespace Hometide
