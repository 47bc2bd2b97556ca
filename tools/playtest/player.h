#pragma once

#include <functional>
#include <string>

#include "engine/scene/find.h"
#include "tools/playtest/hand.h"

namespace Hometide::Playtest {

/// Plays a level from shortly after its scene appears; it is stopped when a result shows. It may look at
/// the scene, but changes nothing in it and leaves `Random` alone, so that its touches replay without it.
using Script = std::function<Routine(Hand&)>;

/// A game's scripted player. Defining one, in the game's `player.cpp`, makes it known:
///
///     const Player kPlayer("Dishwasher", Win);
struct Player {
  /// `game` is a name that `playtest list` prints. A game that cannot be lost has no `lose`.
  Player(const std::string& game, Script win, Script lose = nullptr);

  /// Null for a game that has none.
  static const Player* For(const std::string& game);

  Script win;
  Script lose;
};

/// Taps, drags, swipes and pinches anywhere, for ever.
Routine PlayAtRandom(Hand& hand, uint64_t seed);

}  // namespace Hometide::Playtest
