#pragma once

#include "minigames/household/make_it_perfect/object_dedicater.h"
#include "minigames/kit/scene_level_manager.h"

namespace Hometide::MakeItPerfect {

/// Completes the level when the last crooked thing has been tapped.
class ObjectListener : public Component {
public:
  std::vector<Handle<ObjectDedicater>> perfectObjects;  ///< Those that are still crooked.
  Slot<> onPerfect;

protected:
  void OnFirstFrame() override;

private:
  void ObjectListen(ObjectDedicater& straightened);
};

using LevelManager = MiniGame::SceneLevelManager<ObjectListener>;

}  // namespace Hometide::MakeItPerfect
