/*
 * Builds table tops as models: a printed slab, and around a free middle four small groups of
 * things chosen to suit the kind of table. The kind and the variant go to both the print and the
 * clutter, so the two share one theme's colours. Clutter returns its groups in a fixed order, and
 * TableTop turns each index into a corner, so the two must keep to the same order. The free area's
 * width sets the scale of slab and things alike.
 */
#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Art {
namespace {

using namespace Props;

constexpr float kSurfaceSize = 12;
constexpr float kUsualWidth = 0.9f;

/// Foam squares that lock together.
Artwork PlayMat(const Theme& theme) {
  // The pattern repeats every 256 units and holds four squares of 128, with centres at 64 and 192.
  // Squares 0 and 3, on one diagonal, take the second colour and have knobs left and right;
  // squares 1 and 2 take the first and have them above and below. So each seam gets its knobs from
  // one side only.
  const Color colors[] = {Lighter(theme.wall, 0.2f), Lighter(theme.furniture, 0.5f)};
  Artwork mat = Checks(colors[0], colors[1]);
  for (int i = 0; i < 4; ++i) {
    const Vec2 center = Vec2(i % 2, i / 2) * 128.0f + 64.0f;
    const Color own = colors[i % 3 == 0];
    // An edge lies 64 from the centre, so a knob of radius 12 at 71 reaches 19 into the neighbour
    // and still overlaps its own square.
    const Vec2 knob = i % 3 == 0 ? Vec2(71, 0) : Vec2(0, 71);
    // A knob over the pattern's border is drawn again a whole pattern away, or it would be cut off
    // at the seam. Square 0's left knob, at x -7, also appears at 249.
    for (Vec2 wrap : {Vec2(0), Vec2(256, 0), Vec2(-256, 0), Vec2(0, 256), Vec2(0, -256)}) {
      mat.Circle(center + knob + wrap, 12, own).Circle(center - knob + wrap, 12, own);
    }
    mat.Fill(i % 3 == 0 ? Rounded(StarOutline(24), 4) : FlowerOutline(20), center, Lighter(own, 0.35f));
  }
  return mat;
}

Print SurfacePrint(TableKind kind, int variant) {
  const Theme& theme = RoomTheme(variant);
  switch (kind) {
    case TableKind::Wood: return Tiled(Planks(theme.floor), 1);
    case TableKind::Gingham: return Tiled(Gingham(Lerp(theme.wall, Darker(theme.wall, 1), 0.22f)), 0.2f);
    case TableKind::Desk: return Tiled(Tiles(theme.wall, Lighter(theme.wall, 0.45f)), 0.16f);
    case TableKind::PlayMat: break;
  }
  return Tiled(PlayMat(theme), 0.6f);
}

/// What lies at the far left, far right, near left and near right.
std::array<Model, 4> Clutter(TableKind kind, int variant) {
  const Color accent = RoomTheme(variant).accent;
  const Model cookies = Model()
                            .Add(Plate(accent))
                            .Add(Cookie(), {-0.03f, 0.014f, -0.015f})
                            .Add(Cookie(), {0.035f, 0.02f, 0.015f}, {0, 70, 10});
  Model crayons;
  for (int i = 0; i < 3; ++i)
    crayons.Add(Crayon(ToyColor(variant + i)), {i * 0.035f - 0.035f, 0, i % 2 * 0.015f},
                {0, i * 14.0f + 10, 0});
  switch (kind) {
    case TableKind::Wood:
      return {Plant(accent).Scaled(0.42f).Grounded(), Mug(accent, kBrown).Scaled(1.3f).Grounded(),
              BookStack(variant).Turned({0, 20, 0}), cookies.Grounded()};
    case TableKind::Gingham:
      return {
          FruitBowl(accent).Grounded(), Mug(kViolet, kBrown).Scaled(1.3f).Grounded(), cookies.Grounded(),
          Model().Add(Fork(accent), {-0.035f, 0, 0}).Add(Spoon(accent), {0.035f, 0, 0}).Turned({0, -25, 0})};
    case TableKind::Desk:
      return {BookStack(variant).Turned({0, -15, 0}), Cactus(accent).Grounded(),
              Model().Add(Ruler(), kZero, {0, 15, 0}).Add(Eraser(), {0.04f, 0, -0.075f}, {0, -20, 0}, 1.2f),
              Model()
                  .Add(Pencil(accent), kZero, {0, 55, 0}, 1.3f)
                  .Add(Pencil(kGreen), {0.02f, 0, -0.05f}, {0, 68, 0}, 1.3f)};
    case TableKind::PlayMat: break;
  }
  return {Teddy().Scaled(0.62f).Grounded(), Ball(accent).Scaled(0.7f).Grounded(),
          Model()
              .Add(ToyBlock(kBlue, "A").Grounded(), {-0.05f, 0, 0.02f}, {0, 15, 0})
              .Add(ToyBlock(kPink, "B").Grounded(), {0.08f, 0, -0.03f}, {0, -20, 0}),
          crayons.Scaled(1.5f)};
}

}  // namespace

Model BareTableTop(TableKind kind, int variant) {
  // Half the thickness below zero puts the top face at y 0, where the clutter stands.
  const Shape slab = Box({0, -0.05f, 0}, {kSurfaceSize, 0.1f, kSurfaceSize}, kWhite, 0);
  return Model().Add(slab, SurfacePrint(kind, variant), Finishes::kFloor);
}

Model TableTop(TableKind kind, int variant, Vec2 free) {
  const float scale = free.x / kUsualWidth;
  Model table = BareTableTop(kind, variant).Scaled(scale);
  const std::array<Model, 4> clutter = Clutter(kind, variant);
  for (int corner = 0; corner < 4; ++corner) {
    // Indices 0 and 1 are far, odd ones are right. With the usual 0.9 by 1.15 the far things stand
    // at x 0.351 either side and z 0.725, the near ones at 0.306 and -0.725. The gap beyond the
    // free depth grows with the width, not with the depth.
    const float x = (corner % 2 ? 1 : -1) * (corner < 2 ? 0.39f : 0.34f) * free.x;
    const float z = (corner < 2 ? 1 : -1) * (free.y / 2 + 0.15f * scale);
    // These are seen close up, however large the surface is.
    table.Add(clutter[corner].WithDetail(1.6f), {x, 0, z}, kZero, scale);
  }
  return table;
}

}  // namespace Hometide::Art
