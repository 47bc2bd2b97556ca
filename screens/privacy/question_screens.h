#pragma once

#include "screens/privacy/privacy_screen.h"

namespace Hometide {

/// The question at the first start. The policy and the age must be ticked; advertising is a free choice.
class UIInitialGDPR : public PrivacyScreen {
protected:
  void Build(const Localization& texts) override;
  void OnDisable() override;

private:
  void OnAcceptButton() const;

  Handle<UIToggleButton> _privacyToggle;
  Handle<UIToggleButton> _adsToggle;
  Handle<UIToggleButton> _ageToggle;
  Handle<Button> _startButton;
};

/// What the data is used for. It leads to the initial screen.
class UILearnMoreGDPR : public PrivacyScreen {
protected:
  void Build(const Localization& texts) override;
};

/// The question in a shorter form, with a choice each for advertising and analytics.
class UIFirstConsentGDPR : public PrivacyScreen {
protected:
  void Build(const Localization& texts) override;

private:
  void OnSaveButtonClicked() const;

  Handle<UIToggleButton> _advertisingToggle;
  Handle<UIToggleButton> _analyticsToggle;
};

}  // namespace Hometide
