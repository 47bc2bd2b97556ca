#pragma once

/// The publisher's kit: remote configuration, ads and analytics. A game needs this header, `WexaAds` and
/// `WexaAnalytics`.
namespace Hometide::Wexa {

namespace AutoInitialize {

/// The load hook that creates the kit's objects, before the first scene.
void OnLoadBeforeScene();

}  // namespace AutoInitialize

/// Returns at once. When the device is online the configuration is fetched, and then the ads start.
void Init();

/// Switches interstitials and the banner off for good.
void SetVIPUser();
bool IsVIPUser();

}  // namespace Hometide::Wexa
