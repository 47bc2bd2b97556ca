/*
 * Swallows keys, consent and extra parameters, while loads, shows and banners act out their
 * events. `Show` runs `Play` as a routine tied to this object, and the three private members carry
 * the state from one call to the next.
 */
#pragma once

#include <set>

#include "engine/scene/object.h"
#include "platform/mediation.h"

namespace Hometide {

/// Fills the formats that `ads` of the services file names with a placeholder that earns nothing. Loads of
/// the other formats fail for want of an ad.
class LocalMediation : public Mediation {
public:
  void SetSdkKey(const std::string& key) override {}

  void SetUserId(const std::string& id) override {}

  void SetHasUserConsent(bool consent) override {}

  void SetIsAgeRestrictedUser(bool restricted) override {}

  void Initialize(const std::vector<std::string>& adUnits) override;

  std::string CountryCode() const override { return ""; }

  void ShowMediationDebugger() override;

  void CreateBanner(const std::string& adUnit) override;

  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                               const std::string& value) override {}

  void SetBannerBackgroundColor(const std::string& adUnit, Color color) override {}

  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;
  void DestroyBanner(const std::string& adUnit) override;

  void Load(AdUnitType type, const std::string& adUnit) override;
  bool IsReady(AdUnitType type, const std::string& adUnit) const override;
  void Show(AdUnitType type, const std::string& adUnit, const std::string& placement) override;

  void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                              const std::string& value) override {}

private:
  Routine Play(AdUnitType type, AdInfo ad);

  // Units loaded and not yet shown. The format is part of the key, so a unit can be ready for one
  // format and not for another. Loading twice still leaves one mark, good for one show.
  std::set<std::pair<AdUnitType, std::string>> _ready;
  // Set while a full-screen card is up; another show fails meanwhile.
  Handle<Object> _card;
  // Independent of `_card`: a banner may stay up under a card.
  Handle<Object> _banner;
};

}  // namespace Hometide
