#pragma once

#include "kit/config/wexa_game_config.h"
#include "screens/optin/optin_plan.h"

namespace Hometide {

/// Holds the opt-in set as it was at the first ask, and tells the game when a pop-up comes and goes.
struct IDFAOptin : Wexa::AutoSingleton<IDFAOptin> {
  std::shared_ptr<const OptinSet> Data = Wexa::WexaGameConfig::Instance().CachedOptinConfig;

  Slot<> OnIDFAOptinPopupShown;
  Slot<> OnIDFAOptinPopupClosed;
};

}  // namespace Hometide
