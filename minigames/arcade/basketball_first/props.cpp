#include "minigames/arcade/basketball_first/props.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Basketball {

using namespace Art;

namespace {

constexpr Vec2 kDoor{4.2f, 2.75f};
constexpr float kDriveWidth = 13;

Print Paving(const Level& level) {
  switch (level.ground) {
    case Ground::Asphalt: return Tiled(Dots(Hex(0xB9BDD6), Hex(0xC4C8DE), 0.06f), 0.6f);
    case Ground::Stone: return Tiled(Bricks(Hex(0xF0DCC8), Hex(0xDCC2AC)), 2.6f);
    case Ground::SolidColor: break;
  }
  return Tiled(Artwork(4, 4, Hex(0xFFB9A0)), 1);
}

Model Drive(const Level& level) {
  const Artwork key = Artwork(400, 400).Svg(
      "<path d='M80 0V250a120 120 0 0 0 240 0V0M80 250H320' fill='none' stroke='#fff' stroke-width='8'/>");
  return Model()
      .Add(Box({0, 0, -9}, {kDriveWidth, 0.04f, 18}, kWhite, 0), Paving(level), Finishes::kFloor)
      .AddPair(Box({kDriveWidth / 2 + 0.1f, 0, -9}, {0.26f, 0.16f, 18}, kCream, 0.07f), Finishes::kFloor)
      .Card(key, {0, 0.03f, -2.7f}, 5.4f, kFaceUp);
}

/// An open one is rolled half up, before a shelf of toys.
Model GarageDoor(Color color, bool open) {
  const float gap = open ? 1.5f : 0;
  const float side = kDoor.x / 2;
  Model door;
  door.Add(Pipe({{-side, 0, -0.08f}, {-side, kDoor.y, -0.08f}, {side, kDoor.y, -0.08f}, {side, 0, -0.08f}},
                0.13f, kWhite, 0.3f))
      .Add(Box({0, (kDoor.y + gap) / 2, -0.06f}, {kDoor.x, kDoor.y - gap, 0.12f}, kWhite, 0),
           Tiled(Bands(Lighter(color, 0.62f), Lighter(color, 0.35f), 0.1f), 0.55f), Finishes::kWall)
      .Add(Capsule({-0.3f, gap + 0.3f, -0.17f}, {0.3f, gap + 0.3f, -0.17f}, 0.06f, kWhite));
  if (!open) return door;
  return door
      .Add(
          Model(Box({0, gap / 2, 0}, {kDoor.x, gap, 0.04f}, Lerp(kLilac, kSlate, 0.35f), 0), Finishes::kWall))
      .Add(Props::Rocket().WithDetail(0.5f), {-0.5f, 0, -0.3f}, kZero, 3.4f)
      .Add(Props::ToyBlock().WithDetail(0.5f), {1.3f, 0, -0.3f}, kZero, 5);
}

Model Garage(const Level& level) {
  const Theme& theme = RoomTheme(level.variant);
  const Outline gable{{-3, 0}, {-3, 5.4f}, {0, 7.1f}, {3, 5.4f}, {3, 0}};
  const Outline eaves{{-3.4f, 5.1f}, {-3.6f, 5.5f}, {0, 7.55f}, {3.6f, 5.5f}, {3.4f, 5.1f}, {0, 7}};
  return Model()
      .Add(Extrude({0, 0, 1.5f}, gable, 3, kWhite, 0.06f),
           Tiled(Bands(theme.wall, Darker(theme.wall, 0.07f), 0.12f), 0.45f), Finishes::kWall)
      .Add(Model(Extrude({0, 0, 1.5f}, eaves, 3.6f, theme.accent, 0.14f)))
      .Add(GarageDoor(theme.accent, level.garageOpen))
      .Add(Model()
               .AddPair(Capsule({2.82f, 0.1f, -0.12f}, {2.82f, 5.2f, -0.12f}, 0.09f, kWhite))
               .AddPair(Box({2.62f, 3.3f, -0.08f}, {0.18f, 0.34f, 0.12f}, theme.accent, 0.06f))
               .AddPair(Sphere({2.62f, 3.3f, -0.26f}, 0.17f, kButter), Finishes::kChina)
               .WithDetail(0.5f));
}

}  // namespace

Model GarageYard(const Level& level) {
  return Model()
      .Add(Drive(level))
      .Add(Garage(level))
      .Add(Props::Plant(kOrange).WithDetail(0.5f).Grounded(), {-3.5f, 0, -0.45f}, kZero, 1.7f)
      .Add(Props::Plant(kPink).WithDetail(0.5f).Grounded(), {3.5f, 0, -0.45f}, kZero, 1.7f);
}

Model Backdrop(const Level& level) {
  return Model()
      .Add(Garden(level.variant).WithDetail(0.7f), kZero, kZero, Court::kScale)
      .Add(Props::Cloud().WithDetail(0.6f), {-3, 13, 10}, kZero, 1.4f);
}

std::vector<Court::Toy> DriveToys(int variant) {
  switch (variant % 5) {
    case 0:
      return {{Props::Teddy(kOak, kRed).Grounded(), {-1.3f, 0, -1.75f}, 20, 2.6f, {0.36f, 0.78f}},
              {Props::Ball(kBlue).Grounded(), {1.5f, 0, -1.75f}, 0, 2.2f, {0.26f, 0.52f}}};
    case 1:
      return {{Props::StackingRings().Grounded(), {1.5f, 0, -1.55f}, 0, 3, {0.36f, 0.72f}},
              {Props::ToyBlock(kBlue, "A").Grounded(), {-1.7f, 0, -1.75f}, -20, 3.4f, {0.2f, 0.34f}},
              {Props::ToyBlock(kYellow, "B").Grounded(), {-1.2f, 0, -1.35f}, 15, 3.4f, {0.2f, 0.34f}}};
    case 2:
      return {{Props::Rocket(kOrange).Grounded(), {-1.6f, 0, -1.45f}, 30, 2.8f, {0.3f, 0.9f}},
              {Props::Duck().Grounded(), {1.5f, 0, -1.75f}, -30, 3.2f, {0.25f, 0.4f}}};
    case 3:
      return {{Props::Rug({1.3f, 0.9f}, kButter), {1.35f, 0.01f, -1.55f}, 10, 1.3f, {}},
              {Props::Teddy(kPeach, kViolet).Grounded(), {1.05f, 0.02f, -1.45f}, -15, 2.5f, {0.35f, 0.75f}},
              {Props::Teapot(kPink).Grounded(), {1.75f, 0.02f, -1.65f}, -30, 2, {0.3f, 0.55f}}};
    default:
      return {{Props::FruitBowl(kCream).Grounded(), {-1.55f, 0, -1.55f}, 0, 2.2f, {0.32f, 0.32f}},
              {Props::Ball(kGreen).Grounded(), {1.55f, 0, -1.65f}, 0, 2.2f, {0.26f, 0.52f}}};
  }
}

}  // namespace Hometide::Basketball
