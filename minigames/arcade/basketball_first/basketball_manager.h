#pragma once

#include "minigames/arcade/basketball_first/launchers.h"
#include "minigames/kit/shot_icons.h"
#include "minigames/kit/trigger_listener.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Basketball {

/// Counts the father's throws and baskets. The match ends, always well, when the last of either has landed.
class BasketballManager : public SingletonBehaviour<BasketballManager> {
public:
  static constexpr int kMaxShots = 5;
  static constexpr int kWinningScore = 3;

  Handle<BallLauncher> launcher;
  Handle<GirlBallLauncher> girlLauncher;
  Handle<MiniGame::TriggerListener> hoopTrigger;
  MiniGame::ShotIcons icons;
  Slot<> onScored;
  Slot<> onCompleted;

  int shotsTaken = 0;
  int playerScore = 0;

  bool IsGameOver() const { return shotsTaken >= kMaxShots || playerScore >= kWinningScore; }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void OnThrown();
  void OnHoopEntered(Collider& other);
  void OnLanded();

  float _oldBounceThreshold = 0;
  Vec3 _oldClothGravity{0};
};

}  // namespace Hometide::Basketball
