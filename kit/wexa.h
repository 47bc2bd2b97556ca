#pragma once

#include <string>
#include <string_view>

#include "engine/core/slot.h"

/// The publisher's kit: remote configuration, ads and analytics. A game needs this header, `WexaAds` and
/// `WexaAnalytics`.
namespace Hometide::Wexa {

namespace AutoInitialize {

/// The load hook that creates the kit's objects, before the first scene.
void OnLoadBeforeScene();

/// The kit's screens live above it. The app adds their templates to `Resources<ObjectTemplate>` under these
/// names before the hook runs; one that is missing is left out.
inline constexpr const char* kRateUsTemplate = "RateUS";
inline constexpr const char* kConsentTemplate = "GDPRCanvas";

}  // namespace AutoInitialize

/// Returns at once. When the device is online the configuration is fetched, and then the ads start.
void Init();
/// Raised when the configuration is fetched and the ads have been asked to start.
Slot<>& OnSDKInitComplete();

/// Switches interstitials and the banner off for good.
void SetVIPUser();
bool IsVIPUser();

/// For a game that shows the tracking opt-in after levels.
void OnLevelWin(int level);
void OnLevelLose(int level);

void ToggleDebugPanelTrigger(bool enabled);

/// Takes a message from the platform side, such as "OnLineItemFilled". One that is unknown or malformed is
/// logged and dropped.
void ReceivePlatformMessage(std::string_view method, const std::string& argument = "");

}  // namespace Hometide::Wexa
