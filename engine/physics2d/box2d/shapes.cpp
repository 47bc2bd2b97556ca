#include "engine/physics2d/box2d/shapes.h"

#include <algorithm>
#include <cmath>

namespace Hometide {
namespace {

const b2Transform kUnmoved(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));

/// Box2D aborts on a polygon that welds down to a line.
bool HasRoom(const std::vector<b2Vec2>& corners) {
  float twiceArea = 0.0f;
  float perimeter = 0.0f;
  for (size_t i = 0; i < corners.size(); ++i) {
    const b2Vec2 next = corners[(i + 1) % corners.size()];
    twiceArea += b2Cross(corners[i] - corners[0], next - corners[0]);
    perimeter += b2Distance(corners[i], next);
  }
  return std::abs(twiceArea) > b2_linearSlop * perimeter;
}

}  // namespace

Shapes2D::Shapes2D(const Figure2D& figure) {
  const std::vector<Vec2>& points = figure.points;
  switch (figure.kind) {
    case Figure2D::Kind::Circle: {
      auto circle = std::make_unique<b2CircleShape>();
      circle->m_p = ToBox2D(points.front());
      circle->m_radius = figure.radius;
      _shapes.push_back(std::move(circle));
      break;
    }
    case Figure2D::Kind::Polygon: AddPolygon(points); break;
    case Figure2D::Kind::Line:
      for (size_t i = 1; i < points.size(); ++i) {
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(ToBox2D(points[i - 1]), ToBox2D(points[i]));
        _shapes.push_back(std::move(edge));
      }
      break;
  }
}

void Shapes2D::AddPolygon(const std::vector<Vec2>& points) {
  // A fan of pieces about the first point, each within Box2D's limit of corners.
  constexpr size_t kStride = b2_maxPolygonVertices - 2;
  for (size_t first = 1; first + 1 < points.size(); first += kStride) {
    std::vector<b2Vec2> corners{ToBox2D(points[0])};
    for (size_t i = first; i <= std::min(first + kStride, points.size() - 1); ++i)
      corners.push_back(ToBox2D(points[i]));
    if (!HasRoom(corners)) continue;
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    _shapes.push_back(std::move(polygon));
  }
}

bool Shapes2D::Overlaps(const Shapes2D& other) const {
  for (const auto& own : _shapes) {
    for (const auto& theirs : other._shapes) {
      if (b2TestOverlap(own.get(), 0, theirs.get(), 0, kUnmoved, kUnmoved)) return true;
    }
  }
  return false;
}

std::optional<b2RayCastOutput> Shapes2D::Cast(const b2RayCastInput& ray) const {
  std::optional<b2RayCastOutput> nearest;
  for (const auto& shape : _shapes) {
    if (shape->TestPoint(kUnmoved, ray.p1)) return std::nullopt;
    b2RayCastOutput hit;
    if (shape->RayCast(&hit, ray, kUnmoved, 0) && (!nearest || hit.fraction < nearest->fraction))
      nearest = hit;
  }
  return nearest;
}

}  // namespace Hometide
