#pragma once

#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"

namespace Hometide::HairPaintingGame {

/// A brush or a spray can. Its object faces the hair.
class PaintTool : public Component {
public:
  Handle<Object> paintingPoint;
  Handle<Object> paint;          ///< The part that shows the colour.
  Handle<ParticleSystem> spray;  ///< Empty on a brush.
  Handle<ClipPlayer> brushAnim;  ///< Empty on a spray can.

  bool IsSprayCan() const { return static_cast<bool>(spray); }

  void SetColor(Color color);
  /// Sprays, or strokes on from where it stopped.
  void Start();
  void Stop();
  /// For each step of painting under the finger: a light tap, but not too often.
  void Buzz();

private:
  float _lastBrushAnimTime = 0;
  float _nextHapticTime = 0;
};

}  // namespace Hometide::HairPaintingGame
