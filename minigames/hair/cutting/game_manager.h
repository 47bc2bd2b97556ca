#pragma once

#include <span>

#include "hair/strands/hair_simulation.h"
#include "minigames/hair/cutting/falling_hair.h"
#include "minigames/hair/cutting/scissors_driver.h"

namespace Hometide::HairCuttingGame {

/// Cuts simulated strands at the height of the blades. Some of what comes off falls away as ribbons.
class GameManager : public ScissorsDriver {
public:
  float scissorsRadius = 9;  ///< Degrees to either side of the blades.
  /// Half the width of a ribbon, at its top and below.
  float cutHairThicknessTop = 0.01f;
  float cutHairThicknessBottom = 0.008f;
  int cutHairInterval = 4;  ///< Cut strands for each ribbon.
  int cutHairInitialPoolSize = 100;

  Handle<Tressora::HairSimulation> simulation;
  Handle<FallingHair> fallingHair;
  MaterialRef cutHairMaterial;

protected:
  bool Snip() override;
  void OnFirstFrame() override;

private:
  Routine StartSequence();
  Object& NewPiece() const;
  void CreateCutHairAt(std::span<const Tressora::SegmentDTO> removed, Vec3 xAxis);

  std::vector<Tressora::StrandDTO> _strands;
};

}  // namespace Hometide::HairCuttingGame
