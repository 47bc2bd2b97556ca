#include "kit/wexa.h"

#include "engine/core/settings.h"
#include "kit/ads/wexa_ads.h"

namespace Hometide::Wexa {

void AutoInitialize::OnLoadBeforeScene() {}

void Init() { WexaAds::Instance().AdsRequested(); }

void SetVIPUser() { Settings::SetInt("Morrow.VIPUser", 1); }

bool IsVIPUser() { return Settings::GetInt("Morrow.VIPUser") == 1; }

}  // namespace Hometide::Wexa
