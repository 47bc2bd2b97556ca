#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr int kCellsPerRadius = 4;
constexpr int kHeadroomCells = 3;
constexpr int kLongestPath = 128;
constexpr float kAnyReach = 50;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Expect(bool worked) {
  if (!worked) throw std::runtime_error("The navigation mesh could not be built.");
}

Owned<rcPolyMesh> BuildPolygons(const Bounds& floor, const std::vector<Bounds>& obstacles, float cell) {
  rcContext context(false);
  const Vec3 low = WithY(floor.min, floor.max.y - cell);
  const Vec3 high = floor.max + kUp;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);

  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Expect(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cell, cell));
  for (int i = 0; i < width * depth; ++i)
    rcAddSpan(&context, *solid, i % width, i / width, 0, 1, RC_WALKABLE_AREA, 1);

  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Expect(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *solid, *open));
  for (const Bounds& obstacle : obstacles) {
    const Vec3 foot = WithY(obstacle.min, low.y);
    rcMarkBoxArea(&context, &foot.x, &obstacle.max.x, RC_NULL_AREA, *open);
  }
  Expect(rcErodeWalkableArea(&context, kCellsPerRadius, *open) &&
         rcBuildRegionsMonotone(&context, *open, 0, 0, 0));

  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Expect(rcBuildContours(&context, *open, 1.1f, 0, *contours) &&
         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

}  // namespace

struct NavMesh::Detour {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;

  /// Moves the point onto the nearest polygon, and returns that, or 0.
  dtPolyRef Snap(Vec3& point, float reach) const {
    const Vec3 around = point;
    const Vec3 extents(reach);
    dtPolyRef polygon = 0;
    query.findNearestPoly(&around.x, &extents.x, &filter, &polygon, &point.x);
    return polygon;
  }
};

NavMesh::NavMesh(const Bounds& floor, const std::vector<Bounds>& obstacles, float agentRadius)
    : _detour(std::make_unique<Detour>()), _floorY(floor.max.y) {
  const auto polygons = BuildPolygons(floor, obstacles, agentRadius / kCellsPerRadius);
  dtNavMeshCreateParams params{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .cs = polygons->cs,
                               .ch = polygons->ch};
  std::ranges::copy(polygons->bmin, params.bmin);
  std::ranges::copy(polygons->bmax, params.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  Expect(dtCreateNavMeshData(&params, &data, &size));
  Expect(dtStatusSucceed(_detour->mesh.init(data, size, DT_TILE_FREE_DATA)) &&
         dtStatusSucceed(_detour->query.init(&_detour->mesh, 512)));
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float reach) const {
  return _detour->Snap(point, reach) != 0 ? std::optional(WithY(point, _floorY)) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const dtPolyRef start = _detour->Snap(from, kAnyReach);
  const dtPolyRef end = _detour->Snap(to, kAnyReach);
  std::array<dtPolyRef, kLongestPath> corridor{};
  int count = 0;
  _detour->query.findPath(start, end, &from.x, &to.x, &_detour->filter, corridor.data(), &count,
                          kLongestPath);
  if (count == 0) return {};

  std::vector<Vec3> corners(kLongestPath);
  _detour->query.findStraightPath(&from.x, &to.x, corridor.data(), count, &corners[0].x, nullptr, nullptr,
                                  &count, kLongestPath);
  corners.resize(count);
  for (Vec3& corner : corners) corner.y = _floorY;
  return corners;
}

void NavMeshAgent::SetDestination(Vec3 point) { _corners = _mesh->FindPath(object().Position(), point); }

Vec3 NavMeshAgent::Destination() const { return _corners.empty() ? object().Position() : _corners.back(); }

Vec3 NavMeshAgent::DesiredVelocity() const {
  return _corners.empty() ? kZero : Normalized(_corners.front() - object().Position()) * speed;
}

void NavMeshAgent::OnFrame() {
  for (float step = speed * Time::Delta(); step > 0 && !_corners.empty();) {
    const float distance = Distance(object().Position(), _corners.front());
    object().SetPosition(MoveTowards(object().Position(), _corners.front(), step));
    if ((step -= distance) >= 0) _corners.erase(_corners.begin());
  }
}

}  // namespace Hometide
