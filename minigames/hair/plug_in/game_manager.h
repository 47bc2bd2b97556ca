#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/label.h"
#include "minigames/hair/plug_in/level_data.h"
#include "minigames/hair/plug_in/mommy_hands_ik.h"
#include "minigames/hair/plug_in/socket.h"
#include "template/singleton_behaviour.h"

namespace Hometide::PlugIn {

/// Runs a level: it twists the cables behind a black screen, and the player moves the plugs from slot to
/// slot until none is twisted or crossed. Then the devices come on. It cannot be lost.
class GameManager : public SingletonBehaviour<GameManager> {
public:
  enum class State { ShufflingCables, Playing, PendingPointerReleaseForVictory, LevelCompleted };

  struct CameraPose {
    Handle<Object> pose;
    float fieldOfView = 60;
  };

  bool showHands = true;
  float swipeInputHoldTime = 0.5f;       ///< Seconds after which a press is a drag.
  float cablesShuffleSpeed = 2500;       ///< Degrees a second.
  int cablesShuffleAmount2Cables = 100;  ///< Fixed steps that the whirl lasts.
  int cablesShuffleAmount3Cables = 70;
  int cablesShuffleAmount4Cables = 45;
  int targetScoreMinimumHitCount = 4;           ///< Measurements that must score 0, in a row or not.
  float knotMaxDistance = 0.05f;                ///< Squared units.
  float cableSocketCalculationMaxDistance = 1;  ///< Its square is how far a plug looks for a slot.
  float handlesXRange = 1;                      ///< Units to either side; more with six slots.
  float handlesUnpluggedYOffset = 0.1f;

  std::vector<Handle<CableHandle>> handles;  ///< In the order of their cables' fixed ends, from the left.
  std::optional<LevelData> cablePositions;   ///< Without it the plugs are whirled.
  Handle<Socket> socket;
  std::vector<Handle<Object>> poweredEffects;  ///< For each device, what shows that it is on.
  Handle<MommyHandsIK> mommyHands;
  Handle<Object> wireRestZone;  ///< These two count only by their z.
  Handle<Object> wireMovementZone;
  CameraPose cameraLookAtTable;
  CameraPose cameraGamePlay;
  CameraPose cameraOpening;  ///< Where the scene opens, while the goal shows; the table's pose if unset.
  Handle<Label> scoreText;
  Slot<> onPowered;
  Slot<CableHandle&> onPicked;  ///< A plug was taken up, by a tap or a drag.

  State GameState() const { return _state; }

  /// The tangle at the last measurement.
  int Score() const { return _score; }

  /// The held plug follows the pointer, and drops when the finger lifts.
  bool IsSwiping() const { return _swipeInput; }

  bool TakesInput() const { return _takesInput; }

  /// The slot nearest to `x` that no other plug has, or null if none is within reach.
  Object* FindSocketForHandle(const CableHandle& handle, float x) const;
  CableHandle* GetHeldCable() const;
  int CalculateScore() const;
  bool AnyCablesIntersect() const;
  bool IsWinScenario() const;
  /// Loads the scene afresh.
  static void Restart();

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnDisable() override {
    RestoreFixedStep();
    RestoreTimeScale();
  }

private:
  Routine Run();
  Routine Tangle();
  Routine Shuffle();
  Routine Whirl();
  void RestoreFixedStep();
  void HurryTimeScale();
  void RestoreTimeScale();
  Routine KeepScore();
  Routine Celebrate();
  Routine ShowGoalAgain();
  void MoveCamera(const CameraPose& to);
  void HandleInput();
  void HandlePress();
  CableHandle* OwnerOf(const Object& slot) const;

  State _state = State::ShufflingCables;
  int _score = 0;
  int _targetScoreCurrHitCount = 0;
  std::optional<float> _savedFixedStep;  ///< Set during a whirl.
  std::optional<float> _savedTimeScale;  ///< Set while a whirl runs behind the black.
  bool _takesInput = false;
  bool _swipeInput = true;
  float _pointerDownTime = kInfinity;
  Vec2 _pointerPressPos{0};
};

}  // namespace Hometide::PlugIn
