#pragma once

#include <vector>

#include "engine/scene/resources.h"

namespace Hometide::MiniGame {

/// A level record whose list is a data asset of the name `Level::kListName`.
template <class Level>
concept ListedLevel = requires { Level::kListName; };

/// A game's list of levels. Where that is a data asset, it is loaded by its name: a load hook or a test may
/// put one among the run's resources. Without one, and for the games whose levels are their scene's, the
/// game's own table stands in.
template <class Level>
const std::vector<Level>& LevelList(const std::vector<Level>& builtIn) {
  if constexpr (ListedLevel<Level>) {
    const std::vector<Level>* asset = Resources<std::vector<Level>>::Load(Level::kListName);
    if (asset && !asset->empty()) return *asset;
  }
  return builtIn;
}

}  // namespace Hometide::MiniGame
