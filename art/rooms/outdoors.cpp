/*
 * Composes outdoor scenes that are open towards -z, with ground whose top is at y 0 and scenery
 * that gets simpler with distance. The grassy scenes start from Landscape, which lays lawn, hills
 * and clouds around a far edge; the beach and the snowy garden lay their own ground. The variant
 * picks both a planting and a room theme, so a garden matches the room of the same number.
 * Driveway and FrontYard are one scene with and without paving.
 */
#include "art/props/garden.h"
#include "art/props/toys.h"
#include "art/rooms/rooms.h"

namespace Hometide::Art {
namespace {

using namespace Props;

constexpr Color kHedge = Hex(0x55C272);

/// The seasons and moods of the garden.
struct Planting {
  Color lawn, leaves, fruit;
};

// The double remainder keeps negative variants in range, so -1 picks the last planting. The table
// is static, which keeps the returned reference valid.
const Planting& PlantingOf(int variant) {
  static constexpr Planting kPlantings[kRoomVariants] = {
      {Hex(0x9BDB78), Hex(0x62C45E), kRed},    {Hex(0xA9E08A), Hex(0xFFB3CB), kWhite},
      {Hex(0xC3DC78), Hex(0xFFAE4F), kClear},  {Hex(0x8FDB96), Hex(0x48BD86), kYellow},
      {Hex(0xB0E070), Hex(0x8FCF4F), kOrange},
  };
  return kPlantings[(variant % kRoomVariants + kRoomVariants) % kRoomVariants];
}

/// A lawn that ends at `farZ` in low hills, under clouds.
Model Landscape(const Planting& planting, float farZ) {
  Model land;
  // The lawn runs from `farZ` - 20 to `farZ`, so a larger value pushes the horizon back and
  // shortens the ground in front.
  land.Add(Box({0, -0.05f, farZ - 10}, {24, 0.1f, 20}, kWhite, 0), Tiled(Grass(planting.lawn), 1.6f),
           Finishes::kFloor);
  // Odd hills are taller, paler and 0.5 further back, so two rows seem to overlap. The test also
  // holds for negative i, as -1 % 2 is -1 and counts as true. Centres are 3.4 apart and hills 6.4
  // wide, so they close the horizon.
  for (int i = -2; i <= 2; ++i) {
    const Color green = Lighter(Lerp(planting.lawn, kMint, 0.3f), i % 2 ? 0.3f : 0.12f);
    const Model hill(Ellipsoid(kZero, {3.2f, i % 2 ? 1.35f : 0.9f, 0.5f}, green), Finishes::kUnlit);
    land.Add(hill.WithDetail(1.5f), {i * 3.4f - 1.5f, 0, farZ + (i % 2 ? 0.5f : 0)});
  }
  return land.Add(Cloud(), {-1, 2.3f, farZ + 1}, kZero, 0.7f)
      .Add(Cloud(), {0.5f, 2.8f, farZ + 1}, {0, 180, 0}, 0.5f);
}

void AddFlowers(Model& land, Vec3 from, Vec3 to, int count, int variant) {
  // Flowers stand on both end points and evenly between them. The count must be at least 2,
  // because the step divides by `count` - 1.
  for (int i = 0; i < count; ++i) {
    const Color petals = i % 3 == 0 ? RoomTheme(variant).accent : i % 3 == 1 ? kWhite : kYellow;
    // Odd flowers are shifted by 0.18 to break up the row, and the tilt cycles through -7, 0 and 7
    // degrees.
    land.Add(Flower(petals).WithDetail(0.5f),
             Lerp(from, to, float(i) / (count - 1)) + kForward * (i % 2 * 0.18f), {0, 0, i % 3 * 7.0f - 7});
  }
}

}  // namespace

Model Garden(int variant) {
  const Planting& planting = PlantingOf(variant);

  Model garden = Landscape(planting, 5);
  // Everything planted stands at z 2.5 or beyond, which leaves the lawn in front free.
  garden.Add(Fence(8).WithDetail(0.5f), {0, 0, 3})
      .Add(Tree(planting.leaves, planting.fruit).Grounded(), {1.35f, 0, 3.7f}, kZero, 0.9f)
      .Add(Tree(Lighter(planting.leaves, 0.15f)).WithDetail(0.6f).Grounded(), {-2.2f, 0, 4}, kZero, 0.75f)
      .Add(Bush(kHedge, kRose).Grounded(), {-1.15f, 0, 2.55f})
      .Add(Bush(kHedge, kWhite).WithDetail(0.7f).Grounded(), {1.5f, 0, 2.5f}, kZero, 0.85f);
  AddFlowers(garden, {-0.45f, 0, 2.5f}, {0.85f, 0, 2.5f}, 6, variant);
  return garden;
}

namespace {

Model HouseFront(int variant, bool paved) {
  const Planting& planting = PlantingOf(variant);
  const Theme& theme = RoomTheme(variant);

  const Print paving = Tiled(Bricks(Hex(0xE4DDE8), Hex(0xCFC6DA)), 1.5f);
  Model drive = Landscape(planting, 7);
  // The paving's top is at 0.005, just above the lawn, so the two surfaces don't flicker through
  // each other. The kerbs span x 1.55 to 1.69 and cover the paving's edge at 1.6.
  if (paved)
    drive.Add(Model()
                  .Add(Box({0, -0.04f, -4}, {3.2f, 0.09f, 16}, kWhite, 0), paving, Finishes::kFloor)
                  .AddPair(Box({1.62f, 0, -4}, {0.14f, 0.08f, 16}, kCream, 0.035f), Finishes::kFloor));
  drive.Add(House(theme.wall, theme.accent), {-0.6f, 0, 5.1f})
      .Add(Fence(3.5f).WithDetail(0.5f), {3.1f, 0, 4.6f})
      .Add(Tree(planting.leaves, planting.fruit).Grounded(), {2.5f, 0, 5.4f})
      .Add(Bush(kHedge, kRose).Grounded(), {2.2f, 0, 3.7f})
      .Add(Bush(kHedge, kWhite).WithDetail(0.7f).Grounded(), {-2.7f, 0, 3.5f})
      .Add(Mailbox(theme.accent).Grounded(), {-1.9f, 0, 2.2f});
  // The flowers follow the kerb just outside it, at x 1.85, so they make sense only with the
  // drive.
  if (paved) AddFlowers(drive, {1.85f, 0, 0.6f}, {1.85f, 0, 3}, 5, variant);
  return drive;
}

}  // namespace

Model Driveway(int variant) { return HouseFront(variant, true); }

Model FrontYard(int variant) { return HouseFront(variant, false); }

Model Beach(int variant) {
  const Theme& theme = RoomTheme(variant);
  constexpr Color kSand = Hex(0xFBE3B0);
  constexpr Color kSea = Hex(0x6FD3E8);
  Model beach;
  // The sand ends at z 4, exactly where the sea begins, and the first line of foam lies over that
  // seam. The sea's top is at -0.01, a little below the sand. The paler far water overlaps it from
  // z 13 and lies 0.01 higher, so it is the one that shows.
  beach.Add(Box({0, -0.05f, -6}, {24, 0.1f, 20}, kWhite, 0), Tiled(Dots(kSand, Hex(0xF4D49A), 0.05f), 0.9f),
            Finishes::kFloor);
  // The sea, lighter toward the horizon, and the foam along its edge.
  beach.Add(Model(Box({0, -0.04f, 10}, {40, 0.06f, 12}, kSea, 0), Finishes::kUnlit))
      .Add(Model(Box({0, -0.03f, 18}, {60, 0.06f, 10}, Lighter(kSea, 0.35f), 0), Finishes::kUnlit))
      .Add(Model(Capsule({-20, 0, 4.05f}, {20, 0, 4.05f}, 0.07f, kWhite), Finishes::kUnlit))
      .Add(Model(Capsule({-20, 0, 5.2f}, {20, 0, 5.2f}, 0.04f, Lighter(kSea, 0.6f)), Finishes::kUnlit));
  beach.Add(PalmTree().Grounded(), {-2.3f, 0, 3.4f}, {0, 200, 0})
      .Add(PalmTree(Hex(0x4FBF6A)).WithDetail(0.7f).Grounded(), {2.4f, 0, 3.6f}, {0, -20, 0}, 0.85f)
      .Add(Sandcastle(theme.accent).Grounded(), {-1.65f, 0, 2.6f}, {0, 10, 0}, 0.9f)
      .Add(Cloud(), {-1.5f, 2.6f, 12}, kZero, 0.8f)
      .Add(Cloud(), {1.8f, 3.2f, 12}, {0, 180, 0}, 0.6f);
  // A striped towel on the sand.
  beach.Add(Model().Add(Box({0, 0.01f, 0}, {0.75f, 0.02f, 1.3f}, kWhite, 0.01f),
                        Tiled(Stripes(theme.accent, kWhite), 0.35f, Mapping::Top), Finishes::kCloth),
            {1.5f, 0, 2.2f}, {0, 25, 0});
  // A boat far out.
  const Model sail(Extrude(kZero, {{0, 0}, {0, 0.7f}, {0.45f, 0}}, 0.02f, kWhite, 0.01f));
  // Hull and sail are scaled together about the waterline. At z 11 the boat floats on the nearer
  // water, short of the paler strip.
  beach.Add(Model(Box({0, 0.06f, 0}, {0.7f, 0.14f, 0.2f}, theme.accent, 0.06f)).Add(sail, {-0.1f, 0.14f, 0}),
            {0.6f, 0, 11}, {0, 0, 0}, 0.8f);
  return beach;
}

Model Park(int variant) {
  const Planting& planting = PlantingOf(variant);
  const Theme& theme = RoomTheme(variant);
  Model park = Landscape(planting, 6);
  // The path covers z 2.45 to 3.35 with its top at 0.005, just over the grass. The flowers reach
  // at most 2.43 and the bench and lamp stand behind it, so keep them in step if it moves.
  park.Add(Box({0, -0.035f, 2.9f}, {24, 0.08f, 0.9f}, kWhite, 0),
           Tiled(Bricks(Hex(0xF1E4D2), Hex(0xDDCDB8)), 1.2f), Finishes::kFloor);
  // Water and rim share one centre and one scale; changing only one of them would pull the rim off
  // the water's edge.
  park.Add(Model(Cylinder({2.3f, -0.02f, 4.3f}, 1.1f, 0.05f, Hex(0x8FD8EE), 0.02f), Finishes::kGlass)
               .Scaled({1, 1, 0.55f}))
      .Add(Model(Torus({2.3f, 0, 4.3f}, 1.12f, 0.07f, Hex(0xD9CFC0))).Scaled({1, 1, 0.55f}))
      .Add(Duck(), {2.0f, 0.02f, 4.2f}, {0, 160, 0}, 1.4f)
      .Add(Bench(theme.accent).Grounded(), {-0.9f, 0, 3.6f})
      .Add(LampPost(Darker(theme.accent, 0.2f)).Grounded(), {0.4f, 0, 3.55f})
      .Add(Tree(planting.leaves, planting.fruit).Grounded(), {-2.4f, 0, 4.4f}, kZero, 0.95f)
      .Add(Tree(Lighter(planting.leaves, 0.15f)).WithDetail(0.6f).Grounded(), {3.9f, 0, 5.2f}, kZero, 0.8f)
      .Add(Tree(Darker(planting.leaves, 0.05f)).WithDetail(0.6f).Grounded(), {0.9f, 0, 5.6f}, kZero, 0.7f)
      .Add(Bush(kHedge, kRose).Grounded(), {-1.9f, 0, 3.6f}, kZero, 0.8f)
      .Add(Bush(kHedge, kWhite).WithDetail(0.7f).Grounded(), {1.05f, 0, 3.7f}, kZero, 0.7f);
  AddFlowers(park, {-0.4f, 0, 2.25f}, {1.6f, 0, 2.25f}, 6, variant);
  return park;
}

Model SnowyGarden(int variant) {
  const Theme& theme = RoomTheme(variant);
  constexpr Color kSnow = Hex(0xF4F8FF);
  Model garden;
  garden.Add(Box({0, -0.05f, -5}, {24, 0.1f, 20}, kWhite, 0), Tiled(Dots(kSnow, Hex(0xE2ECFA), 0.08f), 1.1f),
             Finishes::kFloor);
  // Ground, hills and clouds repeat the layout of Landscape with a far edge of 5, in snow colours.
  // A change to the layout there has to be made here as well.
  for (int i = -2; i <= 2; ++i) {
    const Model hill(Ellipsoid(kZero, {3.2f, i % 2 ? 1.35f : 0.9f, 0.5f}, i % 2 ? Hex(0xE8F0FC) : kWhite),
                     Finishes::kUnlit);
    garden.Add(hill.WithDetail(1.5f), {i * 3.4f - 1.5f, 0, 5 + (i % 2 ? 0.5f : 0)});
  }
  // The strip of snow is as long as the fence and lies along it at y 0.95, so the two must be
  // moved together.
  garden.Add(Fence(8).WithDetail(0.5f), {0, 0, 3})
      .Add(Model(Box({0, 0.95f, 3.02f}, {8, 0.06f, 0.1f}, kSnow, 0.03f)))
      .Add(FirTree(Hex(0x3FAE72), true).Grounded(), {1.4f, 0, 3.7f}, kZero, 1.1f)
      .Add(FirTree(Hex(0x52BE84), true).WithDetail(0.6f).Grounded(), {-2.3f, 0, 4.1f}, kZero, 0.9f)
      .Add(FirTree(Hex(0x3FAE72), true).WithDetail(0.6f).Grounded(), {-3.2f, 0, 4.6f}, kZero, 0.7f)
      .Add(Snowman(theme.accent).Grounded(), {-1.6f, 0, 2.55f}, {0, 25, 0})
      .Add(Model(Ellipsoid({0, 0, 0}, {0.5f, 0.22f, 0.35f}, kSnow), Finishes::kCloth), {0.3f, 0, 2.55f})
      .Add(Cloud(), {-1, 2.3f, 6}, kZero, 0.7f)
      .Add(Cloud(), {0.5f, 2.8f, 6}, {0, 180, 0}, 0.5f);
  return garden;
}

Model PondPark(int variant) {
  const Planting& planting = PlantingOf(variant);
  const Theme& theme = RoomTheme(variant);

  Model park = Landscape(planting, 7);
  // The pond: a rim of pale stones round still water, and reeds at its back.
  park.Add(Model(Ellipsoid(kZero, {1.45f, 0.08f, 0.62f}, Hex(0xE6E0D6))).WithDetail(0.8f), {-1.55f, 0, 4.4f})
      .Add(Model(Ellipsoid(kZero, {1.28f, 0.1f, 0.5f}, Hex(0x7CCDEE)), Finishes::kPlastic).WithDetail(0.8f),
           {-1.55f, 0.01f, 4.4f});
  // The reeds stand 0.28 apart from x -2.35 to -1.23, with heights of 0.45, 0.57, 0.69, 0.45 and
  // 0.57.
  for (int i = 0; i < 5; ++i) {
    const float x = -2.35f + 0.28f * static_cast<float>(i);
    const float height = 0.45f + 0.12f * static_cast<float>(i % 3);
    park.Add(Model(Capsule({x, 0, 4.85f}, {x + 0.04f, height, 4.9f}, 0.035f, Hex(0x5DAE4A))));
  }
  // A low hedge along the back of the lawn, with a gap for the path.
  for (const float x : {-2.6f, -1.75f, 1.75f, 2.6f}) {
    // The bushes leave x -1.75 to 1.75 open, and the flowers at z 2.7 fill the middle of that gap.
    park.Add(Bush(kHedge, x < 0 ? theme.accent : kWhite).WithDetail(0.6f).Grounded(), {x, 0, 3.1f}, kZero,
             0.8f);
  }
  park.Add(Tree(planting.leaves, planting.fruit).Grounded(), {1.6f, 0, 4.6f}, kZero, 0.95f)
      .Add(Tree(Lighter(planting.leaves, 0.15f)).WithDetail(0.6f).Grounded(), {2.9f, 0, 5.4f}, kZero, 0.8f)
      .Add(Tree(Darker(planting.leaves, 0.08f)).WithDetail(0.6f).Grounded(), {-0.4f, 0, 6.2f}, kZero, 0.7f);
  AddFlowers(park, {-0.9f, 0, 2.7f}, {0.9f, 0, 2.7f}, 5, variant);
  return park;
}

}  // namespace Hometide::Art
