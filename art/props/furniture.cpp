/*
 * Builds household furniture from rounded boxes, cones, pipes and other simple shapes, with sizes
 * measured from the parameters where a piece has them. A function starts a Model with the main
 * body and adds parts to it, while shared helpers supply legs, drawer fronts and rows of doors.
 * Pieces face -z, so fronts and knobs lie at negative z and backrests at positive z. AddPair is
 * given the part at positive x and supplies its mirror image too. Parts sink a little into their
 * neighbours so that no gap shows at a joint.
 */
#include "art/props/furniture.h"

namespace Hometide::Art::Props {
namespace {

/// Four plump legs under the corners of a rectangle, spreading a little toward the floor.
void AddLegs(Model& model, Vec2 half, float height, float radius, Color color) {
  for (float z : {-half.y, half.y}) {
    const Vec3 top(half.x, height - radius, z);
    // The foot moves out by a twentieth of the height along both axes. Only z needs its sign,
    // since x stays positive here and AddPair mirrors it.
    const Vec3 foot = Vec3(half.x, radius * 0.6f, z) + Vec3(1, 0, Sign(z)) * height * 0.05f;
    model.AddPair(Cone(top, foot, radius, radius * 0.72f, color));
  }
}

// A drawer or door front, with `knob` measured from the middle of the panel. The panel spans z
// -0.026 to 0.01, so one placed on the front plane of a carcass sinks in by 0.01 and stands out by
// 0.026.
Model Front(Vec2 size, Color color, Vec2 knob, Color knobColor) {
  return Model(Box({0, 0, -0.008f}, {size, 0.036f}, color, 0.017f))
      .Add(Sphere({knob, -0.04f}, 0.025f, knobColor));
}

// A door for about every 0.48 of width, and one however narrow the piece is: 0.86 / 0.48 is 1.79,
// which rounds to 2.
int DoorCount(float width) { return std::max(1, int(std::round(width / 0.48f))); }

/// A row of doors whose knobs meet in pairs.
void AddDoors(Model& model, Vec3 center, Vec2 size, float knobY, Color color) {
  const int count = DoorCount(size.x);
  const float width = size.x / count;
  for (int i = 0; i < count; ++i) {
    // Even doors carry the knob toward +x and odd ones toward -x. Two doors 0.43 wide are centred
    // at -0.215 and 0.215 with knob offsets of 0.135 and -0.135, which puts the knobs at -0.08 and
    // 0.08, side by side.
    const Vec2 knob((i % 2 ? -1 : 1) * (width / 2 - 0.08f), knobY);
    // The panel gives up 0.035 for the gap between neighbours, but the spacing keeps the full
    // width.
    model.Add(Front({width - 0.035f, size.y}, color, knob, kCream),
              center + kRight * ((i + 0.5f) * width - size.x / 2));
  }
}

}  // namespace

Model Table(Vec3 size, Color top, Color legs) {
  Model table(Box({0, size.y - 0.03f, 0}, {size.x, 0.06f, size.z}, top, 0.028f), Finishes::kWood);
  table.Add(Box({0, size.y - 0.09f, 0}, {size.x - 0.18f, 0.08f, size.z - 0.18f}, legs));
  // The legs end inside the top. At the default height they spread by 0.03, so starting 0.1 in
  // from the edge keeps the feet under the table.
  AddLegs(table, Vec2(size.x, size.z) / 2.0f - 0.1f, size.y - 0.03f, 0.042f, legs);
  return table;
}

Model RoundTable(float radius, float height, Color top, Color legs) {
  // The foot is a profile of radius and height turned about the y axis. Its upper end reaches 0.01
  // into the top, and `height` must be above 0.19 for the stem's points to keep rising.
  return Model(Cylinder({0, height - 0.025f, 0}, radius, 0.05f, top), Finishes::kWood)
      .Add(Lathe({{radius * 0.6f, 0},
                  {radius * 0.6f, 0.035f},
                  {0.04f, 0.07f},
                  {0.035f, height - 0.12f},
                  {0.09f, height - 0.04f}},
                 legs));
}

Model Chair(Color seat, Color frame) {
  Model chair(Box({0, 0.32f, 0}, {0.42f, 0.05f, 0.42f}, frame), Finishes::kWood);
  // The pad's top is at 0.355 + 0.025 = 0.38, the seat height that the header promises.
  chair.Add(Box({0, 0.355f, -0.01f}, {0.36f, 0.05f, 0.36f}, seat, 0.025f))
      .Add(
          Pipe({{-0.18f, 0.32f, 0.18f}, {-0.19f, 0.78f, 0.22f}, {0.19f, 0.78f, 0.22f}, {0.18f, 0.32f, 0.18f}},
               0.024f, frame, 0.16f))
      .AddPair(Capsule({0.06f, 0.33f, 0.18f}, {0.065f, 0.76f, 0.22f}, 0.015f, frame));
  AddLegs(chair, {0.16f, 0.16f}, 0.32f, 0.028f, frame);
  return chair;
}

Model Stool(Color seat, float height) {
  Model stool(Cylinder({0, height - 0.04f, 0}, 0.18f, 0.08f, seat, 0.038f));
  AddLegs(stool, {0.1f, 0.1f}, height - 0.04f, 0.026f, kPine);
  return stool;
}

Model Counter(Vec3 size, Color color, Color top) {
  Model counter(Box({0, size.y - 0.03f, 0}, {size.x + 0.02f, 0.06f, size.z}, top, 0.026f));
  // The front steps back as it goes down: the carcass lies 0.055 behind the edge of the worktop,
  // and the plinth 0.045 behind the carcass.
  counter
      .Add(Box({0, size.y / 2, 0.02f}, {size.x, size.y - 0.1f, size.z - 0.07f}, Darker(color, 0.2f), 0.02f))
      .Add(Box({0, 0.04f, 0.04f}, {size.x - 0.04f, 0.08f, size.z - 0.12f}, Darker(color, 0.38f), 0.01f));
  // The front plane of the carcass, from its middle at z 0.02 less half its depth, size.z / 2 -
  // 0.035. If that box changes, this must follow, or the drawers and doors will float or sink.
  const float face = 0.055f - size.z / 2;
  const int count = DoorCount(size.x);
  const float width = (size.x - 0.03f) / count;
  for (int i = 0; i < count; ++i) {
    counter.Add(Front({width - 0.035f, 0.13f}, color, {0, 0}, kCream),
                {(i - (count - 1) / 2.0f) * width, size.y - 0.15f, face});
  }
  // The doors start at 0.085 and stop 0.03 below the drawers. At a height of 0.8 they are 0.47
  // high and end at 0.555, and the drawers begin at 0.585.
  const float doorHeight = size.y - 0.33f;
  AddDoors(counter, {0, 0.085f + doorHeight / 2, face}, {size.x - 0.03f, doorHeight}, doorHeight / 2 - 0.08f,
           color);
  return counter;
}

Model WallCupboard(Vec3 size, Color color) {
  Model cupboard(Box({0, 0, -size.z / 2}, size, Darker(color, 0.2f), 0.03f));
  cupboard.Add(Box({0, size.y / 2, -size.z / 2 - 0.015f}, {size.x + 0.06f, 0.05f, size.z + 0.05f}, kCream));
  // The knobs sit 0.08 above the lower edge of the doors, within reach from below, whereas a
  // counter has them 0.08 under the upper edge.
  AddDoors(cupboard, {0, -0.01f, -size.z}, {size.x - 0.04f, size.y - 0.1f}, 0.13f - size.y / 2, color);
  return cupboard;
}

Model Dresser(Vec3 size, Color color) {
  Model dresser(Box({0, size.y / 2 + 0.03f, 0}, size - Vec3(0.04f, 0.1f, 0.04f), kCream, 0.03f));
  dresser.Add(Box({0, size.y - 0.022f, 0}, {size.x, 0.044f, size.z}, kPine));
  AddLegs(dresser, Vec2(size.x, size.z) / 2.0f - 0.08f, 0.14f, 0.04f, kPine);
  // The 0.18 is 0.11 below the drawers and 0.07 above them. At a height of 0.75 a row is 0.19, so
  // the drawers are centred at 0.205, 0.395 and 0.585, paler toward the top.
  const float row = (size.y - 0.18f) / 3;
  for (int i = 0; i < 3; ++i) {
    dresser.Add(Front({size.x - 0.13f, row - 0.028f}, Lighter(color, 0.17f * i), {0, 0}, kCream),
                {0, 0.11f + (i + 0.5f) * row, 0.02f - size.z / 2});
  }
  return dresser;
}

Model Shelf(float width, Color color, float depth) {
  // The back of the board is on the wall at z 0. The brackets rise from the wall to 0.6 of the
  // depth and end inside the board.
  return Model(Box({0, -0.022f, -depth / 2}, {width, 0.044f, depth}, color, 0.02f))
      .AddPair(
          Capsule({width * 0.34f, -0.15f, -0.01f}, {width * 0.34f, -0.04f, -depth * 0.6f}, 0.017f, color));
}

Model Bookcase(Vec3 size, int rows, Color color, Color back, Finish finish) {
  Model bookcase(Box({0, size.y / 2, size.z / 2 - 0.02f}, {size.x - 0.04f, size.y - 0.04f, 0.02f}, back),
                 finish);
  bookcase.AddPair(Box({size.x / 2 - 0.025f, size.y / 2, 0}, {0.05f, size.y, size.z}, color));
  // Runs up to and including `rows`, since a bookcase needs one board more than it has
  // compartments. By default the tops are at 0.06, 0.473, 0.887 and 1.3, the last level with the
  // sides. `rows` divides here, so it must be at least 1.
  for (int i = 0; i <= rows; ++i) {
    bookcase.Add(
        Box({0, 0.035f + i * (size.y - 0.06f) / rows, 0}, {size.x - 0.03f, 0.05f, size.z - 0.01f}, color));
  }
  return bookcase;
}

Model Cushion(Color color) {
  // The box gives the square outline and the ellipsoid the plump middle; the blend of 0.08 melts
  // one into the other.
  const Shape pad = Ellipsoid({0, 0.17f, 0}, {0.16f, 0.16f, 0.075f}, color)
                        .Add(Box({0, 0.17f, 0}, {0.34f, 0.34f, 0.05f}, color, 0.025f), 0.08f);
  return Model(pad, Finishes::kCloth).Add(Ellipsoid({0, 0.17f, -0.075f}, {0.025f, 0.025f, 0.012f}, kCream));
}

Model Sofa(Color color, Color cushions, float width) {
  // The space between the arms plus 0.04 inside each of them, which hides the ends of the seat
  // cushions.
  const float inner = width - 0.4f;
  // A width of 1.7 leaves 1.3 and gives two seats; 0.9 leaves 0.5, which rounds to one.
  const int seats = std::max(1, int(std::round(inner / 0.65f)));
  Model sofa(Box({0, 0.2f, 0}, {width - 0.1f, 0.22f, 0.7f}, Darker(color, 0.08f), 0.06f), Finishes::kCloth);
  sofa.Add(Box({0, 0.48f, 0.31f}, {inner + 0.1f, 0.5f, 0.12f}, Darker(color, 0.08f), 0.05f));
  sofa.AddPair(Box({width / 2 - 0.12f, 0.35f, 0}, {0.24f, 0.52f, 0.75f}, color, 0.115f));
  for (int i = 0; i < seats; ++i) {
    const float x = ((i + 0.5f) / seats - 0.5f) * inner;
    sofa.Add(Box({x, 0.34f, -0.06f}, {inner / seats, 0.17f, 0.62f}, Lighter(color, 0.14f), 0.08f))
        .Add(Box({x, 0.58f, 0.25f}, {inner / seats + 0.03f, 0.54f, 0.24f}, color, 0.115f).Turned({8, 0, 0}));
  }
  AddLegs(sofa, {width / 2 - 0.16f, 0.26f}, 0.15f, 0.045f, kOak);
  sofa.Add(Cushion(cushions), {0.2f - inner / 2, 0.41f, 0}, {20, -20, 6});
  // With a single seat there is no room for a second cushion: at a width of 0.9 the two would be
  // centred only 0.1 apart.
  if (seats > 1) sofa.Add(Cushion(Lighter(cushions, 0.55f)), {inner / 2 - 0.2f, 0.41f, 0}, {20, 20, -6});
  return sofa;
}

Model Bed(Color blanket, Color frame) {
  Model bed(Box({0, 0.19f, 0}, {0.86f, 0.12f, 1.5f}, frame));
  // Headboard first, then the lower footboard. Naming std::pair in the first entry lets the type
  // of the list be deduced; the second entry follows it.
  for (const auto& [z, height] : {std::pair{0.76f, 0.85f}, {-0.76f, 0.54f}}) {
    const Outline board{{-0.4f, 0.14f}, {-0.4f, height - 0.16f}, {-0.2f, height},
                        {0.2f, height}, {0.4f, height - 0.16f},  {0.4f, 0.14f}};
    // The hearts are on the -z side of both boards, so they show on the outside of the footboard
    // and above the pillow on the headboard.
    bed.Add(Extrude({0, 0, z}, Rounded(board, 0.07f), 0.05f, frame))
        .AddPair(Capsule({0.42f, 0.03f, z}, {0.42f, height - 0.12f, z}, 0.036f, frame))
        .AddPair(Sphere({0.42f, height - 0.06f, z}, 0.05f, blanket))
        .Add(Extrude({0, height - 0.15f, z - 0.03f}, HeartOutline(0.15f), 0.025f, blanket));
  }
  // The layers rise in order: mattress to 0.41, blanket to 0.45, turned-down edge to 0.47. The
  // blanket is 0.1 wider than the mattress and hangs over its sides.
  return bed.Add(Box({0, 0.32f, 0}, {0.8f, 0.18f, 1.46f}, kWhite, 0.07f), Finishes::kCloth)
      .Add(Box({0, 0.33f, -0.22f}, {0.9f, 0.24f, 1.02f}, kWhite, 0.09f), Tiled(Dots(blanket, kCream), 0.22f),
           Finishes::kCloth)
      .Add(Box({0, 0.35f, 0.28f}, {0.92f, 0.24f, 0.17f}, Lighter(blanket, 0.6f), 0.08f), Finishes::kCloth)
      .Add(Box({0, 0.47f, 0.55f}, {0.54f, 0.14f, 0.3f}, kWhite, 0.07f).Turned({-18, 0, 0}), Finishes::kCloth);
}

Model Fridge(Color color) {
  // The door fronts lie at z -0.295, and the handles, magnets and card are placed against that
  // plane, so they must move with it.
  return Model(Box({0, 0.79f, 0.04f}, {0.64f, 1.52f, 0.52f}, Darker(color, 0.07f), 0.09f))
      .Add(Box({0, 0.53f, -0.22f}, {0.62f, 0.94f, 0.15f}, color, 0.07f))
      .Add(Box({0, 1.28f, -0.22f}, {0.62f, 0.52f, 0.15f}, color, 0.07f))
      .AddPair(Cylinder({0.22f, 0.03f, -0.12f}, 0.04f, 0.06f, kSlate))
      .Add(Capsule({-0.21f, 0.66f, -0.315f}, {-0.21f, 0.9f, -0.315f}, 0.022f, kSteel))
      .Add(Capsule({-0.21f, 1.11f, -0.315f}, {-0.21f, 1.27f, -0.315f}, 0.022f, kSteel))
      .Add(Extrude({0.12f, 1.36f, -0.3f}, StarOutline(0.065f), 0.02f, kYellow).Turned({0, 0, 12}))
      .Add(Extrude({0.05f, 0.86f, -0.305f}, HeartOutline(0.07f), 0.02f, kRed))
      .Card(Artwork(128, 160, kWhite).Emoji("🌈", {64, 88}, 100), {0.06f, 0.74f, -0.297f}, 0.2f, {0, 0, -6});
}

Model Stove(Color color) {
  Model stove(Box({0, 0.4f, 0}, {0.6f, 0.8f, 0.53f}, color, 0.035f));
  stove.Add(Box({0, 0.795f, 0}, {0.56f, 0.03f, 0.5f}, kSlate))
      .Add(Box({0, 0.35f, -0.265f}, {0.52f, 0.48f, 0.04f}, Lighter(color, 0.4f), 0.02f))
      .Add(Extrude({0, 0.32f, -0.285f}, RoundedRectOutline({0.38f, 0.26f}, 0.06f), 0.016f, kNavy))
      .Add(Capsule({-0.18f, 0.53f, -0.3f}, {0.18f, 0.53f, -0.3f}, 0.018f, kSteel));
  for (float z : {-0.12f, 0.12f}) stove.AddPair(Cylinder({0.14f, 0.812f, z}, 0.09f, 0.016f, kInk));
  // Mirrored, 0.065 and 0.195 give four knobs evenly spaced 0.13 apart.
  for (float x : {0.065f, 0.195f}) stove.AddPair(Rod({x, 0.69f, -0.25f}, {x, 0.69f, -0.295f}, 0.032f, kRed));
  return stove;
}

Model Door(Color color) {
  // The slab reaches 0.02 behind z 0, into the wall it stands against, and its panels stand 0.015
  // proud of the front.
  return Model(Box({0, 0.94f, -0.01f}, {0.8f, 1.88f, 0.06f}, color, 0.02f))
      .Add(Pipe({{-0.42f, 0, -0.02f}, {-0.42f, 1.9f, -0.02f}, {0.42f, 1.9f, -0.02f}, {0.42f, 0, -0.02f}},
                0.05f, kWhite, 0.08f))
      .Add(Box({0, 1.32f, -0.04f}, {0.5f, 0.72f, 0.03f}, Lighter(color, 0.25f), 0.015f))
      .Add(Box({0, 0.45f, -0.04f}, {0.5f, 0.56f, 0.03f}, Lighter(color, 0.25f), 0.015f))
      .Add(Sphere({0.28f, 0.85f, -0.08f}, 0.042f, kGold));
}

}  // namespace Hometide::Art::Props
