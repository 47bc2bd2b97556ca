#pragma once

#include "minigames/hair/cutting/falling_hair.h"
#include "minigames/hair/cutting/scissors_driver.h"

namespace Hometide::AndroidHairCutting {

/// Cuts hair that is already in pieces: a snip drops those next to the blades.
class GameManager : public HairCuttingGame::ScissorsDriver {
public:
  float scissorsRadius = 0.09f;  ///< Metres from the cut zone.

  std::vector<Handle<Object>> hairs;  ///< The pieces that are still on the head.
  Handle<HairCuttingGame::FallingHair> fallingHair;

protected:
  bool Snip() override;

  void OnFirstFrame() override { gameStarted = true; }
};

}  // namespace Hometide::AndroidHairCutting
