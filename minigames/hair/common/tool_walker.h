#pragma once

#include <functional>

#include "engine/spline/spline_walker.h"

namespace Hometide::Hair {

/// How far a path round the head rises above its level, at a scalp angle. Empty keeps it level.
using Rise = std::function<float(float angle)>;

/// Part of a circle round the girl, from one scalp angle to another: level, or rising and falling.
BezierPath ArcRoundHead(float fromAngle, float toAngle, float radius, float y = 0, const Rise& rise = {});

/// Carries a tool from one side of her face round the back of her head to the other.
class ToolWalker : public SplineWalker {
public:
  static constexpr float kStartAngle = 300;  ///< Scalp angles of the ends of the path.
  static constexpr float kEndAngle = 60;

  /// How near the end of the path lifting the finger finishes the level, for either way of going.
  struct EndZone {
    float forward = 1;
    float opposite = 0;
  };

  /// A new object at the start of a new path, whose own object is at `height`. The walker is `lift` above
  /// that, so that a camera which follows it can be higher than the tool.
  /// `arc` holds the scalp angles of the two ends of the path.
  static ToolWalker& AddToScene(std::string name, float height, float lift, bool startFromOppositeSide,
                                const Rise& rise = {}, Vec2 arc = {kStartAngle, kEndAngle});

  bool IsOpposite() const { return _opposite; }

  /// The sign of a speed that leads to the end.
  float Direction() const { return _opposite ? -1 : 1; }

  /// At the end, or in the zone in the frame in which the finger lifts.
  bool HasArrived(EndZone zone) const;
  /// Jumps this share of the path toward the end.
  void Skip(float share);

  /// Level, square to the path and toward the head.
  Vec3 Inward() const;

  /// Turns the tool's forward axis inward, whichever way it last moved.
  void FaceHead() const { object().SetRotation(LookRotation(Inward())); }

  /// Puts a camera level with the walker, looking inward.
  void LeadCamera(Object& camera, float distance) const;
  /// Puts a camera at an offset, looking at the walker: x back along the path, y up and z outward.
  void LeadCamera(Object& camera, Vec3 offset) const;

private:
  bool _opposite = false;
};

}  // namespace Hometide::Hair
