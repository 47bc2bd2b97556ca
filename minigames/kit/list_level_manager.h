#pragma once

#include <functional>
#include <vector>

#include "minigames/kit/level_flow.h"
#include "minigames/kit/level_list.h"
#include "minigames/kit/singleton.h"

namespace Hometide::MiniGame {

/// The level manager of a game whose levels are a list of records: it picks the active one of the list
/// asset (`LevelList`) and has it created on the first frame. Build it before the game's event hub, which
/// looks for the level's components.
template <class Level>
class ListLevelManager : public FirstInstance<ListLevelManager<Level>> {
public:
  using LevelCreator = std::function<void(const Level&)>;

  /// `builtIn` stands in for a missing list asset.
  ListLevelManager(const std::vector<Level>& builtIn, LevelCreator createLevel)
      : level(ChooseLevel(LevelList(builtIn))), _createLevel(std::move(createLevel)) {}

  const Level level;

  void OnLevelCompleted() { ShowLevelCompleted(); }

  void OnLevelFailed() { ShowLevelFailed(); }

protected:
  void OnFirstFrame() override { _createLevel(level); }

private:
  LevelCreator _createLevel;
};

}  // namespace Hometide::MiniGame
