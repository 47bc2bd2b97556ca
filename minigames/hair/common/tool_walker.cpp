/*
 * Builds a circular arc of Bézier knots round the head and carries a tool along it. Progress is
 * `normalizedT`, which runs from 0 to 1, or from 1 down to 0 for a walker that starts from the
 * opposite side. Facing and camera placement both come from the spline's tangent at that value.
 */
#include "minigames/hair/common/tool_walker.h"

#include "engine/input/input.h"
#include "hair/strands/strand.h"

namespace Hometide::Hair {
namespace {

constexpr float kPathRadius = 0.3f;
constexpr int kArcs = 12;

}  // namespace

BezierPath ArcRoundHead(float fromAngle, float toAngle, float radius, float y, const Rise& rise) {
  // Negative when the angles fall: 300 to 60 gives -20 degrees an arc. `handle` then turns
  // negative too, so `onward` still points the way the path runs.
  const float step = (toAngle - fromAngle) / kArcs;
  // Handles of this length make a cubic all but a circle, so the camera that follows it never wobbles.
  const float handle = radius * 4 / 3 * std::tan(step * kDegToRad / 4);
  const auto height = [&](float angle) { return y + (rise ? rise(angle) : 0); };
  std::vector<BezierPath::Knot> knots;
  for (int i = 0; i <= kArcs; ++i) {
    const float angle = fromAngle + step * i;
    // The slope per degree, measured across one degree, times a third of the arc: the climb a
    // cubic's handle needs to leave the knot at that slope.
    const float climb = (height(angle + 0.5f) - height(angle - 0.5f)) * step / 3;
    const Vec3 onward = Tressora::ScalpDirection(angle + 90) * handle + kUp * climb;
    knots.push_back({WithY(Tressora::ScalpDirection(angle) * radius, height(angle)), -onward, onward});
  }
  return {knots, false};
}

ToolWalker& ToolWalker::AddToScene(std::string name, float height, float lift, bool startFromOppositeSide,
                                   const Rise& rise, Vec2 arc) {
  auto& walker = NewObject(std::move(name)).Add<ToolWalker>();
  walker.spline =
      NewObject("Path", {0, height, 0}).Add<Spline>(ArcRoundHead(arc.x, arc.y, kPathRadius, lift, rise));
  walker._opposite = startFromOppositeSide;
  walker.normalizedT = startFromOppositeSide ? 1 : 0;
  walker.lookAhead = false;
  walker.Advance(0);
  walker.FaceHead();
  return walker;
}

bool ToolWalker::HasArrived(EndZone zone) const {
  // With `opposite` at 0.1, lifting the finger at 0.08 finishes, while holding on runs to 0.
  if (_opposite) return normalizedT <= 0 || (normalizedT <= zone.opposite && Input::Released());
  return normalizedT >= 1 || (normalizedT >= zone.forward && Input::Released());
}

void ToolWalker::Skip(float share) {
  normalizedT = Clamp01(normalizedT + share * Direction());
  Advance(0);
  FaceHead();
}

Vec3 ToolWalker::Inward() const { return Normalized(Cross(kUp, spline->Tangent(normalizedT))); }

void ToolWalker::LeadCamera(Object& camera, float distance) const {
  camera.SetPose(object().Position() - Inward() * distance, LookRotation(Inward()));
}

void ToolWalker::LeadCamera(Object& camera, Vec3 offset) const {
  // Direction turns the tangent to the way of travel, so a positive x is behind the tool on either
  // kind of walk.
  const Vec3 back = -spline->Tangent(normalizedT) * Direction();
  camera.SetPosition(object().Position() + back * offset.x + kUp * offset.y - Inward() * offset.z)
      .LookAt(object().Position());
}

}  // namespace Hometide::Hair
