/*
 * Models the foods lying down, to be seen from above, and ties each builder to a name and a size
 * in cells. The builders rest their models at about y = 0, with x across and z along, and stack
 * parts so that the upper ones show. Around, OnCut, Slice and Face serve the round and drawn
 * details. The constants at the end hold the builder functions, not finished models, so a
 * builder's proportions and the cells named in its constant have to be changed together.
 */
#include "minigames/household/lunchbox/foods.h"

#include "art/props/props.h"
#include "minigames/household/packing/shapes.h"

namespace Hometide::Lunchbox {

using namespace Art;
using Packing::Flat;

namespace {

constexpr Color kCrust = Hex(0xE39B4B);
constexpr Color kCrumb = Hex(0xFFE6B3);
constexpr Color kLeaf = Hex(0x3FA845);
constexpr Color kNori = Hex(0x2F5648);
constexpr Color kSalmon = Hex(0xFF8463);

/// The `index`th of `count` points round a level circle.
Vec3 Around(int index, int count, float radius, float y) {
  // Index 0 lies at +z; of 12 points, index 6 lies opposite, at -z.
  return Euler(0, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0) * Vec3(0, y, radius);
}

/// Two eyes and a smile, on a level top.
Model Face(float width) {
  Artwork face(128, 64);
  face.Circle({34, 22}, 9, kInk)
      .Circle({94, 22}, 9, kInk)
      .Circle({16, 42}, 10, kBlush)
      .Circle({112, 42}, 10, kBlush);
  // The sheet's y runs downward, as in SVG, so a curve whose control point is 18 below its ends
  // dips by 9 and reads as a smile.
  face.Svg("<path d='M50 36q14 18 28 0' fill='none' stroke='#3A3350' stroke-width='6'/>");
  return Model().Card(face, kZero, width, kFaceUp);
}

/// A round slice, with a picture of its cut face.
Model Slice(Color peel, const Artwork& cut) {
  // The cylinder ends at y = 0.3, so the card at 0.305 just clears it. At 0.96 across a width of
  // 1.08 it leaves a rim of peel.
  return Model(Cylinder({0, 0.15f, 0}, 0.54f, 0.3f, peel, 0.08f)).Card(cut, kUp * 0.305f, 0.96f, kFaceUp);
}

// Drops the height and shifts the circle to the middle of a 128 by 128 sheet: index 0 at radius 57
// becomes (64, 121).
Vec2 OnCut(int index, int count, float radius) {
  const Vec3 point = Around(index, count, radius, 0);
  return Vec2(point.x, point.z) + 64.0f;
}

Model Apple() { return Props::Apple().FittedTo(1.1f).Turned({-25, 0, 0}); }

Model Cookie() { return Props::Cookie().FittedTo(1.08f); }

// The fitted size goes with the cells: 2.3 for this food of two, about 1.1 for the foods of one.
Model Banana() { return Props::Banana().FittedTo(2.3f); }

Model OrangeSlice() {
  Artwork cut = Artwork(128, 128).Circle({64, 64}, 63, kCream).Circle({64, 64}, 56, Hex(0xFFA52E));
  // The spokes end at 57, one past the flesh's radius of 56, so they run into the pale ring round
  // it.
  for (int i = 0; i < 8; ++i) cut.Line({{64, 64}, OnCut(i, 8, 57)}, 5, kCream);
  return Slice(Hex(0xFF8A1F), cut);
}

Model Kiwi() {
  Artwork cut = Artwork(128, 128).Circle({64, 64}, 63, Hex(0x7CCB3A)).Circle({64, 64}, 40, Hex(0xA9DE58));
  // The seeds span radii 28 to 34, inside the paler disc of 40 and clear of the core of 19.
  for (int i = 0; i < 12; ++i) cut.Line({OnCut(i, 12, 28), OnCut(i, 12, 34)}, 6, kInk);
  return Slice(kBrown, cut.Circle({64, 64}, 19, kButter));
}

Model Strawberry() {
  Model berry(Ellipsoid({0, 0.34f, 0.1f}, {0.46f, 0.34f, 0.36f}, kRed)
                  .Add(Sphere({0, 0.26f, -0.34f}, 0.2f, kRed), 0.3f));
  Artwork seeds(128, 128);
  // Rows of three, two and one seed narrow with the berry toward its tip at -z.
  for (const Vec2 seed : {Vec2(24, 30), {64, 36}, {104, 30}, {42, 66}, {86, 66}, {64, 100}})
    seeds.Line({seed, seed + Vec2(0, 6)}, 8, kButter);
  return berry.Sticker(seeds, {0, 0.6f, -0.08f}, 0.7f, kFaceUp)
      .Add(Extrude({0, 0.52f, 0.38f}, Rounded(StarOutline(0.36f), 0.04f), 0.09f, kLeaf).Turned({135, 0, 0}));
}

Model Doughnut() {
  Model doughnut(Finishes::kFood);
  doughnut.Add(Torus({0, 0.2f, 0}, 0.35f, 0.2f, kCrust))
      .Add(Torus({0, 0.27f, 0}, 0.34f, 0.18f, kPink), Finishes::kPlastic);
  for (int i = 0; i < 9; ++i) {
    // The sprinkles sit at y = 0.45, the crest of the icing (0.27 + 0.18). Steps of 110 degrees
    // keep neighbours from lining up.
    const Shape sprinkle =
        Capsule({-0.04f, 0, 0}, {0.04f, 0, 0}, 0.028f, std::array{kWhite, kYellow, kBlue}[i % 3]);
    doughnut.Add(Model(sprinkle).WithDetail(0.3f), Around(i, 9, 0.34f, 0.45f), {0, 110 * i, 0});
  }
  return doughnut;
}

// Flat takes the heights of its bottom and top. The white starts at 0.05, under the leaf's top at
// 0.08, so no gap shows between them.
Model Egg() {
  return Model(Finishes::kFood)
      .Add(Flat(FlowerOutline(0.6f, 7), 0, 0.08f, kGreen))
      .Add(Flat(EllipseOutline({0.39f, 0.5f}), 0.05f, 0.36f, kWhite))
      .Add(Ellipsoid({0, 0.35f, -0.06f}, {0.25f, 0.1f, 0.25f}, Hex(0xFFB520)));
}

// Each filling must end higher than what surrounds it, or it would be buried: the wrap ends at
// 0.48, the rice at 0.54 and the two cores at about 0.58.
Model Sushi() {
  return Model(Finishes::kFood)
      .Add(Cylinder({0, 0.24f, 0}, 0.5f, 0.48f, kNori, 0.07f))
      .Add(Cylinder({0, 0.3f, 0}, 0.43f, 0.48f, kWhite, 0.08f))
      .Add(Cylinder({-0.07f, 0.35f, 0.02f}, 0.18f, 0.46f, kSalmon, 0.04f))
      .Add(Cylinder({0.15f, 0.35f, -0.07f}, 0.11f, 0.44f, kGreen, 0.04f));
}

Model Carrot() {
  constexpr Color kRoot = Hex(0xFF8526);
  // Each end's height is close to its radius (0.36 and 0.36, 0.1 and 0.09), so the tapering root
  // lies along the floor and doesn't float at its thin end.
  Model carrot(Cone({0, 0.36f, 0.22f}, {0, 0.1f, -1.08f}, 0.36f, 0.09f, kRoot), Finishes::kFood);
  Artwork creases(64, 128);
  for (const Vec2 from : {Vec2(8, 20), {32, 54}, {16, 90}})
    creases.Line({from, from + Vec2(20, 0)}, 5, Darker(kRoot));
  carrot.Sticker(creases, {0, 0.55f, -0.2f}, 0.55f, kFaceUp);
  for (const float x : {-0.28f, 0.0f, 0.28f})
    carrot.Add(Cone({0, 0.36f, 0.5f}, {x, 0.32f, 1.02f - std::abs(x) * 0.4f}, 0.07f, 0.16f, kLeaf));
  return carrot;
}

Model Juice() {
  const Artwork label = Artwork(128, 200)
                            .Circle({64, 72}, 58, kCream)
                            .Emoji("🍊", {64, 72}, 84)
                            .Text("Juice", {64, 166}, 44, kWhite);
  // The straw starts at z = 0.5, inside the carton that ends at 0.57, so the joint is hidden. The
  // label lies 0.005 above the carton's top.
  return Model(Finishes::kPlastic)
      .Add(Box({0, 0.28f, -0.28f}, {1.02f, 0.56f, 1.7f}, kTeal, 0.1f))
      .Add(Pipe({{-0.2f, 0.3f, 0.5f}, {-0.2f, 0.3f, 0.92f}, {0.25f, 0.3f, 1.08f}}, 0.075f, kRed, 0.12f))
      .Card(label, {0, 0.565f, -0.28f}, 0.86f, kFaceUp);
}

Model Grapes() {
  // Seven grapes lie at y = 0.23, about their radius of 0.24, so they touch the floor; the two at
  // 0.46 and 0.5 rest on top.
  constexpr Vec3 kBerries[] = {{-0.3f, 0.23f, 0.42f},  {0.3f, 0.23f, 0.42f},  {0, 0.46f, 0.36f},
                               {-0.32f, 0.23f, 0},     {0.32f, 0.23f, 0},     {0, 0.5f, -0.05f},
                               {-0.2f, 0.23f, -0.42f}, {0.2f, 0.23f, -0.42f}, {0, 0.23f, -0.82f}};
  Model bunch;
  for (const Vec3 berry : kBerries)
    bunch.Add(Model(Sphere(kZero, 0.24f, Hex(0x9A5BE0))).WithDetail(0.5f), berry);
  return bunch.Add(Tube({{0, 0.3f, 0.5f}, {-0.04f, 0.3f, 0.85f}, {-0.2f, 0.3f, 1.08f}}, 0.06f, kBrown))
      .Add(Ellipsoid({0.22f, 0.36f, 0.84f}, {0.3f, 0.06f, 0.18f}, kLeaf).Turned({0, -30, 0}));
}

/// The half of an ellipse below the level line at `top`.
Outline HalfMoon(Vec2 radii, float top) {
  // Thirteen points run from the right end through the lowest point to the left end; closing the
  // outline draws the straight edge.
  Outline outline;
  for (float angle = 0; angle <= 180; angle += 15)
    outline.push_back(radii * Vec2(std::cos(angle * kDegToRad), -std::sin(angle * kDegToRad)) + Vec2(0, top));
  return outline;
}

Model Melon() {
  Model melon(Finishes::kFood);
  // Smaller radii leave the rind and the pale band showing along the curve. The level line moves
  // from 0.48 to 0.51 instead, so the flesh covers them at the straight cut.
  melon.Add(Flat(HalfMoon({1.14f, 1.02f}, 0.48f), 0, 0.34f, kLeaf))
      .Add(Flat(HalfMoon({1.03f, 0.92f}, 0.49f), 0.02f, 0.38f, kCream))
      .Add(Flat(HalfMoon({0.94f, 0.86f}, 0.51f), 0.04f, 0.42f, Hex(0xFF4F66)));
  // Indices 4 to 8 of 12 are 120 to 240 degrees, a fan on the curved side. Each seed turns by its
  // own angle, 30 degrees an index, so its long axis points outward.
  for (int i = 4; i <= 8; ++i)
    melon.Add(Ellipsoid(Around(i, 12, 0.54f, 0.42f) + kForward * 0.48f, {0.045f, 0.025f, 0.075f}, kInk)
                  .Turned({0, 30 * i, 0}));
  return melon;
}

Model Cheese() {
  constexpr Color kHole = Hex(0xF2A622);
  Shape wedge = Flat(Rounded({{-1.2f, -0.46f}, {1.05f, -0.5f}, {1.1f, 0}, {0.9f, 0.58f}}, 0.1f), 0, 0.5f,
                     Hex(0xFFCF3D));
  // Each hole is a centre and, in w, a radius. The first is centred at 0.56, above the top at 0.5,
  // and reaches down to 0.36, so it opens as a shallow bowl.
  for (const Vec4 hole : {Vec4(0.66f, 0.56f, 0.14f, 0.2f),
                          {0.1f, 0.55f, -0.18f, 0.17f},
                          {-0.4f, 0.42f, -0.48f, 0.15f},
                          {0.6f, 0.36f, -0.52f, 0.16f}})
    wedge.Cut(Sphere(Vec3(hole), hole.w, kHole));
  return Model(wedge, Finishes::kFood);
}

Model Bottle() {
  Model bottle(Lathe({{0.44f, -1.7f},
                      {0.44f, -0.8f, kWhite},
                      {0.44f, 0.3f, kBlue},
                      {0.44f, 0.85f},
                      {0.22f, 1.25f},
                      {0.29f, 1.3f, kNavy},
                      {0.29f, 1.72f}},
                     kBlue, 0.1f));
  // The order matters: the sticker goes on the front while the bottle stands upright, the turn
  // then brings it to the top, and the lift by the radius of 0.44 sets the bottle on the floor.
  return bottle.Sticker(EmojiArt("💧"), {0, -0.25f, -0.44f}, 0.66f).Turned(kFaceUp).Moved(kUp * 0.44f);
}

Model Skewer() {
  return Model(Finishes::kPlastic)
      .Add(Capsule({0, 0.3f, -1.78f}, {0, 0.3f, 1.75f}, 0.06f, kOak))
      .Add(Flat(Rounded(StarOutline(0.56f), 0.08f), 0.08f, 0.5f, kYellow).Moved(kForward * 1.2f))
      .Add(Sphere({0, 0.35f, 0.5f}, 0.35f, kGreen))
      .Add(Flat(HeartOutline(0.92f), 0.06f, 0.52f, kRed).Moved(kBack * 0.24f))
      .Add(Box({0, 0.3f, -0.98f}, Vec3(0.6f), kOrange, 0.14f).Turned({0, 15, 0}));
}

Outline Toast(float scale) {
  Outline outline = Rounded({{-0.88f, -1},
                             {0.88f, -1},
                             {0.86f, 0.3f},
                             {1.12f, 0.55f},
                             {0.85f, 1.02f},
                             {-0.85f, 1.02f},
                             {-1.12f, 0.55f},
                             {-0.86f, 0.3f}},
                            0.16f);
  // Scaling after the rounding shrinks the corners too, so a smaller slice keeps its shape and
  // leaves an even-looking crust round the crumb.
  for (Vec2& point : outline) point *= scale;
  return outline;
}

// Each layer starts a little below the top of the last: lettuce ends at 0.28, cheese spans 0.27 to
// 0.35, tomato 0.33 to 0.45, and the upper slice starts at 0.42. Its crust and crumb need the same
// shift along z to stay concentric. The face lies at 0.69, just over the crumb's 0.68.
Model Sandwich() {
  return Model(Finishes::kFood)
      .Add(Flat(Toast(1), 0, 0.2f, kCrust))
      .Add(Flat(FlowerOutline(1.2f, 11), 0.18f, 0.28f, kGreen))
      .Add(Box({0, 0.31f, -0.1f}, {1.95f, 0.08f, 1.95f}, kYellow).Turned({0, 9, 0}))
      .AddPair(Cylinder({0.45f, 0.39f, -0.66f}, 0.45f, 0.12f, kRed))
      .Add(Flat(Toast(0.95f), 0.42f, 0.66f, kCrust).Moved(kForward * 0.06f))
      .Add(Flat(Toast(0.83f), 0.5f, 0.68f, kCrumb).Moved(kForward * 0.06f))
      .Add(Face(1.15f), {0, 0.69f, 0});
}

Model Pizza() {
  Model pizza(Finishes::kFood);
  pizza
      .Add(Flat(Rounded({{0, -1.3f}, {1.08f, 0.85f}, {0, 1.1f}, {-1.08f, 0.85f}}, 0.12f), 0, 0.2f,
                Hex(0xF0683A)))
      .Add(Flat(Rounded({{0, -1.22f}, {0.94f, 0.62f}, {0, 0.8f}, {-0.94f, 0.62f}}, 0.14f), 0.1f, 0.27f,
                Hex(0xFFD04F)))
      .Add(Tube({{-0.95f, 0.22f, 0.82f}, {0, 0.22f, 1}, {0.95f, 0.22f, 0.82f}}, 0.21f, kCrust));
  for (const Vec3 spot : {Vec3(-0.36f, 0.28f, 0.32f), {0.34f, 0.28f, 0.24f}, {0, 0.28f, -0.42f}}) {
    // The leaf moves halfway to the middle in x, plus 0.05, and about a third of a unit in z,
    // clear of its slice: the spot at (-0.36, 0.32) gets a leaf at (-0.13, -0.02).
    pizza.Add(Cylinder(spot, 0.23f, 0.09f, kRed))
        .Add(Ellipsoid(spot + Vec3(0.05f - spot.x * 0.5f, 0.02f, spot.z > 0.3f ? -0.34f : 0.33f),
                       {0.13f, 0.04f, 0.07f}, kLeaf));
  }
  return pizza;
}

Model Waffle() {
  constexpr Color kGolden = Hex(0xF7BB5C);
  Model waffle(Box({0, 0.12f, 0}, {2.1f, 0.24f, 2.1f}, Darker(kCrust, 0.08f), 0.1f), Finishes::kFood);
  // The bars are centred on the base's top at 0.24, so half of each shows. At a spacing of 0.49
  // and a radius of 0.11 they leave hollows 0.27 wide.
  for (const float line : {-0.98f, -0.49f, 0.0f, 0.49f, 0.98f}) {
    waffle.Add(Capsule({line, 0.24f, -0.98f}, {line, 0.24f, 0.98f}, 0.11f, kGolden))
        .Add(Capsule({-0.98f, 0.24f, line}, {0.98f, 0.24f, line}, 0.11f, kGolden));
  }
  return waffle.Add(Ellipsoid({0, 0.38f, 0}, {0.46f, 0.2f, 0.46f}, kWhite))
      .Add(Sphere({-0.1f, 0.62f, 0.08f}, 0.19f, kRed), Finishes::kPlastic)
      .Add(Sphere({0.22f, 0.58f, -0.1f}, 0.14f, kNavy), Finishes::kPlastic);
}

/// Asleep under an omelette.
Model RiceBear() {
  constexpr Color kRice = Hex(0xD99A62);
  // The omelette ends at about z = 0.1, so the head beyond it stays free and the paws at z = 0
  // poke out over its edge. The middle of each eye lies nearer the nose than its ends, which draws
  // a closed lid. The heart starts at 0.56, sunk below the omelette's top at 0.6.
  return Model(Finishes::kFood)
      .Add(Flat(RoundedRectOutline({2.3f, 3.6f}, 0.6f), 0, 0.1f, kGreen))
      .Add(Ellipsoid({0, 0.36f, 0.75f}, {0.82f, 0.42f, 0.72f}, kRice))
      .AddPair(Sphere({0.62f, 0.34f, 1.36f}, 0.27f, kRice))
      .AddPair(Sphere({0.62f, 0.5f, 1.35f}, 0.15f, kCream))
      .Add(Ellipsoid({0, 0.7f, 0.52f}, {0.3f, 0.14f, 0.23f}, kCream))
      .Add(Sphere({0, 0.8f, 0.58f}, 0.085f, kInk))
      .AddPair(Tube({{0.24f, 0.76f, 0.88f}, {0.35f, 0.745f, 0.8f}, {0.47f, 0.7f, 0.88f}}, 0.032f, kInk))
      .Add(Box({0, 0.32f, -0.78f}, {2, 0.56f, 1.75f}, kYellow, 0.26f))
      .AddPair(Sphere({0.62f, 0.55f, 0}, 0.22f, kRice))
      .Add(Flat(HeartOutline(0.8f), 0.56f, 0.66f, kRed).Moved(kBack * 0.85f));
}

}  // namespace

Vec2i CellsOf(ItemTypes type) {
  // Cells across x, then along z. The enum's value is the index, so the rows must keep the order
  // of ItemTypes, and a new type needs its own row here.
  constexpr Vec2i kCells[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {2, 1}};
  return kCells[static_cast<int>(type)];
}

using enum ItemTypes;

const Food kApple{"Apple", OnexOne, Apple};
const Food kOrangeSlice{"OrangeSlice", OnexOne, OrangeSlice};
const Food kCookie{"Cookie", OnexOne, Cookie};
const Food kStrawberry{"Strawberry", OnexOne, Strawberry};
const Food kDoughnut{"Doughnut", OnexOne, Doughnut};
const Food kEgg{"Egg", OnexOne, Egg};
const Food kSushi{"Sushi", OnexOne, Sushi};
const Food kKiwi{"Kiwi", OnexOne, Kiwi};
const Food kCarrot{"Carrot", OnexTwo, Carrot};
const Food kJuice{"Juice", OnexTwo, Juice};
const Food kGrapes{"Grapes", OnexTwo, Grapes};
// These lie along x, unlike the foods of one by two, which lie along z: the melon is 2.28 wide and
// about 1.05 deep.
const Food kBanana{"Banana", TwoxOne, Banana};
const Food kMelon{"Melon", TwoxOne, Melon};
const Food kCheese{"Cheese", TwoxOne, Cheese};
const Food kBottle{"Bottle", OnexThree, Bottle};
const Food kSkewer{"Skewer", OnexThree, Skewer};
const Food kSandwich{"Sandwich", TwoxTwo, Sandwich};
const Food kPizza{"Pizza", TwoxTwo, Pizza};
const Food kWaffle{"Waffle", TwoxTwo, Waffle};
const Food kRiceBear{"RiceBear", TwoxThree, RiceBear};

}  // namespace Hometide::Lunchbox
