/*
 * Builds the room's models out of simple shapes, ready-made props and drawn pictures.
 * FurnitureModel shrinks a piece's footprint by the gap, hands it to Lengthwise with the long side
 * along x, and turns the result for pieces that are longer along z. The furniture helpers
 * therefore work about the origin and need only handle one direction. GridFloor draws its cells
 * into a single picture through DrawCell, with CellMiddle turning grid rows into picture rows, and
 * lays a kerb round it that is open at the robot's lane.
 */
#include "minigames/arcade/robot_cleaner/props.h"

#include "art/props/props.h"
#include "engine/core/random.h"

namespace Hometide::RoboCleaner {

using namespace Art;

namespace {

// Taken off each side's length once, not per cell: 1 cell gives 0.88 and 2 cells give 1.88.
constexpr float kGap = 0.12f;  // between neighbours

/// Stretched to a footprint and a height.
Model Fitted(const Model& model, Vec2 size, float height) {
  // Only x and z are centred. The height is left alone, so a model that stands on y 0 still does
  // after the scaling, which is about the origin. The model needs some extent on all three axes,
  // as each is a divisor.
  const Vec3 middle = WithY(model.Bounds().Center(), 0);
  return model.Moved(-middle).Scaled(Vec3(size.x, height, size.y) / model.Bounds().Size());
}

Model CoffeeTable(Vec2 size, Color color) {
  // A low table with a thick, round top, so that it reads as a table and not as a rug from above.
  Model table;
  // The top spans y 0.34 to 0.46 and the lighter inlay ends at 0.485, so the bowl and mug at 0.49
  // stand just clear of it.
  table.Add(Box({0, 0.4f, 0}, {size.x, 0.12f, size.y}, color, 0.06f))
      .Add(Box({0, 0.47f, 0}, {size.x - 0.16f, 0.03f, size.y - 0.16f}, Lighter(color, 0.35f), 0.015f));
  // The legs reach from the floor to 0.36, which sinks them 0.02 into the top and leaves no gap.
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f})
      table.Add(Cylinder({x * (size.x / 2 - 0.12f), 0.18f, z * (size.y / 2 - 0.12f)}, 0.055f, 0.36f, kCream));
  }
  // Keeps the bowl and the mug 0.45 from the ends: on a table 1.88 long they stand at -0.49 and
  // 0.49.
  const float along = size.x / 2 - 0.45f;
  return table.Add(Props::FruitBowl(kCream), {-along, 0.49f, 0}, kZero, 2.1f)
      .Add(Props::Mug(kWhite), {along, 0.49f, 0}, kZero, 2.8f);
}

Model DiningTable(Vec2 size, Color color) {
  Model table;
  // The cloth encloses the table's top and ends at y 0.58, the height at which the teapot and
  // plates are put.
  table.Add(Props::Table({size.x - 0.06f, 0.55f, size.y - 0.06f}))
      .Add(Box({0, 0.5f, 0}, {size.x, 0.16f, size.y}, kWhite, 0.06f), Tiled(Gingham(color), 0.6f),
           Finishes::kCloth)
      .Add(Props::Teapot(color), {0.4f, 0.58f, 0.35f}, kZero, 2.6f);
  // These places do not scale with the size. They suit a table of 2 by 2 cells, which reaches 0.94
  // from its middle; a smaller one would need its own.
  for (const Vec2 place : {Vec2(-0.42f, 0.35f), Vec2(0.1f, -0.45f)}) {
    table.Add(Props::Plate(kYellow), {place.x, 0.58f, place.y}, kZero, 2.7f)
        .Add(Props::Pancakes(), {place.x, 0.61f, place.y}, kZero, 2.4f);
  }
  return table;
}

Model Piano(Vec2 size, Color color) {
  Model piano;
  // The tall case fills the back half, z from 0 up, and the lower box the whole depth, which
  // leaves a ledge in front for the keyboard.
  piano.Add(Box({0, 0.38f, size.y / 4}, {size.x, 0.76f, size.y / 2}, color, 0.08f))
      .Add(Box({0, 0.2f, 0}, {size.x, 0.4f, size.y}, color, 0.08f))
      .Add(Box({0, 0.4f, -0.19f}, {size.x - 0.24f, 0.08f, 0.38f}, kWhite, 0.02f),
           Tiled(Stripes(kWhite, kSlate, 0.1f), 0.164f, Mapping::Top))
      .Card(EmojiArt("🎵"), {0, 0.765f, size.y / 4}, 0.32f, kFaceUp);
  // Leaving out -2 and 2 parts the black keys into groups of two, three and two. Their pitch of
  // 0.164 is also the width of the stripes' tile, and a piano 1.88 long has a keyboard of 1.64,
  // ten tiles, so change these numbers together.
  for (const int key : {-4, -3, -1, 0, 1, 3, 4})
    piano.Add(Box({key * 0.164f, 0.46f, -0.11f}, {0.09f, 0.06f, 0.22f}, kInk, 0.02f));
  return piano;
}

Model ToyBox(Vec2 size, Color color) {
  // The cut starts at y 0.25 and goes out through the top at 0.44. It leaves walls 0.09 thick and
  // a floor at 0.25, on which the ball is set.
  return Model(Box({0, 0.22f, 0}, {size.x, 0.44f, size.y}, color, 0.09f)
                   .Cut(Box({0, 0.5f, 0}, {size.x - 0.18f, 0.5f, size.y - 0.18f}, Darker(color), 0.05f)))
      .Add(Props::Ball(), {-0.14f, 0.25f, 0.12f}, kZero, 1.7f)
      .Add(Props::Duck(), {0.12f, 0.28f, -0.14f}, kZero, 3.2f);
}

Model Desk(Vec2 size, Color color) {
  Model desk = Props::Table({size.x, 0.6f, size.y}, color, kCream);
  const Artwork paper =
      Artwork(160, 112, kWhite)
          .Svg("<path d='M24 34h112M24 58h90M24 82h100' stroke='#9BB8E8' stroke-width='8'/>");
  // The books and the cactus keep their distance from the ends as the desk grows, while the paper
  // and pencil stay near the middle. The paper lies 0.005 above the top so that the two surfaces
  // do not coincide.
  return desk.Add(Props::Books(4, 2), {-size.x / 2 + 0.3f, 0.6f, 0.05f}, {0, 90, 0}, 1.3f)
      .Card(paper, {0.05f, 0.605f, -0.05f}, 0.5f, {90, 0, -8})
      .Add(Props::Pencil(kYellow), {0.12f, 0.62f, -0.06f}, {0, 60, 0}, 2.0f)
      .Add(Props::Cactus(kPink), {size.x / 2 - 0.25f, 0.6f, 0.15f}, kZero, 1.6f);
}

Model Counter(Vec2 size, Color color) {
  // Kitchen units: a hob with a pot, and on a long run a sink as well.
  Model counter = Props::Counter({size.x, 0.8f, size.y}, color, kCream);
  // The limit of 2.5 tells a run of 3 cells (2.88) from one of 2 (1.88). The hob's middle is then
  // at 0.94 or at 0.35.
  const float hob = size.x > 2.5f ? size.x / 2 - 0.5f : 0.35f;
  counter.Add(Box({hob, 0.8f, 0}, {0.64f, 0.03f, 0.6f}, kInk, 0.02f));
  for (const Vec2 ring : {Vec2(-0.15f, -0.14f), Vec2(0.15f, 0.14f), Vec2(-0.15f, 0.14f), Vec2(0.15f, -0.14f)})
    counter.Add(Torus({hob + ring.x, 0.82f, ring.y}, 0.09f, 0.012f, kRed));
  // The offset is that of the first ring, so the pot stands on it and must move with it.
  counter.Add(Props::CookingPot(kRed), {hob - 0.15f, 0.82f, -0.14f}, {0, 30, 0}, 1.3f);
  if (size.x > 2.5f) {
    // The sink takes x from -0.55 to 0.15, clear of the long counter's hob, which begins at 0.62.
    counter.Add(Box({-0.2f, 0.8f, 0}, {0.7f, 0.03f, 0.56f}, kSteel, 0.02f), Finishes::kMetal)
        .Add(Box({-0.2f, 0.81f, 0}, {0.56f, 0.03f, 0.42f}, Hex(0x9FD8F2), 0.08f), Finishes::kChina)
        .Add(Props::Faucet(), {-0.2f, 0.8f, 0.27f}, kZero, 1.4f);
  }
  // On a long run the board lies left of the sink, from -1.14 to -0.64. On a short one it takes
  // -0.65 to -0.15, and the hob begins at 0.03.
  const float board = size.x > 2.5f ? 0.55f - size.x / 2 : -0.4f;
  return counter.Add(Box({board, 0.82f, 0}, {0.5f, 0.04f, 0.38f}, kPine, 0.02f), Finishes::kWood)
      .Add(Props::Apple(), {board - 0.1f, 0.84f, 0.05f}, kZero, 2.0f)
      .Add(Props::Banana(), {board + 0.1f, 0.84f, -0.04f}, {0, 30, 0}, 1.5f);
}

Model Teddy(Vec2 size, Color color) {
  // A big bear on a floor cushion.
  return Model(Cylinder({0, 0.07f, 0}, size.x / 2, 0.14f, color, 0.06f), Finishes::kCloth)
      .Add(Cylinder({0, 0.15f, 0}, size.x / 2 - 0.06f, 0.04f, Lighter(color, 0.35f), 0.02f), Finishes::kCloth)
      .Add(Props::Teddy(kOak, color), {0, 0.15f, 0}, kZero, 2.1f);
}

/// With its long side along x.
Model Lengthwise(Furniture kind, Vec2 size, Color color) {
  // Each kind has its case and there is no default, so that a compiler can warn when a new kind is
  // added without one.
  switch (kind) {
    case Furniture::Armchair:
    case Furniture::Sofa:
      // The minimum matters for one cell, where 0.88 * 0.85 is about 0.75 and 0.9 is used instead.
      // Fitted then brings any sofa to its exact footprint.
      return Fitted(Props::Sofa(color, kButter, std::max(size.x * 0.85f, 0.9f)), size, 0.8f);
    case Furniture::Plant:
      // The plant is lifted 0.1 onto a base 0.12 high, so it sinks in slightly and does not float.
      return Model(Cylinder({0, 0.06f, 0}, size.x / 2, 0.12f, kCream))
          .Add(Fitted(Props::Plant(color), size, 0.9f), kUp * 0.1f);
    case Furniture::ToyBox: return ToyBox(size, color);
    case Furniture::Bed:
      // The bed's own length runs along z, so the sizes are swapped for the fitting and the bed is
      // then turned to lie along x. For a bed of 1 by 2 cells, FurnitureModel's turn of -90
      // cancels this one of 90. A square bed gets neither.
      return Fitted(Props::Bed(color), {size.y, size.x}, 0.8f).Turned({0, size.x > size.y ? 90 : 0, 0});
    case Furniture::CoffeeTable: return CoffeeTable(size, color);
    case Furniture::DiningTable: return DiningTable(size, color);
    case Furniture::Piano: return Piano(size, color);
    case Furniture::Desk: return Desk(size, color);
    case Furniture::Counter: return Counter(size, color);
    case Furniture::Teddy: return Teddy(size, color);
  }
  // Reached only with a value that is none of the named kinds.
  return Model();
}

}  // namespace

Model FurnitureModel(const Piece& piece) {
  const Vec2 size = Vec2(piece.cells.size) - kGap;
  // A piece of 1 by 2 cells is built as 1.88 by 0.88 and then turned. Square ones are not turned.
  // The model lies about the origin, whereas a GridModel's object stands at the corner of its
  // footprint, so whoever joins the two must allow for half the footprint.
  const Model model = size.y > size.x
                          ? Lengthwise(piece.kind, {size.y, size.x}, piece.color).Turned({0, -90, 0})
                          : Lengthwise(piece.kind, size, piece.color);
  return model.WithDetail(0.55f).Grounded();
}

Model Robot() {
  // A round vacuum seen from above: a white dome on a dark skirt, a red bumper round its front, a face on its
  // screen, and two sweeping brushes that stick out ahead of it (+z is forward).
  const Artwork face =
      Artwork(128, 128)
          .Circle({64, 64}, 62, kInk)
          .Circle({64, 64}, 55, Lighter(kInk, 0.12f))
          .Svg(
              "<ellipse cx='44' cy='54' rx='11' ry='15' fill='#7DF9FF'/>"
              "<ellipse cx='84' cy='54' rx='11' ry='15' fill='#7DF9FF'/>"
              "<circle cx='48' cy='48' r='4' fill='#fff'/><circle cx='88' cy='48' r='4' fill='#fff'/>"
              "<path d='M46 82q18 16 36 0' fill='none' stroke='#7DF9FF' stroke-width='9'/>");
  Model robot;
  // The box begins at z 0, so the intersection keeps the front half of the ring.
  const Shape bumper =
      Torus({0, 0.1f, 0}, 0.43f, 0.06f, kRed).Intersect(Box({0, 0.1f, 0.3f}, {1.2f, 0.3f, 0.6f}, kRed));
  robot
      .Add(Lathe(
          {{0.4f, 0}, {0.45f, 0.05f}, {0.45f, 0.13f, kWhite}, {0.42f, 0.24f}, {0.3f, 0.32f}, {0, 0.35f}},
          kSlate, 0.05f))
      .Add(bumper)
      .Add(Torus({0, 0.3f, -0.01f}, 0.29f, 0.018f, kSky))
      .Add(Cylinder({0, 0.33f, -0.02f}, 0.26f, 0.05f, kInk, 0.02f))
      .Card(face, {0, 0.357f, -0.02f}, 0.48f, kFaceUp)
      .Add(Sphere({0, 0.29f, 0.33f}, 0.045f, kGreen), Finishes::kEmissive);
  // Three bristles stand 120 degrees apart on each hub. The start of 30 degrees changes sign with
  // the side, which makes the two brushes mirror images. The foremost tips reach z 0.49, ahead of
  // the body's 0.45.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 hub{side * 0.32f, 0.04f, 0.3f};
    robot.Add(Cylinder(hub, 0.065f, 0.04f, kYellow));
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
      const Vec3 tip = hub + AngleAxis(angle + side * 30, kUp) * kForward * 0.22f;
      robot.Add(Capsule(hub, tip, 0.028f, kYellow));
    }
  }
  return robot.Grounded();
}

Model Dock() {
  // A charging base against the wall, with a glowing pad that reaches toward the floor's opening.
  const Artwork pad = Artwork(256, 256)
                          .Rectangle({128, 128}, {250, 250}, Lighter(kGreen, 0.55f), 60)
                          .Rectangle({128, 128}, {212, 212}, Lighter(kGreen, 0.2f), 46)
                          .Emoji("⚡", {128, 128}, 130);
  Model dock;
  // The dock faces -z, back into the room: the pad lies in front and the housing stands behind it.
  // The housing's face is at z 0.45, the lit panel comes out to 0.43, and the sticker lies on the
  // panel's face, so these depths must move together.
  dock.Card(pad, {0, 0.02f, -0.15f}, 1.0f, kFaceUp)
      .Add(Box({0, 0.05f, 0.5f}, {1.1f, 0.1f, 0.5f}, kSlate, 0.05f))
      .Add(Box({0, 0.62f, 0.62f}, {1.0f, 1.24f, 0.34f}, kWhite, 0.24f))
      .Add(Box({0, 0.6f, 0.45f}, {0.72f, 0.74f, 0.04f}, Lighter(kGreen, 0.5f), 0.1f), Finishes::kEmissive)
      .Sticker(EmojiArt("⚡"), {0, 0.6f, 0.43f}, 0.56f)
      .Add(Capsule({-0.24f, 1.12f, 0.45f}, {0.24f, 1.12f, 0.45f}, 0.045f, kGreen), Finishes::kEmissive)
      .AddPair(Box({0.25f, 0.13f, 0.3f}, {0.1f, 0.05f, 0.14f}, kGold, 0.02f), Finishes::kMetal);
  return dock.Grounded();
}

Model Remote() {
  // A toy's remote, with an aerial, so it does not read as a phone.
  Model remote(Box({0, 0, 0.03f}, {0.075f, 0.04f, 0.19f}, kBlue, 0.018f));
  remote.Add(Cylinder({0, 0.02f, 0.08f}, 0.022f, 0.016f, kRed))
      .AddPair(Cylinder({0.018f, 0.02f, 0.03f}, 0.011f, 0.014f, kYellow))
      .Add(Capsule({0.025f, 0.005f, 0.12f}, {0.025f, 0.02f, 0.26f}, 0.006f, kSlate))
      .Add(Sphere({0.025f, 0.02f, 0.265f}, 0.014f, kRed));
  return remote;
}

Model Goal() {
  // The two chevrons point to the top of the picture.
  const Artwork ring =
      Artwork(256, 256)
          .Circle({128, 128}, 122, Lighter(kGreen, 0.3f).WithAlpha(0.55f))
          .Svg(
              "<circle cx='128' cy='128' r='104' fill='none' stroke='#ffffff' stroke-width='14' "
              "stroke-dasharray='30 22'/>"
              "<path d='M88 120 L128 80 L168 120' fill='none' stroke='#ffffff' stroke-width='18' "
              "stroke-linecap='round' stroke-linejoin='round'/>"
              "<path d='M88 170 L128 130 L168 170' fill='none' stroke='#ffffff' stroke-width='18' "
              "stroke-linecap='round' stroke-linejoin='round'/>");
  // The height of 0.035 lies between the floor's top at 0.02 and the crumbs' picture at 0.045, so
  // that flat layers on one cell do not flicker through each other.
  return Model(Finishes::kEmissive).Card(ring, kUp * 0.035f, 0.92f, kFaceUp);
}

Model Crumbs(int seed) {
  // A fluffy grey ball of dust among cookie crumbs.
  RandomStream random(seed + 1);
  Artwork crumbs(160, 160);
  for (int i = 0; i < 12; ++i)
    crumbs.Circle(Vec2(80) + random.InsideUnitCircle() * 70.0f, random.Range(6.0f, 12.0f),
                  i % 3 ? kOak : kBrown);
  const Color fluff = Hex(0xB9B0C4);
  // Five smaller balls are blended into the first. Their centres lie within 0.17 of its own and
  // their radii are at most 0.13; with the shift of up to 0.12 below, that stays within 0.42 of
  // the cell's middle, inside the picture's half-width of 0.45.
  Shape bunny = Sphere(kZero, 0.19f, fluff);
  for (int i = 0; i < 5; ++i) {
    const Vec2 offset = random.InsideUnitCircle() * 0.17f;
    bunny = bunny.Add(Sphere({offset.x, random.Range(-0.02f, 0.03f), offset.y}, random.Range(0.1f, 0.13f),
                             i % 2 ? fluff : Lighter(fluff, 0.3f)),
                      0.04f);
  }
  const Vec2 at = random.InsideUnitCircle() * 0.12f;
  // The picture's y runs down while z runs away from the viewer, hence the minus, which keeps the
  // shadow under the ball. The smaller circle darkens its middle and leaves a softer rim.
  crumbs.Circle(Vec2(80) + Vec2(at.x, -at.y) * 200.0f, 40, kInk.WithAlpha(0.12f))
      .Circle(Vec2(80) + Vec2(at.x, -at.y) * 200.0f, 30, kInk.WithAlpha(0.12f));
  return Model()
      .Card(crumbs, kUp * 0.045f, 0.9f, kFaceUp)
      .Add(Model(bunny.Scaled(Vec3(1, 0.7f, 1)), Finishes::kCloth).WithDetail(0.3f), {at.x, 0.12f, at.y});
}

namespace {

constexpr float kCell = 96;  // pixels of the floor's picture

/// A picture of the floor with its top row at the far end, so the cell (x, z) is drawn about this point.
Vec2 CellMiddle(int x, int z) { return Vec2(x + 0.5f, kGrid.y - z - 0.5f) * kCell; }

void DrawCell(Artwork& floor, FloorKind kind, Color color, int x, int z) {
  const Vec2 middle = CellMiddle(x, z);
  // Gives a chequered pattern, as each step to a neighbour along x or z flips it.
  const bool odd = (x + z) % 2 != 0;
  switch (kind) {
    case FloorKind::Planks: {
      // Tiles are drawn a little smaller than the cell in each kind of floor, and the darker
      // ground that GridFloor fills in first shows between them as the joints.
      floor.Rectangle(middle, Vec2(kCell - 6), Lighter(color, odd ? 0.1f : 0), 8);
      for (const float dx : {-kCell / 6, kCell / 6})
        floor.Line({middle + Vec2(dx, -kCell / 2 + 8), middle + Vec2(dx, kCell / 2 - 8)}, 2.5f,
                   Darker(color, 0.12f).WithAlpha(0.6f));
      break;
    }
    case FloorKind::Tiles:
      floor.Rectangle(middle, Vec2(kCell - 7), odd ? Lighter(color, 0.1f) : kCream, 14);
      break;
    case FloorKind::Carpet:
      floor.Rectangle(middle, Vec2(kCell - 12), Lighter(color, odd ? 0.12f : 0.04f), 18);
      floor.Svg(
          fmt::format("<rect x='{}' y='{}' width='{}' height='{}' rx='16' fill='none' stroke='#ffffff' "
                      "stroke-opacity='0.8' stroke-width='3' stroke-dasharray='9 7'/>",
                      middle.x - kCell / 2 + 9, middle.y - kCell / 2 + 9, kCell - 18, kCell - 18));
      break;
    case FloorKind::PlayMat: {
      const Color shades[] = {Hex(0xFFD1DC), Hex(0xC9EFD0), Hex(0xFFE7A6), Hex(0xCFE6FF)};
      // A step along x moves on by one shade and a step along z by two, so cells that touch, even
      // at a corner, never share a shade.
      floor.Rectangle(middle, Vec2(kCell - 4), shades[(x + 2 * z) % 4], 10);
      break;
    }
    case FloorKind::Parquet:
      for (int board = 0; board < 3; ++board) {
        // Three boards, 32 pixels apart and 29 wide, fill the cell. They run up the picture in odd
        // cells and across it in even ones.
        const float offset = (board - 1) * kCell / 3;
        const Vec2 along = odd ? Vec2(offset, 0) : Vec2(0, offset);
        const Vec2 size = odd ? Vec2(kCell / 3 - 3, kCell - 4) : Vec2(kCell - 4, kCell / 3 - 3);
        floor.Rectangle(middle + along, size, Lighter(color, board * 0.07f), 5);
      }
      floor.Svg(
          fmt::format("<rect x='{}' y='{}' width='{}' height='{}' rx='6' fill='none' stroke='{}' "
                      "stroke-width='4'/>",
                      middle.x - kCell / 2 + 2, middle.y - kCell / 2 + 2, kCell - 4, kCell - 4,
                      SvgColor(Darker(color, 0.25f))));
      break;
  }
}

}  // namespace

Model GridFloor(FloorKind kind, Color color, Color kerb, int lane) {
  const Vec2 size(kGrid);
  Artwork floor(kGrid.x * kCell, kGrid.y * kCell, Darker(color, 0.22f));
  for (int x = 0; x < kGrid.x; ++x) {
    for (int z = 0; z < kGrid.y; ++z) DrawCell(floor, kind, color, x, z);
  }
  // The robot's lane, up to its dock.
  const Color green = Lighter(kGreen, 0.25f);
  // The row at the far end gets no arrow. The strokes are as long as a cell, so they join into one
  // band, and each arrow's tip has the smaller y, which points it to the far end.
  for (int z = 0; z < kGrid.y - 1; ++z) {
    const Vec2 middle = CellMiddle(lane, z);
    floor.Line({middle + Vec2(0, kCell * 0.5f), middle + Vec2(0, -kCell * 0.5f)}, 30, green.WithAlpha(0.35f))
        .Line({middle + Vec2(-17, 8), middle + Vec2(0, -9), middle + Vec2(17, 8)}, 9, green);
  }
  constexpr float kOut = 0.12f;
  const float door = lane;
  return Model()
      .Add(Box({size.x / 2, 0, size.y / 2}, {size.x + 0.1f, 0.04f, size.y + 0.1f}, kWhite, 0),
           Stretched(floor, Mapping::Top), Finishes::kFloor)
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
