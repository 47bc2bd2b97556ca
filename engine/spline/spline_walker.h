#pragma once

#include "engine/spline/spline.h"

namespace Hometide {

/// Carries its object along a spline at constant speed. It places the object afresh every frame, moving or
/// not, so a late callback may add a rotation of its own without that building up.
class SplineWalker : public Component {
public:
  explicit SplineWalker(Handle<Spline> spline = nullptr) : spline(std::move(spline)) {}

  Handle<Spline> spline;
  float speed = 0;            ///< World units per second; negative goes back.
  float normalizedT = 0;      ///< Where it is: the spline's parameter, in 0..1.
  bool lookAhead = true;      ///< Turns the object's forward axis the way it last moved.
  bool movingForward = true;  ///< The way it last moved.

  /// Moves on and places the object, as every frame does. With 0 it only places it.
  void Advance(float seconds);

protected:
  void OnFrame() override;
};

}  // namespace Hometide
