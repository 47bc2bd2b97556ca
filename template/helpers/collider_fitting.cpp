/*
 * Turns a mesh into box colliders by way of a grid of solid and empty cells. Generate lays points
 * over the bounds, marks those that touch a collider, then takes out the largest solid block again
 * and again and adds a box for it. Cells that are taken are cleared, so the boxes share none and
 * the loop ends.
 */
#include "template/helpers/collider_fitting.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::ColliderFitting {
namespace {

using Cell = glm::ivec3;

constexpr float kMostCells = 4e6f;

struct Block {
  Cell start{0};
  Cell size{0};

  int Volume() const { return size.x * size.y * size.z; }
};

// Visits in the order of Grid::IndexOf, which Divide relies on to fill the points. In a block of 2
// x 3 x 4, step 17 is the cell (1, 1, 1). An empty block has no steps, so nothing is divided by
// zero.
template <class Visit>
void ForEachCell(Block block, Visit visit) {
  for (int i = 0; i < block.Volume(); ++i) {
    visit(block.start +
          Cell(i / (block.size.y * block.size.z), i / block.size.z % block.size.y, i % block.size.z));
  }
}

/// The largest block of solid cells that has its low corner here.
Block LargestBlockAt(const Grid& grid, const std::vector<bool>& solid, Cell start) {
  Block best{start};
  const Cell room = grid.counts - start;
  // By row: how deep the block may be, over all the columns so far.
  std::vector<int> depths(room.y, room.z);
  for (int x = 0; x < room.x && depths[0] > 0; ++x) {
    for (int y = 0, limit = room.z; y < room.y; ++y) {
      int depth = 0;
      while (depth < std::min(limit, depths[y]) && solid[grid.IndexOf(start + Cell(x, y, depth))]) ++depth;
      // The depth can only shrink, along y through the limit and along x through depths. Rows 4
      // and 2 deep make blocks of 1 x 1 x 4 and 1 x 2 x 2; on such a tie the later one wins.
      depths[y] = limit = depth;
      if (const Block block{start, {x + 1, y + 1, depth}}; block.Volume() >= best.Volume()) best = block;
    }
  }
  return best;
}

}  // namespace

Grid BoundsDivider::Divide(const Bounds& bounds, float edge) {
  // An extent of 1.2 with an edge of 0.5 gives 3 steps and 7 points, from -1.5 to 1.5 about the
  // centre.
  const Vec3 steps = glm::ceil(glm::abs(bounds.Extents()) / edge);
  const Vec3 counts = 2.0f * steps + 1.0f;
  // Tested as floats, before the counts become integers, and negated so that NaN fails too.
  if (!(edge > 0 && counts.x * counts.y * counts.z <= kMostCells))
    throw std::invalid_argument(fmt::format("Cannot divide bounds by an edge of {}.", edge));
  Grid grid{counts};
  ForEachCell({.size = grid.counts},
              [&](Cell cell) { grid.points.push_back(bounds.Center() + (Vec3(cell) - steps) * edge); });
  return grid;
}

Routine ColliderInterpolator::Generate() {
  const std::string name = ColliderObjectPrefix + object().name;
  if (Object* old = object().Find(name)) old->SetActive(false).Destroy();
  const auto& renderer = object().Require<MeshRenderer>();
  const Grid grid = BoundsDivider::Divide(renderer.WorldBounds(), divisionUnitLength);

  std::vector<Vec3> corners;
  for (const Vertex& vertex : renderer.mesh->Data().vertices) corners.push_back(vertex.position);
  // Serves only to be probed by the spheres, and goes once the cells are marked.
  auto& surface = object().Add<MeshCollider>(corners, renderer.mesh->Data().indices);
  std::vector<bool> solid;
  for (const Vec3 point : grid.points)
    solid.push_back(!Physics::OverlapSphere(point, divisionUnitLength / 2).empty());
  surface.DestroyComponent();

  const Handle fitted = NewObject(name).SetParent(&object());
  while (std::ranges::count(solid, true) > 0) {
    co_await NextFrame();
    Block best;
    ForEachCell({.size = grid.counts}, [&](Cell start) {
      if (!solid[grid.IndexOf(start)]) return;
      if (const Block block = LargestBlockAt(grid, solid, start); block.Volume() > best.Volume())
        best = block;
    });
    ForEachCell(best, [&](Cell cell) { solid[grid.IndexOf(cell)] = false; });
    // The centre lies half of size - 1 edges past the first point: 3 cells of 0.5 make a box 1.5
    // long, centred 0.5 further on.
    fitted->Add<BoxCollider>(
        Vec3(best.size) * divisionUnitLength,
        grid.points[grid.IndexOf(best.start)] + Vec3(best.size - 1) * divisionUnitLength / 2.0f);
  }
}

}  // namespace Hometide::ColliderFitting
