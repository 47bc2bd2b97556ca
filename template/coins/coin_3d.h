#pragma once

#include "engine/tween/curve.h"
#include "template/helpers/simple_pool.h"

namespace Hometide {

/// A coin that flies, as a child of the camera, to the HUD's counter and adds one to it.
class Coin3D : public Component {
public:
  /// The name of the object template that the pool makes its coins from.
  static constexpr const char* kTemplateName = "Coin3D";

  Handle<Object> scaleTarget;  ///< The part that spins and scales.

  /// The template's own coin.
  static void BuildTemplate(Object& object);

  static SimplePool<Coin3D>& Pool();

  /// The points are in the camera's space. A flight takes a number of frames, whatever their length.
  void Animate(Vec3 startPos, Vec3 destination, const Curve& scaleCurve, float scaleMultiplier,
               float timeMultiplier);

private:
  Routine Fly(Vec3 startPos, Vec3 destination, Curve scaleCurve, float scaleMultiplier, float timeMultiplier);
};

}  // namespace Hometide
