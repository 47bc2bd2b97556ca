#pragma once

#include "screens/privacy/privacy_screen.h"

namespace Hometide {

/// Asks the player to confirm a refusal, or to go back to the settings.
class ConfirmationScreen : public PrivacyScreen {
public:
  bool AdConsentGiven = false;

protected:
  void AddChoice(Object& card, std::string description, std::string back, std::string confirm);
  virtual void OnAcceptButtonClicked() = 0;
};

/// The first of the two confirmations.
class UIWarningGDPR : public ConfirmationScreen {
protected:
  void Build(const Localization& texts) override;
  void OnAcceptButtonClicked() override;
};

/// The second, which gives the answer.
class UIDidNotSharePanelGDPR : public ConfirmationScreen {
protected:
  void Build(const Localization& texts) override;
  void OnAcceptButtonClicked() override;
};

/// A strip for a player who has refused, with the way to the settings. The game goes on around it.
class UISupportBannerGDPR : public PrivacyScreen {
protected:
  void Build(const Localization& texts) override;

private:
  void OnPrivacyButtonClicked() const;

  void OnCloseButtonClicked() const { object().SetActive(false); }
};

}  // namespace Hometide
