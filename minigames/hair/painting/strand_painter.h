#pragma once

#include "hair/strands/hair_simulation.h"

namespace Hometide::HairPaintingGame {

/// Colours a simulation's strands, and keeps the score of full painting, on the GPU.
class StrandPainter {
public:
  /// Colour 0 is wanted above the separator and colour 1 below.
  struct Target {
    Vec2 visibleHairRange{0, 360};  ///< Scalp angles; other strands are put out of sight.
    float separatorY = 0;
    float separatorRelaxation = 0;  ///< What is this near the separator is not scored.
  };

  struct Dab {
    Vec2 hairHeights;  ///< The lowest path of the tool, and the height from which it tints the scalp too.
    float toolY;
    Vec3 point;
    float radius;
    Color color;
    int colorIndex;
    bool useSprayCan;
  };

  /// Gives all the hair its first colour. The simulation has started.
  StrandPainter(Tressora::HairSimulation& simulation, Color hairColor);

  /// Changes from lower to full painting. Throws `std::invalid_argument` if there is nothing to score.
  void SetTarget(const Target& target);
  void Paint(const Dab& dab);
  /// Waits for the GPU, and returns the share of the scored hair that has the right colour.
  float ReadScore() const;
  /// Moves the hair a share of the way to the target's finished style.
  void Finish(Color top, Color bottom, float share);

private:
  Handle<Tressora::HairSimulation> _simulation;
  ComputeShader _kernels{"hair_painting"};
  ComputeBufferRef _segmentColors = ComputeBuffer::Create(1, sizeof(int32_t));
  int _totalSegments = 0;
};

}  // namespace Hometide::HairPaintingGame
