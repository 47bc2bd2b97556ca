/*
 * Drives the game for tests through Playtest. StartLevel has to come before the questions about
 * the level, since it creates the referee that answers them.
 */
#include "tests/game_support/game_test.h"

namespace Hometide {

void GameTest::StartLevel(const std::string& game, int level) {
  Playtest::StartAtLevel(game, level);
  _referee.emplace(_idleHand, Playtest::PlayerKind::Idle, 0);
  // A failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_TRUE(RunUntil([this] { return _referee->InLevel(); }));
  RunSeconds(0.3f);
}

void GameTest::ServeRemoteConfig(const std::string& members) {
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "services.json", R"({"remote_config": {)" + members + "}}"));
  // The restart comes after the file is written, so that the game starts with it.
  Restart();
}

void GameTest::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void GameTest::TapObject(const std::string& name) {
  const Object* object = FindObject(name);
  ASSERT_TRUE(object) << name << " is not on the screen.";
  Tap(OnScreen(*object));
}

}  // namespace Hometide
