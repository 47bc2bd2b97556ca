// The primitives that are turned round the y axis.

#include <algorithm>

#include "art/modelling/curve.h"
#include "art/modelling/primitive.h"
#include "art/modelling/shape.h"

namespace Hometide::Art {
namespace {

/// Vertices in the half plane x >= 0, z = 0.
using Profile = std::vector<Vertex>;

// Folds space onto the half plane that the profiles are drawn in: (3, 5, 4) lies 5 from the axis
// at height 5, so it becomes (5, 5). This turns a distance in space into a flat one.
Vec2 InProfilePlane(Vec3 point) { return {glm::length(Vec2(point.x, point.z)), point.y}; }

// Makes one row of vertices for each profile point. Every row ends with a second copy of its first
// vertex, so 8 segments give 9 columns. `segments` must be above 0.
Geometry Revolve(const Profile& profile, int segments) {
  Geometry geometry;
  for (const Vertex& vertex : profile) {
    for (int i = 0; i <= segments; ++i) {
      // The remainder brings the last column back to exactly angle 0 instead of 360 degrees, whose
      // sine is not quite 0 in floats. Both ends of a row then match to the bit, as welding needs.
      const float angle = glm::radians(360.0f * (i % segments) / segments);
      const auto turned = [&](Vec3 v) { return Vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
      geometry.vertices.push_back({turned(vertex.position), turned(vertex.normal), vertex.color});
    }
  }
  // Where the profile touches the axis a whole row falls on one point, and the triangles without
  // area there are dropped while stitching.
  geometry.StitchGrid(segments + 1, profile.size());
  return geometry;
}

/// Angles are degrees counter-clockwise from +x.
void AppendArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps, Color color) {
  // Both ends are included, so `steps` adds one point more than its number and must be at least 1:
  // from -90 to 0 in 2 steps gives -90, -45 and 0.
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(glm::mix(from, to, float(i) / steps));
    const Vec3 normal(std::cos(angle), std::sin(angle), 0);
    profile.push_back({Vec3(center, 0) + normal * radius, normal, color});
  }
}

class EllipsoidPrimitive final : public Primitive {
public:
  // The lower limit on the radii keeps the divisions by them finite, even for a flat ellipsoid.
  EllipsoidPrimitive(Vec3 radii, Color color)
      : Primitive("ellipsoid", color), _radii(glm::max(glm::abs(radii), 1e-5f)) {
    _feature = std::min({_radii.x, _radii.y, _radii.z});
    _bounds = {-_radii, _radii};
    _hash.Add(_radii);
  }

  float Distance(Vec3 point) const override {
    const Vec3 unit = point / _radii;
    const float level = glm::length(unit);
    // An estimate from the slope of the level, exact for a sphere: with radius 2 and a point 3
    // from the centre, the level is 1.5 and 1.5 * 0.5 / 0.75 gives 1. At the centre the formula
    // would be 0 / 0, so the smallest radius answers there.
    return level < 1e-6f ? -_feature : level * (level - 1) / glm::length(unit / _radii);
  }

  Geometry Tessellate(float tolerance) const override {
    Profile profile;
    const float across = std::max(_radii.x, _radii.z);
    // The arc is drawn on a unit sphere and stretched afterwards, but its steps are counted from
    // the real radii, because the tolerance is in real units.
    AppendArc(profile, {0, 0}, 1, -90, 90, CircleSegments(std::max(across, _radii.y), tolerance) / 2, _color);
    Geometry geometry = Revolve(profile, CircleSegments(across, tolerance));
    geometry.Transform(Trs(kZero, kNoRotation, _radii));
    return geometry;
  }

private:
  Vec3 _radii;
};

class CylinderPrimitive final : public Primitive {
public:
  CylinderPrimitive(float radius, float height, float round, Color color)
      : Primitive("cylinder", color), _half(radius, height / 2) {
    _feature = std::min(_half.x, _half.y);
    // A negative `round` asks for a derived one. Radius 0.1 and height 0.06 give min(0.02, 0.021),
    // so 0.02. The cap at the smaller half size keeps the centres of the rounded corners from
    // crossing the axis or the middle, and needs `_feature` to be set first.
    _round = std::min(round < 0 ? std::min(_half.x * 0.2f, _half.y * 0.7f) : round, _feature);
    _bounds = {-Vec3(_half, radius), Vec3(_half, radius)};
    _hash.Add(_half, _round);
  }

  float Distance(Vec3 point) const override {
    const Vec2 beyond = glm::abs(InProfilePlane(point)) - _half;
    return BevelledDistance(beyond.x, beyond.y, _round);
  }

  Geometry Tessellate(float tolerance) const override {
    const int steps = BevelSteps(_round, tolerance);
    const Vec2 corner = _half - _round;
    // The profile climbs from the middle of the base, round both corners, to the middle of the
    // top. The straight wall is simply the strip between the two arcs.
    Profile profile{{{0, -_half.y, 0}, {0, -1, 0}, _color}};
    AppendArc(profile, {corner.x, -corner.y}, _round, -90, 0, steps, _color);
    AppendArc(profile, corner, _round, 0, 90, steps, _color);
    profile.push_back({{0, _half.y, 0}, {0, 1, 0}, _color});
    return Revolve(profile, CircleSegments(_half.x, tolerance));
  }

private:
  Vec2 _half;
  float _round;
};

class TorusPrimitive final : public Primitive {
public:
  TorusPrimitive(float radius, float tubeRadius, Color color) : Primitive("torus", color), _radius(radius) {
    // The tube's radius is kept only here, and both the distance and the mesh read it back.
    _feature = tubeRadius;
    _bounds = Extent{{-radius, 0, -radius}, {radius, 0, radius}}.Grown(tubeRadius);
    _hash.Add(radius, tubeRadius);
  }

  float Distance(Vec3 point) const override {
    return glm::distance(InProfilePlane(point), Vec2(_radius, 0)) - _feature;
  }

  Geometry Tessellate(float tolerance) const override {
    Profile profile;
    AppendArc(profile, {_radius, 0}, _feature, -90, 270, CircleSegments(_feature, tolerance), _color);
    // Segments are counted for the outermost ring, where a chord strays furthest from the circle.
    return Revolve(profile, CircleSegments(_radius + _feature, tolerance));
  }

private:
  float _radius;
};

class LathePrimitive final : public Primitive {
public:
  LathePrimitive(std::vector<ProfilePoint> points, float round, Color color) : Primitive("lathe", color) {
    const ProfilePoint first = points.front();
    const ProfilePoint last = points.back();
    // A profile that ends where it began is a closed ring clear of the axis. Any other is closed
    // off by running both its ends straight to the axis.
    _ring = first.radius == last.radius && first.y == last.y;
    if (!_ring) {
      points.insert(points.begin(), {0, first.y, first.color});
      points.push_back({0, last.y});
    }
    // `color` is passed by reference and so carries over from point to point: a point without a
    // colour takes that of the one before.
    for (const ProfilePoint& point : points) AddCorner(point, color);
    if (_ring) {
      // The last corner of a ring repeats the first. Corners and colours must stay equally long,
      // so both lose it.
      _corners.pop_back();
      _colors.pop_back();
    }

    const Vec3 size = _bounds.Size();
    _round = round < 0 ? std::min(size.x, size.y * 2) * 0.07f : round;
    const Outline plain(_corners.begin(), _corners.end());
    // Profiles may be listed in either direction; the sign of the area tells which side of the
    // line is outside.
    _outward = SignedArea(plain) < 0 ? -1 : 1;
    float length = 1e-9f;
    for (size_t i = 1; i < plain.size(); ++i) length += glm::distance(plain[i - 1], plain[i]);
    // Area over length is a measure of thickness that also suits thin walls. A solid of radius 2
    // and height 6 has area 12 and a line of 2 + 6 + 2, which gives 1.2. The closing edge along
    // the axis is not counted, and the tiny starting length prevents a division by 0.
    _feature = std::abs(SignedArea(plain)) / length;
    _hash.AddList(_corners).AddList(_colors).Add(_round, _ring);

    // Reads the corners, colours, rounding and direction, so it has to come after all of them.
    _profile = BuildProfile(_bounds.Diagonal() * 0.001f);
    for (const Vertex& vertex : _profile) _section.emplace_back(vertex.position);
    // The section goes on across the axis, so that the axis itself does not count as surface.
    if (!_ring) _section.insert(_section.end(), {{-size.x, last.y}, {-size.x, first.y}});
  }

  float Distance(Vec3 point) const override { return OutlineDistance(_section, InProfilePlane(point)); }

  Color ColorAt(Vec3 point) const override {
    const Vec3 flat(InProfilePlane(point), 0);
    Color color = _color;
    float nearest = 1e9f;
    for (size_t i = 1; i < _profile.size(); ++i) {
      const Vec3 edge = _profile[i].position - _profile[i - 1].position;
      const Vec3 offset = flat - _profile[i - 1].position;
      // The small addend covers segments of no length, where two profile points share a place.
      const float along = std::clamp(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-20f), 0.0f, 1.0f);
      const float distance = glm::distance(offset, edge * along);
      if (distance < nearest) {
        nearest = distance;
        // A segment takes the colour of its far end, which belongs to the stretch leading up to
        // that point.
        color = _profile[i].color;
      }
    }
    return color;
  }

  Geometry Tessellate(float tolerance) const override {
    return Revolve(BuildProfile(tolerance), CircleSegments(_bounds.max.x, tolerance));
  }

private:
  void AddCorner(const ProfilePoint& point, Color& color) {
    color = point.color.value_or(color);
    const Vec3 corner(std::max(point.radius, 0.0f), point.y, 0);
    if (_corners.empty() || glm::distance(_corners.back(), corner) > 1e-6f) {
      _corners.push_back(corner);
      _colors.push_back(color);
    }
    // A point on top of the last one adds no corner, but its colour still holds from there on.
    // This happens when a profile already starts on the axis and the added first point coincides
    // with it.
    _colors.back() = color;
    _bounds.Include({{-corner.x, corner.y, -corner.x}, {corner.x, corner.y, corner.x}});
  }

  Profile BuildProfile(float tolerance) const {
    const auto colorBefore = [&](size_t corner) {
      // Wraps round, so that the first corner is compared with the last; adding the size first
      // keeps the unsigned index from going below 0.
      return _colors[(corner + _colors.size() - 1) % _colors.size()];
    };
    Rounding rounding{_round, tolerance, _ring};
    for (size_t i = 0; i < _colors.size(); ++i) rounding.split.push_back(_colors[i] != colorBefore(i));

    Profile profile;
    for (const CurveSample& sample : RoundCorners(_corners, rounding)) {
      // A quarter turn of the tangent: up an outer wall, (0, 1) becomes (1, 0), away from the
      // axis.
      Vec3 normal = Vec3(sample.tangent.y, -sample.tangent.x, 0) * _outward;
      // On the axis each segment would lean the normal its own way and show as a star. Where the
      // surface is within about 37 degrees of level, the normal is made upright instead; sharper
      // tips keep their slant.
      const bool onShallowPole = sample.position.x == 0 && std::abs(normal.y) > 0.8f;
      if (onShallowPole) normal = {0, glm::sign(normal.y), 0};
      profile.push_back(
          {sample.position, normal, sample.past ? _colors[sample.corner] : colorBefore(sample.corner)});
    }
    if (_ring && !profile.empty()) profile.push_back(profile.front());
    return profile;
  }

  std::vector<Vec3> _corners;
  std::vector<Color> _colors;  // from each corner onwards
  bool _ring;
  float _round;
  float _outward;
  Profile _profile;
  Outline _section;
};

}  // namespace

Shape Sphere(Vec3 center, float radius, Color color) { return Ellipsoid(center, Vec3(radius), color); }

Shape Ellipsoid(Vec3 center, Vec3 radii, Color color) {
  return {std::make_shared<EllipsoidPrimitive>(radii, color), center};
}

Shape Cylinder(Vec3 center, float radius, float height, Color color, float round) {
  return {std::make_shared<CylinderPrimitive>(radius, height, round, color), center};
}

Shape Rod(Vec3 from, Vec3 to, float radius, Color color) {
  const float length = glm::distance(from, to);
  // Without a length there is no direction to divide out, so nothing is made.
  if (length == 0) return {};
  const Quat tilt = FromToRotation(kUp, (to - from) / length);
  return Cylinder({0, 0, 0}, radius, length, color).Transformed(Trs((from + to) / 2.0f, tilt));
}

Shape Torus(Vec3 center, float radius, float tubeRadius, Color color) {
  return {std::make_shared<TorusPrimitive>(radius, tubeRadius, color), center};
}

Shape Lathe(const std::vector<ProfilePoint>& profile, Color color, float round) {
  if (profile.size() < 2) return {};
  return {std::make_shared<LathePrimitive>(profile, round, color), Vec3(0)};
}

Shape Vessel(const std::vector<ProfilePoint>& outside, float wall, Color color, Color inside) {
  if (outside.size() < 2) return {};
  const auto at = [&](size_t i) { return Vec2(outside[i].radius, outside[i].y); };
  // Counts on the outline being listed from the base up to the rim.
  const float floor = outside.front().y + wall;
  std::vector<ProfilePoint> profile = outside;
  // The inside colour begins at the rim unless the rim's point names its own.
  profile.back().color = profile.back().color.value_or(inside);
  for (size_t i = outside.size(); i-- > 0;) {
    // Walks back from the rim to the base, so that outside and inside form one line. The direction
    // at a point comes from its neighbours on both sides, which must not coincide, and the wall is
    // set off to its left. With a wall of 0.008, a rim at (0.045, 0.09) above a point straight
    // below it gives (0.037, 0.09).
    const Vec2 tangent = glm::normalize(at(std::min(i + 1, outside.size() - 1)) - at(i > 0 ? i - 1 : 0));
    const Vec2 inner = at(i) + Vec2(-tangent.y, tangent.x) * wall;
    // Near the base the offset alone would leave the bottom too thin: (0.035, 0) moves up by only
    // some 0.004 there, and is raised to 0.008.
    profile.push_back({inner.x, std::max(inner.y, floor), inside});
  }
  return Lathe(profile, color);
}

}  // namespace Hometide::Art
