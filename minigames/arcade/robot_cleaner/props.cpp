#include "minigames/arcade/robot_cleaner/props.h"

#include "art/props/props.h"
#include "engine/core/random.h"

namespace Hometide::RoboCleaner {

using namespace Art;

namespace {

constexpr float kGap = 0.12f;  // between neighbours

/// Stretched to a footprint and a height.
Model Fitted(const Model& model, Vec2 size, float height) {
  const Vec3 middle = WithY(model.Bounds().Center(), 0);
  return model.Moved(-middle).Scaled(Vec3(size.x, height, size.y) / model.Bounds().Size());
}

Model CoffeeTable(Vec2 size, Color color) {
  return Model()
      .Add(Props::Table({size.x, 0.45f, size.y}, color))
      .Add(Props::FruitBowl(kCream), {-0.4f, 0.45f, 0}, kZero, 2.1f)
      .Add(Props::Mug(kWhite), {0.42f, 0.45f, 0}, kZero, 2.8f);
}

Model DiningTable(Vec2 size, Color color) {
  Model table;
  table.Add(Props::Table({size.x - 0.06f, 0.55f, size.y - 0.06f}))
      .Add(Box({0, 0.5f, 0}, {size.x, 0.16f, size.y}, kWhite, 0.06f), Tiled(Gingham(color), 0.6f),
           Finishes::kCloth)
      .Add(Props::Teapot(color), {0.4f, 0.58f, 0.35f}, kZero, 2.6f);
  for (const Vec2 place : {Vec2(-0.42f, 0.35f), Vec2(0.1f, -0.45f)}) {
    table.Add(Props::Plate(kYellow), {place.x, 0.58f, place.y}, kZero, 2.7f)
        .Add(Props::Pancakes(), {place.x, 0.61f, place.y}, kZero, 2.4f);
  }
  return table;
}

Model Piano(Vec2 size, Color color) {
  Model piano;
  piano.Add(Box({0, 0.38f, size.y / 4}, {size.x, 0.76f, size.y / 2}, color, 0.08f))
      .Add(Box({0, 0.2f, 0}, {size.x, 0.4f, size.y}, color, 0.08f))
      .Add(Box({0, 0.4f, -0.19f}, {size.x - 0.24f, 0.08f, 0.38f}, kWhite, 0.02f),
           Tiled(Stripes(kWhite, kSlate, 0.1f), 0.164f, Mapping::Top))
      .Card(EmojiArt("🎵"), {0, 0.765f, size.y / 4}, 0.32f, kFaceUp);
  for (const int key : {-4, -3, -1, 0, 1, 3, 4})
    piano.Add(Box({key * 0.164f, 0.46f, -0.11f}, {0.09f, 0.06f, 0.22f}, kInk, 0.02f));
  return piano;
}

Model ToyBox(Vec2 size, Color color) {
  return Model(Box({0, 0.22f, 0}, {size.x, 0.44f, size.y}, color, 0.09f)
                   .Cut(Box({0, 0.5f, 0}, {size.x - 0.18f, 0.5f, size.y - 0.18f}, Darker(color), 0.05f)))
      .Add(Props::Ball(), {-0.14f, 0.25f, 0.12f}, kZero, 1.7f)
      .Add(Props::Duck(), {0.12f, 0.28f, -0.14f}, kZero, 3.2f);
}

/// With its long side along x.
Model Lengthwise(Furniture kind, Vec2 size, Color color) {
  switch (kind) {
    case Furniture::Armchair:
    case Furniture::Sofa:
      return Fitted(Props::Sofa(color, kButter, std::max(size.x * 0.85f, 0.9f)), size, 0.8f);
    case Furniture::Plant:
      return Model(Cylinder({0, 0.06f, 0}, size.x / 2, 0.12f, kCream))
          .Add(Fitted(Props::Plant(color), size, 0.9f), kUp * 0.1f);
    case Furniture::ToyBox: return ToyBox(size, color);
    case Furniture::Bed:
      return Fitted(Props::Bed(color), {size.y, size.x}, 0.8f).Turned({0, size.x > size.y ? 90 : 0, 0});
    case Furniture::CoffeeTable: return CoffeeTable(size, color);
    case Furniture::DiningTable: return DiningTable(size, color);
    case Furniture::Piano: return Piano(size, color);
  }
  return Model();
}

}  // namespace

Model FurnitureModel(const Piece& piece) {
  const Vec2 size = Vec2(piece.cells.size) - kGap;
  const Model model = size.y > size.x
                          ? Lengthwise(piece.kind, {size.y, size.x}, piece.color).Turned({0, -90, 0})
                          : Lengthwise(piece.kind, size, piece.color);
  return model.WithDetail(0.55f);
}

Model Robot() {
  const Artwork face = Artwork(128, 128)
                           .Circle({64, 64}, 62, kInk)
                           .Svg(
                               "<path d='M42 42v18M86 42v18' stroke='#7DF9FF' stroke-width='18'/>"
                               "<path d='M46 86q18 18 36 0' fill='none' stroke='#7DF9FF' stroke-width='9'/>");
  Model robot;
  robot.Add(Cylinder({0, 0.17f, 0}, 0.42f, 0.28f, kWhite, 0.1f))
      .Add(Torus({0, 0.13f, 0}, 0.41f, 0.065f, kRed))
      .Card(face, {0, 0.315f, -0.02f}, 0.56f, kFaceUp)
      .AddPair(Sphere({0.24f, 0.32f, 0.26f}, 0.07f, kYellow));
  for (const float angle : {15.0f, 45.0f, 75.0f}) {
    const Vec3 hub{0.27f, 0.04f, 0.27f};
    robot.AddPair(Capsule(hub, hub + AngleAxis(angle, kUp) * kForward * 0.24f, 0.018f, kViolet));
  }
  return robot;
}

Model Dock() {
  return Model(Cylinder({0, 0.015f, 0}, 0.56f, 0.03f, kGreen), Finishes::kEmissive)
      .Add(Box({0, 0.28f, 0.6f}, {0.8f, 0.56f, 0.24f}, kWhite, 0.1f))
      .Add(Torus({0, 0.03f, 0}, 0.55f, 0.035f, kWhite))
      .Card(EmojiArt("⚡"), {0, 0.035f, 0}, 0.6f, kFaceUp)
      .Add(Capsule({-0.18f, 0.54f, 0.58f}, {0.18f, 0.54f, 0.58f}, 0.05f, kGreen), Finishes::kEmissive);
}

Model Crumbs(int seed) {
  RandomStream random(seed + 1);
  Artwork crumbs(128, 128);
  for (int i = 0; i < 9; ++i)
    crumbs.Circle(Vec2(64) + random.InsideUnitCircle() * 54.0f, random.Range(3.0f, 8.0f),
                  i % 3 ? kOak : kBrown);
  return Model().Card(crumbs, kUp * 0.045f, 0.75f, kFaceUp);
}

Model GridFloor(Color tile, Color kerb) {
  constexpr float kCell = 96;  // pixels
  const Vec2 size(kGrid);
  Artwork tiles(kGrid.x * kCell, kGrid.y * kCell, kWhite);
  for (int x = 0; x < kGrid.x; ++x) {
    for (int z = 0; z < kGrid.y; ++z) {
      const Vec2 middle = (Vec2(x, z) + 0.5f) * kCell;
      tiles.Rectangle(middle, Vec2(kCell - 5), Lighter(tile, (x + z) % 2 ? 0.45f : 0.7f), 12);
      if (x == kRobotStart.x)
        tiles.Line({middle + Vec2(-20, 10), middle + Vec2(0, -10), middle + Vec2(20, 10)}, 11,
                   Darker(kerb, 0.1f));
    }
  }
  constexpr float kOut = 0.12f;
  const float door = kRobotStart.x;
  return Model()
      .Add(Box({size.x / 2, 0, size.y / 2}, {size.x + 0.1f, 0.04f, size.y + 0.1f}, kWhite, 0),
           Stretched(tiles, Mapping::Top), Finishes::kFloor)
      .Add(Model(Pipe({{door - kOut, 0.1f, size.y + kOut},
                       {-kOut, 0.1f, size.y + kOut},
                       {-kOut, 0.1f, -kOut},
                       {size.x + kOut, 0.1f, -kOut},
                       {size.x + kOut, 0.1f, size.y + kOut},
                       {door + 1 + kOut, 0.1f, size.y + kOut}},
                      kOut, kerb, 0.15f))
               .WithDetail(2));
}

}  // namespace Hometide::RoboCleaner
