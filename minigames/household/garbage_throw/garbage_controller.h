#pragma once

#include <optional>

#include "engine/canvas/pointer_handler.h"
#include "engine/physics/rigid_body.h"
#include "minigames/household/garbage_throw/recycle_box.h"

namespace Hometide::GarbageSeparatev2 {

/// Shows the garbage piece by piece, and throws each where a swipe points.
class GarbageController : public Component {
public:
  static constexpr float kShortestSwipe = 50;  ///< Pixels.
  static constexpr float kSpinPerPixel = 15;
  static constexpr float kNextPieceDelay = 1.5f;  ///< Seconds after a throw.

  float Gravity = -20;
  float Height = 2;                                 ///< Of the arc's apex above its start.
  std::vector<Handle<RigidBody>> launchedGarbages;  ///< Inactive, and used from the end.
  std::vector<Handle<RecycleBox>> RecycleBoxs;      ///< The first that is aimed at gets the throw.
  Slot<Object&> onGarbageShown;

  /// Empty between a throw and the next piece.
  const Handle<RigidBody>& GarbageOnShow() const { return _launchedGarbage; }

protected:
  void OnCreate() override { PrepareGarbage(); }

  void OnEnable() override;
  void OnDisable() override;

private:
  void PrepareGarbage();
  void PointerDown(const PointerEvent& event);
  void PointerUp(const PointerEvent& event);
  Vec3 LandingPoint(Vec2 swipeDir, Vec2 prevPoint) const;

  Handle<RigidBody> _launchedGarbage;
  std::optional<Vec2> _prevPoint;  ///< Of the press, until its release.
};

}  // namespace Hometide::GarbageSeparatev2
