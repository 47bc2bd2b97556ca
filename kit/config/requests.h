#pragma once

#include "kit/config/game_config_grpc_client.h"
#include "kit/config/wexa_game_config.h"

// What the kit tells the game-config services about the app, the device and the player.
namespace Hometide::Wexa {

ConfigApi::GetConfigRequest MakeConfigRequest();
PostInitApi::PostInitRequest MakePostInitRequest();
PostInitApi::GetConversionValueRequest MakeConversionValueRequest(const ConversionTotals& totals);
GdprApi::GiveConsentRequest MakeConsentRequest(bool adsConsent);

}  // namespace Hometide::Wexa
