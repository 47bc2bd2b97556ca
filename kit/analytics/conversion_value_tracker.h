#pragma once

#include "kit/analytics/parameters.h"
#include "kit/config/wexa_game_config.h"
#include "platform/mediation.h"

namespace Hometide::Wexa {

/// Keeps the player's running totals across runs, and asks for a conversion value whenever they change. It
/// also reports, once each, the revenue thresholds that the player crosses on the first day.
class ConversionValueTracker : public AutoSingleton<ConversionValueTracker> {
public:
  /// Loads the totals. It comes before the first change.
  void Init();

  void OnLevel(LevelStatus status);

  void OnSessionChange() const { RequestConversionValue(); }

  // For a game that wants its revenue counted; the kit calls neither.
  void OnImpression(AdUnitType type, float revenue);
  void OnInAppPurchase(double revenue, const std::string& currency);

  const ConversionTotals& Totals() const { return _totals; }

private:
  void OnRevenueChanged() const;
  void TrySendCPAEvents() const;

  void RequestConversionValue() const { WexaGameConfig::Instance().GetAndSetConversionValue(_totals); }

  ConversionTotals _totals;
};

}  // namespace Hometide::Wexa
