#pragma once

#include <vector>

#include "engine/canvas/label.h"
#include "minigames/hair/braiding/girl.h"
#include "minigames/hair/braiding/hair_handle.h"
#include "minigames/hair/braiding/mommy_hands_ik.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Braiding {

/// Runs a level: the player crosses the strands until they count as a braid, ties a bow on each, and the
/// girl admires the result. It cannot be lost.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  enum class State { Playing, PendingPointerReleaseForVictory, PlacingBowties, LevelCompleted };

  bool placeBowtiesWithMommysHand = true;
  int targetScore2Hairs = 8;
  int targetScore3Hairs = 12;
  int targetScoreMinimumHitCount = 4;  ///< Measurements that must meet the target, in a row or not.
  float handlesFinalDistance = 0.75f;  ///< Units between the ends while the bowties are placed.
  float stretchMultiplier = 0.5f;      ///< How far the ends rise for each unit of stretch.
  float handlesInitialDistance = 1;    ///< The span of two ends; three span half as much again.
  float handlesXMovementRange = 1.1f;  ///< Units to either side, while nothing is stretched.
  float knotMaxDistance = 0.05f;       ///< Squared units.
  float handlesCooldownTime = 0;       ///< No strand can be picked before this game time.

  Handle<Girl> girl;
  Handle<MommyHandsIK> mommyHands;
  Handle<Object> hairRestZone;  ///< These two count only by their z.
  Handle<Object> hairMovementZone;
  Handle<Object> mirror;
  Handle<Object> mirrorHoldPosition;
  Handle<Object> cameraReferencePosition;
  Handle<Object> mommyHandsBowtiePosition;  ///< Where her hands come from with a bowtie,
  Handle<Object> mommyHandsMirrorPosition;  ///< and with the mirror.
  Handle<Object> headLookAtPosition;
  Handle<Object> referenceImage;
  Handle<Label> scoreText;

  void AddHandle(HairHandle& handle) { _handles.push_back(&handle); }

  const std::vector<Handle<HairHandle>>& Handles() const { return _handles; }

  State GameState() const { return _state; }

  int Score() const { return _score; }

  int CalculateScore() const;
  bool IsAnyHandleHeld() const;

protected:
  void OnFirstFrame() override { StartRoutine(SetUp()); }

private:
  Routine SetUp();
  void LayOutHandles();
  Routine PulseHairTies();
  Routine KeepHandleHeight();
  Routine KeepScore();
  Routine Fidget();

  Routine Play();
  void PickStrand();
  Routine PlaceBowties();
  Routine Finale();

  std::vector<Handle<HairHandle>> _handles;
  State _state = State::Playing;
  int _score = 0;
  int _targetScoreCurrHitCount = 0;
  float _maxHairStretch = 0;
};

}  // namespace Hometide::Braiding
