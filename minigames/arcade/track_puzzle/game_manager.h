#pragma once

#include <functional>

#include "minigames/kit/pointer_relay.h"

namespace Hometide::TrackPuzzle {

/// Passes taps to the pieces, counts those that are still wrong, and runs the finale when none is left.
class GameManager : public MiniGame::FirstInstance<GameManager> {
public:
  static constexpr float kSecondsAfterConfetti = 2;

  std::string pieceTag;
  /// The train's or the car's run, up to the confetti.
  std::function<Routine()> run;
  bool canPlay = true;
  Slot<> onLevelCompleted;

protected:
  void OnFirstFrame() override;

private:
  void OnPointDown(const PointerEvent& event) const;
  void OnObjectPlaced();
  Routine Finale();

  int _itemCount = 0;
};

using InputManager = MiniGame::InputManager<GameManager>;

}  // namespace Hometide::TrackPuzzle
