#pragma once

#include "engine/tween/tween.h"
#include "screens/optin/optin_plan.h"
#include "screens/optin/views/pictures.h"

namespace Hometide {

class IDFAOptinUI;

/// What all warm-up designs share: a card with a title, a description and up to two buttons, the ways to fill
/// them from the test, the animations, and the reports. A view is built for one showing, and reports one
/// choice. It moves in real time, so that it also works over a paused game.
class OptinView : public Component {
public:
  void Open(IDFAOptinUI& controller, OptinPlan plan, bool animated);

protected:
  static constexpr const char* kBackText = "Back";

  /// Adds the parts that the test's extras ask for.
  virtual void Build() = 0;

  /// Goes back to the first step.
  virtual void Refresh() { SetTexts(_plan.textId); }

  virtual void OnOptionYes() { ReportYes(); }

  virtual void OnOptionNo() { ReportNo(); }

  // Building. The card comes first.

  /// Over a shade of the colour `behind`.
  Object& AddPopup(Vec2 size, Color color = Art::kCream, Color behind = Art::Ui::kShade);
  /// Sizes a card of 812 x 850 to the pop-up size, the same share of any screen's width.
  void FitToPopupSize() const;
  void AddTexts(Art::Ui::Spot title, Art::Ui::Spot description);
  void SetYesButton(Button& button);
  void SetNoButton(Button& button);
  void AddYesButton(Art::Ui::Spot spot, Color color = Art::kGreen);
  void AddNoButton(Art::Ui::Spot spot, Color color = Art::kViolet);
  /// With the extra: the close button, which appears after the extra's delay.
  void AddXButton();
  /// With the extra: the pulsing hand at the yes button.
  void AddHand();

  // Filling. What the test lacks leaves a label as it is.

  void SetTitleAndDescription(int64_t textId) const;
  void SetButtonTexts(std::span<const OptinPlan::Option> buttons) const;
  void SetTexts(int64_t textId) const;
  /// Puts an emoji after a button's text.
  static Object& PlaceEmoji(const Button& button, Sprite emoji);
  static void HideEmoji(const Button& button);
  void PlaceEmojis() const;

  // Animations

  static void Pulse(Object& target);
  void Pop() const;
  /// The winking face of "happy_thumbsup_face", for a yes that is about to be reported.
  Tween Wink() const;
  /// Each plays the animations that the extras ask for and then reports its choice. False if there are none.
  bool CelebrateYes();
  bool RegretNo();

  void ReportYes(bool isDelayedClose = false);
  void ReportNo();

  Handle<IDFAOptinUI> _controller;
  OptinPlan _plan;
  Handle<Object> _card;
  Handle<Label> _title;
  Handle<Label> _description;
  Handle<Button> _yes;
  Handle<Button> _no;
  Handle<Object> _hand;

private:
  /// Pops a button's emoji up and back, and then reports that button's choice.
  Routine PopEmojiAndReport(bool yes, float growSeconds, float settleSeconds);

  void IgnoreFurtherTaps() const { object().Require<CanvasGroup>().interactable = false; }
};

}  // namespace Hometide
