/*
 * Builds the scenery round a device, in the axes of corners.h: a papered wall, a bench top, and
 * things that hang, stand or lie about. Surroundings picks two models by the same Corner, the
 * Backdrop behind the device and the NearEdge in front of it, and joins them. Things on the wall
 * get their place from OnWall, and those that stand at the back of the bench go through Standing.
 * No state is kept between calls.
 */
#include "minigames/household/battery/corners.h"

#include "art/props/props.h"

namespace Hometide::Battery {

using namespace Art;

namespace {

constexpr float kSpan = 8;  ///< How wide the wall and the bench are; more than any screen shows.

// The box is 0.1 thick and centred 0.05 behind kBackWall, so its front lies exactly at kBackWall,
// where OnWall hangs things. The skirting comes out to 0.68 - 0.01 - 0.02 = 0.65, ahead of the
// paper.
Model Wall(const Print& paper, Color skirting) {
  return Model()
      .Add(Box({0, 2, kBackWall + 0.05f}, {kSpan, 4, 0.1f}, kWhite, 0), paper, Finishes::kWall)
      .Add(Box({0, 0.03f, kBackWall - 0.01f}, {kSpan, 0.06f, 0.04f}, skirting, 0.015f), Finishes::kWall);
}

// Centred 0.05 below zero and 0.1 thick, it has its top at y 0. From the wall it runs 6 toward the
// viewer, to z -5.32.
Model Bench(const Print& top) {
  return Model().Add(Box({0, -0.05f, kBackWall - 3}, {kSpan, 0.1f, 6}, kWhite, 0), top, Finishes::kFloor);
}

/// A point on the wall, and something hung there faces the viewer.
Vec3 OnWall(float x, float y) { return {x, y, kBackWall}; }

/// A green mat ruled in squares, as on a bench where things are mended.
Model CuttingMat(Vec2 size) {
  // Lines along two edges are enough: when the square repeats, its neighbours close the other two
  // sides.
  const Artwork square = Artwork(64, 64, Hex(0x4FB58A))
                             .Line({{0, 2}, {64, 2}}, 5, Hex(0x86D4AE))
                             .Line({{2, 0}, {2, 64}}, 4, Hex(0x86D4AE));
  return Model().Add(Box({0, 0.003f, 0}, {size.x, 0.006f, size.y}, kWhite, 0.003f),
                     Tiled(square, 0.1f, Mapping::Top), Finishes::kMatte);
}

// The paler strip reaches z -0.032, past the handle's own -0.026; closer in, it would be hidden
// inside the handle.
Model Screwdriver(Color handle) {
  return Model()
      .Add(Capsule({0, 0.04f, 0}, {0, 0.15f, 0}, 0.026f, handle))
      .Add(Capsule({0, 0.1f, -0.02f}, {0, 0.14f, -0.02f}, 0.012f, Lighter(handle, 0.4f)))
      .Add(Rod({0, 0.05f, 0}, {0, -0.09f, 0}, 0.008f, kSteel), Finishes::kMetal)
      .Add(Box({0, -0.1f, 0}, {0.022f, 0.03f, 0.008f}, kSteel, 0.004f), Finishes::kMetal);
}

Model Hammer() {
  return Model()
      .Add(Capsule({0, -0.12f, 0}, {0, 0.1f, 0}, 0.018f, kOak), Finishes::kWood)
      .Add(Capsule({0, -0.13f, 0}, {0, -0.05f, 0}, 0.024f, kRed))
      .Add(Box({0.01f, 0.12f, 0}, {0.15f, 0.05f, 0.05f}, kSteel, 0.012f), Finishes::kMetal);
}

// The bar is 0.22 long, so its ends fall at y 0.11 and -0.11, in the middle of the two rings.
Model Spanner() {
  return Model()
      .Add(Extrude(kZero, RoundedRectOutline({0.034f, 0.22f}, 0.017f), 0.014f, kSteel, 0.005f),
           Finishes::kMetal)
      .Add(Torus({0, 0.11f, 0}, 0.026f, 0.012f, kSteel).Turned(kFaceUp), Finishes::kMetal)
      .Add(Torus({0, -0.11f, 0}, 0.022f, 0.011f, kSteel).Turned(kFaceUp), Finishes::kMetal);
}

/// Brown board full of holes, with tools on pegs.
Model Pegboard() {
  // The board's back is at z 0, so that it lies flat on the wall when hung at OnWall. Its front is
  // at -0.024, and the hammer's head, 0.05 deep about -0.05, just clears it.
  const Vec2 size{1.3f, 0.5f};
  Model board;
  board
      .Add(Box({0, 0, -0.012f}, {size, 0.024f}, kWhite, 0.01f),
           Tiled(Dots(Hex(0xE7BE8A), Hex(0xB98A5E), 0.09f), 0.05f), Finishes::kWood)
      .Add(Screwdriver(kRed), {-0.4f, 0.02f, -0.04f}, {0, 0, 8})
      .Add(Screwdriver(kBlue), {-0.3f, 0.0f, -0.04f}, {0, 0, -6})
      .Add(Hammer(), {0.32f, 0, -0.05f}, {0, 0, 12})
      .Add(Spanner(), {0.46f, 0, -0.035f}, {0, 0, -10});
  return board;
}

// The motif's colour is derived from the wall's, so a corner has one colour to choose for its
// paper.
Print Motif(Color wall, const Outline& motif) {
  return Tiled(Motifs(wall, motif, Lighter(wall, 0.3f)), 0.45f);
}

/// Stands a thing on the bench, with its soft shadow.
Model Standing(const Model& thing, float scale = 1) { return thing.Scaled(scale).Grounded(); }

/// A few small things lying at the bench's near edge, below the trays: only a tall screen shows them.
Model NearEdge(Corner corner) {
  using namespace Props;
  // The trays set nearest the player in levels.cpp stand at -0.63 and are 0.35 long, so before any
  // yaw they end near -0.81, short of this row.
  constexpr float z = -0.97f;
  switch (corner) {
    case Corner::Workshop:
      return Model()
          .Add(Ruler(kYellow), {-0.22f, 0, z}, {0, 8, 0}, 1.3f)
          .Add(Pencil(kRed), {0.06f, 0.01f, z + 0.02f}, {0, 72, 0})
          .Add(Standing(Jar(kBlue, kYellow), 0.6f), {0.26f, 0, z + 0.02f});
    case Corner::Bedroom:
      return Model()
          .Add(Standing(Duck(), 0.9f), {-0.22f, 0, z}, {0, -30, 0})
          .Add(Standing(ToyBlock(kYellow, "C"), 0.7f), {0.22f, 0, z + 0.02f}, {0, 18, 0});
    case Corner::Bedside:
      return Model()
          .Add(Standing(Books(2, 1), 0.55f), {-0.22f, 0, z}, {0, 80, 0})
          .Add(Standing(Mug(kPink, kCream), 0.7f), {0.26f, 0, z + 0.02f}, {0, -20, 0});
    case Corner::Kitchen:
      return Model()
          .Add(Standing(Mug(kYellow, kBrown), 0.7f), {-0.24f, 0, z + 0.02f}, {0, 30, 0})
          .Add(Standing(Jar(kRed, kCream), 0.6f), {0.22f, 0, z}, {0, -10, 0});
    case Corner::Playroom:
      return Model()
          .Add(Standing(Ball(kYellow), 0.45f), {-0.24f, 0, z}, {0, 30, 0})
          .Add(Crayon(kGreen), {0.12f, 0.01f, z}, {0, 60, 0})
          .Add(Crayon(kBlue), {0.26f, 0.01f, z + 0.03f}, {0, 100, 0});
    // Study leaves the switch for the return below. A corner added to the enum but not here would
    // get the study's pencil and eraser too.
    case Corner::Study: break;
  }
  return Model()
      .Add(Pencil(kBlue), {-0.22f, 0.01f, z}, {0, 70, 0})
      .Add(Eraser(), {0.22f, 0, z}, {0, 20, 0}, 1.4f);
}

// The standing things keep to the sides, 0.36 or more from the middle, and to z 0.42 to 0.56,
// between the device and the wall at 0.68.
Model Backdrop(Corner corner) {
  switch (corner) {
    case Corner::Workshop:
      // The mat is 0.86 deep about z 0.14, so it reaches from -0.29 to 0.57: it lies under the
      // device and ends before the wall.
      return Model()
          .Add(Wall(Tiled(Stripes(Hex(0xB9E4E0), Hex(0xCBEDEA)), 0.3f), Hex(0x8FCFC9)))
          .Add(Bench(Tiled(Planks(kPine), 0.9f)))
          .Add(CuttingMat({0.86f, 0.86f}), {0, 0, 0.14f})
          .Add(Pegboard(), OnWall(0, 0.3f))
          .Add(Standing(Props::Jar(kGold, kRed), 0.9f), {0.4f, 0, 0.56f});
    case Corner::Bedroom:
      return Model()
          .Add(Wall(Tiled(Stripes(Hex(0xFFE6A8), Hex(0xFFF1CC)), 0.3f), Hex(0xF3C87A)))
          .Add(Bench(Tiled(Planks(kOak), 0.9f)))
          .Add(Props::Window({0.56f, 0.32f}, kPink), OnWall(0, 0.31f))
          .Add(Standing(Props::Teddy(), 0.6f), {-0.4f, 0, 0.5f}, {0, 20, 0})
          .Add(Standing(Props::ToyBlock(kBlue, "A")), {0.36f, 0, 0.46f}, {0, -15, 0})
          .Add(Standing(Props::ToyBlock(kPink, "B")), {0.47f, 0, 0.5f}, {0, 20, 0});
    case Corner::Bedside:
      return Model()
          .Add(Wall(Motif(Hex(0xCFC4F6), Rounded(StarOutline(0.13f), 0.02f)), Hex(0xB2A4EE)))
          .Add(Bench(Tiled(Gingham(Hex(0xB7A8F2)), 0.2f)))
          .Add(Props::PictureFrame("🌙", 0.3f, kCream, Hex(0x5E6BB8)), OnWall(-0.26f, 0.3f))
          .Add(Standing(Props::Lamp(kButter, 0.36f)), {0.4f, 0, 0.5f})
          .Add(Standing(Props::Tumbler(kSky), 1.2f), {-0.42f, 0, 0.42f});
    case Corner::Kitchen:
      // The jars and the mug share the shelf's height of 0.22. Moving them by kBack * 0.08f, half
      // of the shelf's 0.16, brings them from the wall to the middle of the shelf; without it they
      // would stand half inside the wall. Change the two numbers together.
      return Model()
          .Add(Wall(Tiled(Tiles(Hex(0xFFD8C4), Hex(0xFFF1E8)), 0.16f), Hex(0xF2B79C)))
          .Add(Bench(Tiled(Gingham(Hex(0xF6C05A)), 0.2f)))
          .Add(Props::Shelf(0.7f, kCream, 0.16f), OnWall(-0.18f, 0.22f))
          .Add(Props::Jar(kOrange, kRed).Scaled(0.9f), OnWall(-0.38f, 0.22f) + kBack * 0.08f)
          .Add(Props::Jar(kGreen, kYellow).Scaled(0.8f), OnWall(-0.2f, 0.22f) + kBack * 0.08f)
          .Add(Props::Mug(kBlue, kBrown), OnWall(0.02f, 0.22f) + kBack * 0.08f)
          .Add(Props::Clock(kTeal).Scaled(0.8f), OnWall(0.36f, 0.3f));
    case Corner::Playroom:
      return Model()
          .Add(Wall(Motif(Hex(0xFFC9D2), HeartOutline(0.19f)), Hex(0xF7A3B3)))
          .Add(Bench(Tiled(Checks(Hex(0xD5F0FF), Hex(0xFFF3C4)), 0.3f)))
          .Add(Props::Bunting(1.4f, 0.08f).Scaled(0.7f), OnWall(0, 0.4f))
          .Add(Standing(Props::Teddy(kOak, kBlue), 0.55f), {-0.42f, 0, 0.56f}, {0, 25, 0});
    case Corner::Study: break;
  }
  // Also the result for a corner that has no case above. The books stand off the wall by half the
  // shelf's 0.16, as in the kitchen.
  return Model()
      .Add(Wall(Tiled(Dots(Hex(0xB0DAF8), Hex(0xC9E6FB), 0.08f), 0.4f), Hex(0x8CC4EE)))
      .Add(Bench(Tiled(Planks(kPine), 0.9f)))
      .Add(Props::Shelf(0.42f, kCream, 0.16f), OnWall(-0.3f, 0.2f))
      .Add(Props::Books(4, 4).Scaled(0.7f), OnWall(-0.3f, 0.2f) + kBack * 0.08f)
      .Add(Props::PictureFrame("🚀", 0.26f), OnWall(0.3f, 0.3f))
      .Add(Standing(Props::Cactus(kOrange), 1.1f), {-0.43f, 0, 0.5f});
}

}  // namespace

// Both models are already in the scene's axes, so they join without an offset.
Model Surroundings(Corner corner) { return Backdrop(corner).Add(NearEdge(corner)); }

}  // namespace Hometide::Battery
