#pragma once

#include "engine/canvas/label.h"
#include "template/sample/character.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Demo {

/// The sample game, which shows how a game drives the template's modules: push the others off the platform.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  ObjectTemplate playerTemplate;
  ObjectTemplate aiTemplate;
  std::vector<Vec3> spawnPoints;
  Handle<Label> levelIDText;

  bool IsPlaying() const { return _state == State::Playing; }

  void OnCharacterDied(const Character& character);

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnLevelClosed() override;

private:
  enum class State { MainMenu, Playing, GameOver };

  void SpawnCharacters();
  Object& Spawn(const ObjectTemplate& character);
  void BindMenus();
  void StartLevel();
  void LevelCompleted(int score);
  void LevelFailed();
  Routine RewardRoutine(int score);

  State _state = State::MainMenu;
  Handle<Player> _player;
  std::vector<Handle<AI>> _ais;
};

}  // namespace Hometide::Demo
