#pragma once

#include "hair/strands/hair_simulation.h"
#include "minigames/hair/painting/levels.h"

namespace Hometide::HairPaintingGame {

/// Colours a simulation's strands, and keeps the score of full painting, on the GPU.
class StrandPainter {
public:
  /// Colour 0 is wanted above the separator, colour 1 below it, and so on down past each further line.
  struct Target {
    static constexpr int kMostLines = 3;

    Vec2 visibleHairRange{0, 360};       ///< Scalp angles; other strands are put out of sight.
    float separatorY = 0;                ///< The highest line, at her middle.
    float separatorRelaxation = 0;       ///< What is this near a line is not scored.
    std::vector<float> lowerSeparators;  ///< Further lines below it, from the top down.
    BandLine line;                       ///< The shape of all the lines.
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
  /// Moves the hair a share of the way to the target's finished style: a colour for each band, from the top.
  void Finish(const std::vector<Color>& colors, float share);

private:
  Handle<Tressora::HairSimulation> _simulation;
  ComputeShader _kernels{"hair_painting"};
  ComputeBufferRef _segmentColors = ComputeBuffer::Create(1, sizeof(int32_t));
  int _totalSegments = 0;
};

}  // namespace Hometide::HairPaintingGame
