/*
 * Builds a dashed line as flat quads along a spline. GenerateMesh walks the spline by length, adds
 * a quad for each dash and gives the mesh to the renderer on its object. It runs on the first
 * frame, so AddGuideLine can still set the fields after adding the component; a later change needs
 * another call.
 */
#include "minigames/hair/common/dotted_line_on_spline.h"

#include "art/art.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/hair/common/tool_walker.h"

namespace Hometide::Hair {

void DottedLineOnSpline::GenerateMesh() {
  if (!spline) return;
  MeshData line;
  const auto addDash = [&](Vec3 from, Vec3 to) {
    // Square to the dash, so on a rising line the dash leans with the slope and stays a rectangle.
    // A dash straight up would have no such direction.
    const Vec3 up = Normalized(ProjectOnPlane(kUp, Normalized(to - from)));
    const auto first = static_cast<uint32_t>(line.vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
      const Vec3 corner = Lerp(from, to, uv.x) + up * dashHeight * (2 * uv.y - 1);
      line.vertices.push_back({.position = object().InverseTransformPoint(corner), .uv = uv});
    }
    // The same four corners in the opposite order, which turns the visible face to the other side
    // when back faces are culled.
    if (invertCulling) return line.AddQuad(first, first + 2, first + 3, first + 1);
    line.AddQuad(first, first + 1, first + 3, first + 2);
  };

  for (float t = 0; t < 0.999f;) {
    const float dashEnd = spline->MoveAlong(t, dashLength);
    // No progress means that the end is reached; without this the loop could go on for ever.
    if (dashEnd <= t) break;
    addDash(spline->Point(t), spline->Point(dashEnd));
    const float next = spline->MoveAlong(dashEnd, spaceBetweenDashes);
    if (next <= t) break;  // Once round a closed spline.
    t = next;
  }
  object().Require<MeshRenderer>().mesh = Mesh::Create(std::move(line));
}

Object& AddGuideLine(Object& parent, float y, const Rise& rise) {
  constexpr float kRadius = 0.262f;
  Object& line = parent.AddChild("Dotted Line", kUp * y);
  const Art::Artwork dash = Art::Artwork(64, 28)
                                .Rectangle({32, 14}, {62, 26}, Art::kInk, 13)
                                .Rectangle({32, 14}, {55, 19}, kWhite, 9);
  const MaterialRef material = Material::Unlit(kWhite, dash.ToTexture());
  material->cull = CullMode::Back;
  line.Add<MeshRenderer>(nullptr, material);
  auto& dashes = line.Add<DottedLineOnSpline>();
  dashes.spline =
      line.Add<Spline>(ArcRoundHead(ToolWalker::kStartAngle, ToolWalker::kEndAngle, kRadius, 0, rise));
  // With 0.007 to either side, a dash is 0.032 by 0.014, the 64 to 28 shape of its texture, so its
  // round ends are not stretched.
  dashes.dashLength = 0.032f;
  dashes.spaceBetweenDashes = 0.014f;
  dashes.dashHeight = 0.007f;
  dashes.invertCulling = true;
  return line;
}

}  // namespace Hometide::Hair
