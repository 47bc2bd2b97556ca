#pragma once

namespace Hometide::Wexa {

/// Shows an interstitial behind a loading screen, if that is switched on and the player was away long enough.
void TryShowAOAdsAfterBecomingActive();

/// Swaps the banner for the loading screen, and back.
void OnAppOpenShowing();
void OnAppOpenClosing();

}  // namespace Hometide::Wexa
