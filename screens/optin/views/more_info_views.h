#pragma once

#include "screens/optin/views/optin_view.h"

namespace Hometide {

/// A view with a second page for the text of "more_info_transition". On that page only the way back shows,
/// on the yes button unless a design says otherwise.
class MoreInfoView : public OptinView {
protected:
  void Refresh() override;

  void OnOptionYes() override { _transitioned ? Refresh() : ReportYes(); }

  /// Turns to the second page, and returns its text. Without the extra it does nothing, and returns null.
  const std::string* Transition(const Button& back);

  bool _transitioned = false;

private:
  Handle<Label> _backLabel;
  std::string _textBeforeBack;
};

/// A small card in a plain or a playful style.
class IDFAOptinPopupType2 : public MoreInfoView {
protected:
  void Build() override;
  void Refresh() override;
  void OnOptionYes() override;
  void OnOptionNo() override;

private:
  Routine WinkAndReportYes();
};

/// The game's icon and a title, which slide up to make room for the second page.
class IDFAOptinPopupType4 : public MoreInfoView {
protected:
  void Build() override;
  void Refresh() override;
  void OnOptionNo() override;

private:
  Tween Slide(float iconY, float titleY) const;

  Handle<Object> _gameIcon;
};

/// Its one button works only once a box is ticked.
class IDFAOptinPopupType5 : public MoreInfoView {
protected:
  void Build() override;
  void Refresh() override;

private:
  void OnMoreInfoClicked();

  Handle<UIToggleButton> _privacyToggle;
  Handle<Object> _firstPageParts;
};

/// A card with a picture that the extras choose. The no button leads to the second page and back.
class PictureView : public MoreInfoView {
protected:
  void OnOptionYes() override { ReportYes(/*isDelayedClose=*/true); }

  void OnOptionNo() override;

  /// The emoji of the warning extra, of the games extra, or else `fallback`.
  std::string ChosenEmoji(std::string fallback) const;
};

class IDFAOptinPopupType13 : public PictureView {
protected:
  void Build() override;
};

class IDFAOptinPopupType14 : public PictureView {
protected:
  void Build() override;
};

}  // namespace Hometide
