#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/slot.h"
#include "platform/outside_service.h"

namespace Hometide {

enum class AdUnitType { Banner, Interstitial, Rewarded, AppOpen };

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;  ///< US dollars.
};

struct AdError {
  std::string message;
  int code = 0;
};

/// The events of all units of one format; each names its unit first. Every load ends in `loaded` or
/// `loadFailed`, every show in `hidden` or `displayFailed`, and a reward comes before `hidden`.
struct AdEvents {
  using WithAd = Slot<const std::string&, const AdInfo&>;

  WithAd loaded;
  WithAd displayed;
  WithAd clicked;
  WithAd revenuePaid;
  WithAd receivedReward;
  WithAd hidden;
  Slot<const std::string&, const AdError&> loadFailed;
  Slot<const std::string&, const AdError&, const AdInfo&> displayFailed;
};

/// The ad mediation.
class Mediation : public OutsideService<Mediation> {
public:
  /// Fills the formats that `ads` of the services file names, with placeholders.
  static std::unique_ptr<Mediation> MakeLocal();

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  /// Raises `onInitialized` later, once.
  virtual void Initialize(const std::vector<std::string>& adUnits) = 0;
  virtual std::string CountryCode() const = 0;
  virtual void ShowMediationDebugger() = 0;

  /// At the bottom centre. The mediation loads and refreshes it by itself.
  virtual void CreateBanner(const std::string& adUnit) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  virtual void DestroyBanner(const std::string& adUnit) = 0;

  // The three full-screen formats.
  virtual void Load(AdUnitType type, const std::string& adUnit) = 0;
  virtual bool IsReady(AdUnitType type, const std::string& adUnit) const = 0;
  virtual void Show(AdUnitType type, const std::string& adUnit, const std::string& placement) = 0;

  /// Hands a header bid, or its error, to the unit's next load.
  virtual void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                      const std::string& value) = 0;

  AdEvents& Events(AdUnitType type) { return _events.at(static_cast<size_t>(type)); }

  Slot<> onInitialized;

private:
  std::array<AdEvents, 4> _events;
};

}  // namespace Hometide
