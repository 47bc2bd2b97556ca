#pragma once

#include <string>

#include "kit/foundation/auto_singleton.h"
#include "kit/wexa.h"
#include "platform/mediation.h"

namespace Hometide::Wexa {

/// The object named "Wexa": it starts the kit, samples the network and the frame rate, and follows the app
/// into the background and back.
class MainObject : public AutoSingletonComponent<MainObject> {
public:
  void Init() { StartRoutine(ConnectAndFetch()); }

  Slot<> OnSDKInitComplete;

protected:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

private:
  static Routine ConnectAndFetch();
  void GameConfigFetched();
};

/// Throws for a value that is not one of the enumeration's.
std::string GetAdUnitId(AdUnitType type);

/// Yields the all-zero id when the device has none.
Task<std::string> RequestAdvertisingIdentifier();

void InitAppsFlyer();
/// Empty when the attribution service cannot tell.
std::string GetAppsFlyerID();

}  // namespace Hometide::Wexa
