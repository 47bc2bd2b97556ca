#pragma once

#include <optional>
#include <vector>

#include "art/modelling/shape.h"

namespace Hometide::Art {

/// A shape prepared for distance and colour queries. Build it once and ask it often, from any thread.
class Field {
public:
  explicit Field(const Shape& shape);

  /// Signed distance from the surface: negative inside, and closely estimated rather than exact.
  float Distance(Vec3 point) const;
  /// The outward direction, averaged over `reach`.
  Vec3 Normal(Vec3 point, float reach) const;
  /// Moves a point that is near the surface onto it.
  Vec3 Snap(Vec3 point, float reach) const;
  /// Where a ray from outside first meets the surface.
  std::optional<Vec3> Trace(Vec3 origin, Vec3 direction) const;

  /// The colour without soft paint: it changes only at crisp borders.
  Color BaseColor(Vec3 point) const;
  /// `base` under the soft paint at this point.
  Color Tint(Vec3 point, Color base) const;

  const Extent& Bounds() const { return _root.bounds; }

private:
  struct Node {
    Shape::Operation operation = Shape::Operation::Add;
    float blend = 0;
    Extent bounds;
    std::shared_ptr<const Primitive> primitive;
    Mat4 toLocal{1};
    float scale = 1;
    bool stretched = false;  // scaled more one way than another
    std::vector<Node> children;
  };

  Node Compile(const Shape& shape, const Mat4& parent);
  /// Writes the base colour too when `color` is given.
  static float Evaluate(const Node& node, Vec3 point, Color* color);
  static float LeafDistance(const Node& node, Vec3 local);
  Vec3 Gradient(Vec3 point, float reach) const;

  std::vector<Node> _softPaint;
  Node _root;
};

}  // namespace Hometide::Art
