/*
 * Records solids as a matrix over either one primitive or a list of steps, without computing any
 * surface. Changes go through Append, which turns a primitive into a list when needed; transforms
 * merely copy the shape and multiply its matrix. Copies share their list until one is changed.
 * Bounds, finest feature and hash are worked out by recursing through the steps.
 */
#include "art/modelling/shape.h"

#include <algorithm>

#include "art/modelling/primitive.h"

namespace Hometide::Art {
namespace {

// Default blends, as shares of the thinner shape's finest feature.
constexpr float kAddBlend = 0.5f;
constexpr float kCutBlend = 0.25f;

Mat4 About(Vec3 pivot, const Mat4& change) { return Trs(pivot) * change * Trs(-pivot); }

}  // namespace

// Takes the lengths of the three axis columns: scaling by (1, 2, 0.5) gives {0.5, 2}.
Vec2 ScaleRange(const Mat4& matrix) {
  const auto [least, most] =
      std::minmax({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  return {least, most};
}

Shape::Shape(std::shared_ptr<const Primitive> primitive, Vec3 center)
    : _matrix(Trs(center)), _primitive(std::move(primitive)) {}

Shape& Shape::Add(const Shape& other, float blend) { return Append(Operation::Add, other, blend); }

Shape& Shape::Cut(const Shape& other, float blend) { return Append(Operation::Cut, other, blend); }

Shape& Shape::Intersect(const Shape& other, float blend) {
  return Append(Operation::Intersect, other, blend);
}

Shape& Shape::Paint(const Shape& region, float softness) {
  return Append(Operation::Paint, region, softness);
}

Shape& Shape::Append(Operation operation, const Shape& other, float blend) {
  // Adding nothing changes nothing, and an empty shape has nothing to cut, intersect or paint.
  if (other.Empty() || (Empty() && operation != Operation::Add)) return *this;
  if (blend < 0) {
    const float thinner = std::min(FinestFeature(), other.FinestFeature());
    // With finest features of 0.2 and 0.4, an added shape blends over 0.1 and a cut over 0.05.
    blend = thinner * (operation == Operation::Add ? kAddBlend : kCutBlend);
  }
  // The step copies other before this shape changes, so a shape may be added to itself: the copy
  // raises the use count, and the list is duplicated below rather than made to contain itself.
  Step step{operation, other, blend};
  if (Empty()) {
    _steps = std::make_shared<std::vector<Step>>();
    _matrix = Mat4(1);
  } else if (_primitive || _matrix != Mat4(1)) {
    // Steps are stored in the frame of an identity matrix, so a primitive or a transformed list
    // becomes the first step, keeping its own matrix there.
    _steps = std::make_shared<std::vector<Step>>(1, Step{Operation::Add, *this, 0});
    _primitive.reset();
    _matrix = Mat4(1);
  } else if (_steps.use_count() > 1) {
    _steps = std::make_shared<std::vector<Step>>(*_steps);
  }
  _steps->push_back(std::move(step));
  return *this;
}

Shape Shape::Transformed(const Mat4& matrix) const {
  Shape copy = *this;
  copy._matrix = matrix * _matrix;
  return copy;
}

Shape Shape::Moved(Vec3 offset) const { return Transformed(Trs(offset)); }

// The pivot is wherever the matrix has taken the origin. Append resets the matrix, so a fresh
// combination turns about the origin again.
Shape Shape::Turned(Vec3 euler) const { return TurnedAbout(_matrix[3], euler); }

Shape Shape::TurnedAbout(Vec3 pivot, Vec3 euler) const {
  return Transformed(About(pivot, glm::mat4_cast(Euler(euler))));
}

Shape Shape::Scaled(Vec3 factors) const {
  return Transformed(About(_matrix[3], Trs(kZero, kNoRotation, factors)));
}

Shape Shape::Scaled(float factor) const { return Scaled(Vec3(factor)); }

Shape Shape::FlippedX() const { return Transformed(Trs(kZero, kNoRotation, Vec3(-1, 1, 1))); }

Shape Shape::MirroredX() const { return Shape(*this).Add(FlippedX()); }

bool Shape::Empty() const { return !_primitive && !_steps; }

const std::vector<Shape::Step>& Shape::Steps() const {
  static const std::vector<Step> kNone;
  return _steps ? *_steps : kNone;
}

Extent Shape::Bounds() const {
  Extent bounds = _primitive ? _primitive->Bounds() : Extent{};
  for (const Step& step : Steps()) {
    if (step.operation == Operation::Add) bounds.Include(step.shape.Bounds());
    // Steps apply in order, so an intersection trims only what was added before it.
    if (step.operation == Operation::Intersect) bounds = bounds.Overlap(step.shape.Bounds());
  }
  return bounds.Transformed(_matrix);
}

float Shape::FinestFeature() const {
  float finest = _primitive ? _primitive->Feature() : 1e9f;
  for (const Step& step : Steps()) finest = std::min(finest, step.shape.FinestFeature());
  // The least stretch is used, so an uneven scale may understate the thickness but not overstate
  // it.
  return finest * ScaleRange(_matrix).x;
}

void Shape::HashInto(ContentHash& hash) const {
  // The step count marks where a nested list ends, so different nestings do not feed in the same
  // sequence.
  hash.Add(_matrix, _primitive ? _primitive->Hash() : Steps().size());
  for (const Step& step : Steps()) step.shape.HashInto(hash.Add(step.operation, step.blend));
}

}  // namespace Hometide::Art
