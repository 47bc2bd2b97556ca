#pragma once

#include "hair/strands/hair_simulation.h"
#include "minigames/hair/combing/comb_driver.h"

namespace Hometide::HairCombingGame {

/// Scrambles the rest shape of simulated strands, and gives it back to those that the comb has reached.
class HairCombing : public CombDriver {
public:
  static constexpr float kCombRange = 12;  ///< Degrees that a stroke reaches ahead of the comb.

  float hairShuffleAmount = 0;
  /// Share of the way back for each second of a stroke's frame: one stroke does it, at any frame rate.
  float combSpeed = 240;

  Handle<Tressora::HairSimulation> simulation;

protected:
  Routine ShowHair() override;
  void Stroke() override;

private:
  std::vector<Tressora::StrandDTO> _strands;
  std::vector<Vec3> _segmentInitialPositions;
  float _prevCombAngle = 0;  // How far the last stroke reached.
};

}  // namespace Hometide::HairCombingGame
