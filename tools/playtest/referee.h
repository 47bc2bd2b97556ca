#pragma once

#include <string>

#include "tools/playtest/hand.h"
#include "tools/playtest/options.h"

namespace Hometide::Playtest {

enum class Result { None, Win, Lose };

/// Watches a running game: sets a player to each level as it appears, and stops it at the result.
class Referee : public Tracked {
public:
  static constexpr float kFirstLook = 0.6f;  ///< Seconds that a player takes before the first touch.

  /// Call it once the application has started. With no `game`, the level order says whose player plays.
  Referee(Hand& hand, PlayerKind player, uint64_t seed, std::string game = "");

  int LevelsSeen() const { return _levelsSeen; }

  bool InLevel() const { return _levelsSeen > 0; }

  /// Of the current level.
  Result Outcome() const { return _outcome; }

  /// Since the current level appeared.
  float Seconds() const;

private:
  void OnSceneChanged();
  void OnResult(Result result);
  Routine Play();

  Hand& _hand;
  PlayerKind _player;
  uint64_t _seed;
  std::string _game;
  RoutineId _playing;
  int _levelsSeen = 0;
  Result _outcome = Result::None;
  float _startedAt = 0;
};

/// Starts the game as a player who has given consent before, and has the splash followed by this level.
void StartAtLevel(const std::string& game, int level);

}  // namespace Hometide::Playtest
