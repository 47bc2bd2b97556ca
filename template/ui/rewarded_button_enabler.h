#pragma once

#include "engine/canvas/button.h"
#include "kit/ads/wexa_ads.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {

/// Keeps the button on its object usable only while a rewarded advertisement is ready.
class RewardedButtonEnabler : public Component {
public:
  bool forceAllways = false;  ///< Even once the level is decided.

protected:
  void OnFrame() override {
    object().Require<Button>().interactable = WexaAds::Instance().IsRewardedLoaded(false) &&
                                              (forceAllways || Tessary::UI().topSkipLevelButtonStateOverride);
  }
};

}  // namespace Hometide
