#pragma once

#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

/// Starts the social network's app events, and reports each activation of the app.
class FacebookInitializer : public AutoSingletonComponent<FacebookInitializer> {
public:
  void Init();

protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

private:
  void StartSdk();
  void InitCallback();

  bool _didInit = false;
};

}  // namespace Hometide::Wexa
