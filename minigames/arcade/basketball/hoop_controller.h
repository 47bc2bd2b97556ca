#pragma once

#include <vector>

#include "minigames/kit/trigger_listener.h"

namespace Hometide::Basketballv2 {

/// On the ring: counts baskets, and wobbles when a ball strikes.
class HoopController : public Component {
public:
  Handle<MiniGame::TriggerListener> scoreTrigger;
  std::vector<Handle<MiniGame::TriggerListener>> surfaceTriggers;
  Slot<> onScored;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void ScoreTriggerHandler(Collider& other);
  void TriggerEnter(Collider& other);

  bool _onAnimation = false;
};

}  // namespace Hometide::Basketballv2
