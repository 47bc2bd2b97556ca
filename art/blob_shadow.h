#pragma once

#include "engine/scene/object.h"

namespace Hometide::Art {

/// A soft spot on level ground that stays under its object, and fades and widens as the object rises.
/// For a prop that never moves, `Model::Grounded` is cheaper.
class BlobShadow : public Component {
public:
  float radius;   ///< world units
  float groundY;  ///< the ground's height in the world

  BlobShadow(float radius, float groundY) : radius(radius), groundY(groundY) {}

  const Handle<Object>& Spot() const { return _spot; }

protected:
  void OnCreate() override;
  void OnEnable() override;

  void OnLateFrame() override { Follow(); }

  void OnDisable() override;
  void OnDestroy() override;

private:
  void Follow();

  Handle<Object> _spot;
};

}  // namespace Hometide::Art
