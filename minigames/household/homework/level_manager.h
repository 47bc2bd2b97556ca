#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Homework {

/// Puts the level's worksheets on the desk, one after the other.
class LevelManager : public MiniGame::FirstInstance<LevelManager> {
public:
  explicit LevelManager(std::vector<ObjectTemplate> stages) : _stages(std::move(stages)) {}

  int StageNo() const { return _stageNo; }

  /// The worksheet on show; empty between two stages.
  const Handle<Object>& CurrentStage() const { return _currentStage; }

  void OnStageCompleted();
  /// Takes the solved worksheet away, with applause.
  void PlayStageTransitionAnimation();

protected:
  void OnFirstFrame() override { CreateStage(); }

private:
  void CreateStage() { _currentStage = Instantiate(_stages.at(_stageNo)); }

  Routine CreateStageRoutine();

  std::vector<ObjectTemplate> _stages;
  int _stageNo = 0;
  Handle<Object> _currentStage;
};

}  // namespace Hometide::Homework
