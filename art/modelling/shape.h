#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "art/modelling/extent.h"
#include "art/modelling/outline.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Hometide::Art {

class ContentHash;
class Primitive;

/// Stands for a length that the kit derives from the size of the thing.
inline constexpr float kAuto = -1;

/// A coloured solid, as plain data that is cheap to build and to copy. Start from one of the primitives
/// below. A lone primitive is meshed directly; anything combined is meshed from its distance field.
///
///     Shape apple = Sphere({0, .4f, 0}, .4f, kRed).Cut(Sphere({0, .85f, 0}, .12f, kRed), .15f);
class Shape {
public:
  enum class Operation { Add, Cut, Intersect, Paint };
  struct Step;

  Shape() = default;
  Shape(std::shared_ptr<const Primitive> primitive, Vec3 center);

  // These change the shape, in the order they are called. `blend` is how far the join melts; by default
  // it suits the thinner of the two. Colours meet at a crisp line.
  Shape& Add(const Shape& other, float blend = kAuto);
  /// Carves `other` away. The carved surface takes the colour of `other`.
  Shape& Cut(const Shape& other, float blend = kAuto);
  /// Keeps only what lies inside `other`. Colours stay.
  Shape& Intersect(const Shape& other, float blend = kAuto);
  /// Gives the surface inside `region` the region's colour, fading out over `softness` (0 is crisp).
  Shape& Paint(const Shape& region, float softness = 0);

  // These return a changed copy. A primitive that was given a `center` turns and scales about it; other
  // shapes do so about the origin, or wherever `Moved` has taken that.
  [[nodiscard]] Shape Moved(Vec3 offset) const;
  [[nodiscard]] Shape Turned(Vec3 euler) const;
  [[nodiscard]] Shape TurnedAbout(Vec3 pivot, Vec3 euler) const;
  [[nodiscard]] Shape Scaled(Vec3 factors) const;
  [[nodiscard]] Shape Scaled(float factor) const;
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;
  /// The mirror image across x = 0.
  [[nodiscard]] Shape FlippedX() const;
  /// The shape together with its mirror image across x = 0: a pair of ears.
  [[nodiscard]] Shape MirroredX() const;

  bool Empty() const;
  /// A box round the shape, known without meshing it. Cuts do not shrink it.
  Extent Bounds() const;
  /// The half-thickness of the thinnest part.
  float FinestFeature() const;
  void HashInto(ContentHash& hash) const;

  const Mat4& Matrix() const { return _matrix; }

  /// Null unless the shape is a lone primitive.
  const std::shared_ptr<const Primitive>& Lone() const { return _primitive; }

  const std::vector<Step>& Steps() const;

private:
  Shape& Append(Operation operation, const Shape& other, float blend);

  Mat4 _matrix{1};
  std::shared_ptr<const Primitive> _primitive;
  std::shared_ptr<std::vector<Step>> _steps;  // shared between copies until one of them changes
};

struct Shape::Step {
  Operation operation;
  Shape shape;
  float blend;
};

/// The least and the most that a matrix stretches its axes.
Vec2 ScaleRange(const Mat4& matrix);

// `size` is always the full size; `round` is the radius of the edges.
Shape Sphere(Vec3 center, float radius, Color color);
Shape Ellipsoid(Vec3 center, Vec3 radii, Color color);
Shape Box(Vec3 center, Vec3 size, Color color, float round = kAuto);
/// Upright.
Shape Cylinder(Vec3 center, float radius, float height, Color color, float round = kAuto);
/// Lying flat, round the y axis.
Shape Torus(Vec3 center, float radius, float tubeRadius, Color color);
Shape Capsule(Vec3 from, Vec3 to, float radius, Color color);
/// A capsule with a different radius at each end.
Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color);
/// A cylinder with flat ends between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, Color color);

/// A smooth curve through the points, with round ends.
Shape Tube(const std::vector<Vec3>& points, float radius, Color color);
/// The same through knots {x, y, z, radius}.
Shape TaperedTube(const std::vector<Vec4>& knots, Color color);
/// The same along a function from 0..1 to {x, y, z, radius}, which is sampled at once.
Shape SweptTube(const std::function<Vec4(float)>& curve, Color color, int segments = 16);
/// Straight runs between the points, with bends of about `bend` at the corners.
Shape Pipe(const std::vector<Vec3>& points, float radius, Color color, float bend = kAuto);

/// A corner of a lathe's profile. A colour holds from its point onwards.
struct ProfilePoint {
  float radius = 0;
  float y = 0;
  std::optional<Color> color = {};
};

/// A profile turned round the y axis, its corners rounded. Ends that are off the axis are joined to it,
/// unless they are the same point, which makes a ring.
Shape Lathe(const std::vector<ProfilePoint>& profile, Color color, float round = kAuto);
/// A hollow lathe (cup, bowl, pot, bin) from its outside alone, given from the foot up to the rim.
Shape Vessel(const std::vector<ProfilePoint>& outside, float wall, Color color, Color inside);

/// An outline given thickness along z, with bevelled edges. It faces the camera; `Turned({90, 0, 0})`
/// lays it flat with its top pointing away.
Shape Extrude(Vec3 center, const Outline& outline, float depth, Color color, float round = kAuto);

}  // namespace Hometide::Art
