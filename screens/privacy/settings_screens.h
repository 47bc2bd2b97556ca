#pragma once

#include "screens/privacy/privacy_screen.h"

namespace Hometide {

/// The settings of a player who shares nothing for advertising.
class UISettingsPanelGDPR : public PrivacyScreen {
protected:
  void Build(const Localization& texts) override;

  void OnEnable() override { _advertisingToggle->SetOn(false); }

private:
  void OnSaveButtonClicked() const;

  Handle<UIToggleButton> _advertisingToggle;
};

/// The settings of a player who does. A link in the text begins the withdrawal.
class UISettingsPanelGDPROn : public PrivacyScreen, public PointerHandler {
public:
  void OnPointerClick(const PointerEvent& event) override;

protected:
  void Build(const Localization& texts) override;
  void OnEnable() override;

private:
  void OnHyperLinkClicked();
  void OnSaveButtonClicked() const;

  Handle<Label> _titleText;
  Handle<Label> _descText;
  Handle<Label> _buttonText;
  bool _isHyperLinkClicked = false;
};

/// How to have one's data deleted.
class UIDeleteGDPR : public PrivacyScreen, public PointerHandler {
public:
  void OnPointerClick(const PointerEvent& event) override;

protected:
  void Build(const Localization& texts) override;

private:
  Handle<Label> _descText;
};

}  // namespace Hometide
