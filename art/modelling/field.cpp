/*
 * Answers distance, normal, ray and colour queries about a tree of shapes. The constructor
 * multiplies the nested transforms out, so that each node has bounds and a blend in the root's
 * space and each leaf a matrix back to its primitive. Evaluate walks the tree and applies the
 * children in order to a running distance and colour, and the other queries sample that walk. Soft
 * paint stays outside the tree, in a list that Tint lays over a base colour.
 */
#include "art/modelling/field.h"

#include <algorithm>

#include "art/modelling/primitive.h"

namespace Hometide::Art {
namespace {

using Operation = Shape::Operation;

constexpr float kFar = 1e6f;
constexpr int kTraceSteps = 96;

// Lowers the plain minimum where a and b differ by less than blend, at most by blend / 4 when they
// are equal. A blend of zero never reaches the division.
float SmoothMin(float a, float b, float blend) {
  const float overlap = std::max(blend - std::abs(a - b), 0.0f);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

}  // namespace

Field::Field(const Shape& shape) { _root = Compile(shape, Mat4(1)); }

Field::Node Field::Compile(const Shape& shape, const Mat4& parent) {
  const Mat4 matrix = parent * shape.Matrix();
  const Vec2 scales = ScaleRange(matrix);
  Node node;
  if (shape.Lone()) {
    node.primitive = shape.Lone();
    node.bounds = node.primitive->Bounds().Transformed(matrix);
    node.toLocal = glm::inverse(matrix);
    node.scale = scales.x;
    node.stretched = scales.y > scales.x * 1.02f;
  }
  float swelling = 0;
  for (const Shape::Step& step : shape.Steps()) {
    Node child = Compile(step.shape, matrix);
    child.operation = step.operation;
    child.blend = step.blend * (scales.x + scales.y) / 2;
    if (step.operation == Operation::Add) {
      node.bounds.Include(child.bounds);
      // A blended union bulges beyond its parts, so the bounds must grow or queries would skip the
      // bulge.
      swelling = std::max(swelling, child.blend / 2);
    } else if (step.operation == Operation::Intersect) {
      node.bounds = node.bounds.Overlap(child.bounds);
    }
    // Soft paint from every depth lands in one flat list, so it tints the whole field and not just
    // the shape it was added to.
    const bool soft = step.operation == Operation::Paint && step.blend > 0;
    (soft ? _softPaint : node.children).push_back(std::move(child));
  }
  node.bounds = node.bounds.Grown(swelling);
  return node;
}

float Field::LeafDistance(const Node& node, Vec3 local) {
  const float distance = node.primitive->Distance(local);
  if (!node.stretched) return distance * node.scale;
  // Stretching bends distances. Dividing by the slope puts them right near the surface.
  const float step = node.primitive->Feature() * 0.02f;
  Vec3 slope;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 probe = local;
    probe[axis] += step;
    slope[axis] = node.primitive->Distance(probe) - distance;
  }
  // Multiplying from the left applies the transposed inverse, which carries the slope into the
  // root's space. Where a shape is stretched to twice its length, the slope halves and the
  // distance doubles. The probe step cancels out of the ratio.
  const float steepness = glm::length(slope * glm::mat3(node.toLocal));
  return steepness > 0 ? distance * glm::length(slope) / steepness : distance * node.scale;
}

float Field::Evaluate(const Node& node, Vec3 point, Color* color) {
  if (node.primitive) {
    const Vec3 local = node.toLocal * Vec4(point, 1);
    if (color) *color = node.primitive->ColorAt(local);
    return LeafDistance(node, local);
  }
  float distance = kFar;
  for (const Node& child : node.children) {
    const float gap = child.bounds.Distance(point);
    Color childColor;
    const auto measure = [&] { return Evaluate(child, point, color ? &childColor : nullptr); };
    bool shows = false;
    // A child is skipped when its box is too far away to matter: at distance 2 and blend 0.5, a
    // box 3 away changes nothing.
    if (child.operation == Operation::Add && gap <= std::max(distance + child.blend, 0.0f)) {
      const float other = measure();
      shows = other < distance;
      distance = SmoothMin(distance, other, child.blend);
    } else if (child.operation == Operation::Cut && gap <= std::max(child.blend - distance, 0.0f)) {
      const float other = measure();
      shows = -other > distance;
      // A cut is the maximum of the distance and the negated cutter, written as a negated minimum.
      // Where the cutter's surface wins, its colour shows on the cut face.
      distance = -SmoothMin(-distance, other, child.blend);
    } else if (child.operation == Operation::Intersect) {
      // Measured at any gap, since a far intersecting shape must still push the distance up. The
      // colour stays as it was.
      distance = -SmoothMin(-distance, -measure(), child.blend);
    } else if (child.operation == Operation::Paint && color && gap == 0) {
      shows = measure() < 0;
    }
    if (color && shows) *color = childColor;
  }
  return distance;
}

float Field::Distance(Vec3 point) const { return Evaluate(_root, point, nullptr); }

Vec3 Field::Gradient(Vec3 point, float reach) const {
  Vec3 sum(0);
  for (Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    sum += corner * Distance(point + corner * reach);
  }
  // The four corner directions sum to 4 along each axis, hence the divisor. The result is not
  // normalised, because Snap needs its length.
  return sum / (4 * reach);
}

Vec3 Field::Normal(Vec3 point, float reach) const {
  // Central differences: the cheaper tetrahedron is lopsided at creases, which shows as ripples.
  Vec3 gradient;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 step(0);
    step[axis] = reach;
    gradient[axis] = Distance(point + step) - Distance(point - step);
  }
  return glm::length(gradient) > 1e-12f ? glm::normalize(gradient) : Vec3(0, 1, 0);
}

Vec3 Field::Snap(Vec3 point, float reach) const {
  const Vec3 gradient = Gradient(point, reach * 0.25f);
  // One Newton step: a slope of 0.8 at distance 0.4 moves the point by 0.5. The floor tames flat
  // spots, and the next line limits the move to reach.
  const Vec3 move = gradient * Distance(point) / std::max(glm::dot(gradient, gradient), 0.25f);
  return point - move * std::min(1.0f, reach / (glm::length(move) + 1e-12f));
}

std::optional<Vec3> Field::Trace(Vec3 origin, Vec3 direction) const {
  const float size = Bounds().Diagonal();
  const float limit = Bounds().Distance(origin) + size * 2;
  float travelled = 0;
  for (int step = 0; step < kTraceSteps && travelled < limit; ++step) {
    const Vec3 point = origin + direction * travelled;
    const float distance = Distance(point);
    if (std::abs(distance) < size * 1e-4f) return point;
    // Steps fall short of the full distance because it is an estimate. If one still lands inside,
    // the negative distance moves the point back.
    travelled += distance * 0.8f;
  }
  return std::nullopt;
}

Color Field::BaseColor(Vec3 point) const {
  Color color;
  Evaluate(_root, point, &color);
  return color;
}

Color Field::Tint(Vec3 point, Color base) const {
  for (const Node& paint : _softPaint) {
    if (paint.bounds.Distance(point) > paint.blend) continue;
    Color color;
    const float distance = Evaluate(paint, point, &color);
    // Cover is full at blend inside the paint, half on its border and zero at blend outside, times
    // the paint's alpha. The base keeps its own alpha.
    const float cover = color.a * (1 - glm::smoothstep(-paint.blend, paint.blend, distance));
    color.a = base.a;
    base = Lerp(base, color, cover);
  }
  return base;
}

}  // namespace Hometide::Art
