#pragma once

#include <optional>
#include <string>

#include "engine/scene/find.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/referee.h"

namespace Hometide {

using Playtest::OnScreen;
using Playtest::Result;
using Playtest::ScreenShare;

/// The whole game, started as a player starts it.
class GameTest : public EngineTest {
protected:
  /// Runs through the splash into a level, and on until the fade has ended.
  void StartLevel(const std::string& game, int level = 0);
  /// What the local remote-config source serves, as the members of a JSON object. Call it before the start.
  void ServeRemoteConfig(const std::string& members);

  /// Of the current level.
  Result Outcome() const { return _referee->Outcome(); }

  /// How many levels have appeared, reloads included.
  int LevelsSeen() const { return _referee->LevelsSeen(); }

  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  /// Taps the active object of that name.
  void TapObject(const std::string& name);

private:
  Playtest::Hand _idleHand;
  std::optional<Playtest::Referee> _referee;
};

}  // namespace Hometide
