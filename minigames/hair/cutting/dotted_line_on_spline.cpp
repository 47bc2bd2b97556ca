/*
 * Walks a spline in turns of dash and gap and gathers a flat quad for each dash into one mesh,
 * which replaces the renderer's mesh on each call.
 */
#include "minigames/hair/cutting/dotted_line_on_spline.h"

#include "engine/render/mesh_renderer.h"

namespace Hometide::HairCuttingGame {

void DottedLineOnSpline::GenerateMesh() {
  if (!spline) return;
  MeshData line;
  const auto addDash = [&](Vec3 from, Vec3 to) {
    // Upright but square to the dash, so a sloping dash stays a rectangle; it reaches `dashHeight`
    // to each side, twice that in all.
    const Vec3 up = Normalized(ProjectOnPlane(kUp, Normalized(to - from)));
    const auto first = static_cast<uint32_t>(line.vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
      const Vec3 corner = Lerp(from, to, uv.x) + up * dashHeight * (2 * uv.y - 1);
      line.vertices.push_back({.position = object().InverseTransformPoint(corner), .uv = uv});
    }
    if (invertCulling) return line.AddQuad(first, first + 2, first + 3, first + 1);
    line.AddQuad(first, first + 1, first + 3, first + 2);
  };

  for (float t = 0; t < 0.999f;) {
    const float dashEnd = spline->MoveAlong(t, dashLength);
    // No headway, or past the seam of a closed spline: stopping here keeps the loop finite.
    if (dashEnd <= t) break;
    addDash(spline->Point(t), spline->Point(dashEnd));
    const float next = spline->MoveAlong(dashEnd, spaceBetweenDashes);
    if (next <= t) break;  // Once round a closed spline.
    t = next;
  }
  object().Require<MeshRenderer>().mesh = Mesh::Create(std::move(line));
}

}  // namespace Hometide::HairCuttingGame
