#pragma once

#include "minigames/household/battery/object_handler.h"
#include "minigames/kit/scene_level_manager.h"

namespace Hometide::Battery {

struct ObjectState {
  Handle<ObjectHandler> PerfectObject;
  bool State = false;  ///< The part is as it must be at the end.
};

/// Completes the level when every part is as it must be.
class ObjectListener : public Component {
public:
  std::vector<ObjectState> perfectObjects;
  Slot<> onRepaired;
  Slot<ObjectHandler&> onPartMoved;  ///< At each tap that sets a part moving.

protected:
  void OnFirstFrame() override;

private:
  void ObjectListen(ObjectHandler& part);
};

using LevelManager = MiniGame::SceneLevelManager<ObjectListener>;

}  // namespace Hometide::Battery
