/*
 * Builds the models of the things to sort from simple solids, turned profiles and flat artwork.
 * The builders take nothing and keep nothing, and each picks the size and origin that suit its own
 * numbers: the bottles and cans stand on y = 0, while the paper sheet, the carton and the gadgets
 * lie around the origin. LitterModel picks a builder by the number of the litter and evens those
 * differences out, so a builder only has to get its proportions right. Pictures and highlights sit
 * at negative z, which is the front.
 */
#include "minigames/household/common/litter.h"

#include "art/art.h"

namespace Hometide::Household {

using namespace Art;

namespace {

constexpr Color kBottleGreen = Hex(0x2FB56B);
constexpr Color kClearGlass = Hex(0xA6EBD2);

// A highlight on glass. Its ends are given just under the surface, so that only the outer part of
// the capsule shows: on the jar they lie about 0.315 from the axis, inside a wall at 0.32, and the
// radius of 0.018 brings them out.
Shape Glint(Vec3 from, Vec3 to) { return Capsule(from, to, 0.018f, kWhite); }

Model Newspaper() {
  // 200 by 250 has the same ratio as the 0.8 by 1 front of the box, so stretching the page over it
  // distorts nothing.
  Artwork page = Artwork(200, 250, kWhite).Text("NEWS", {100, 40}, 58, kNavy);
  page.Rectangle({60, 122}, {80, 80}, kSky, 8).Emoji("⛅", {60, 122}, 62);
  // The first four lines start at 116 to clear the picture, which spans 20 to 100 across and ends
  // at 162 down. The fifth is at 88 + 4 * 23 = 180, below the picture, so from there on they start
  // at 24.
  for (int i = 0; i < 7; ++i) page.Line({{i < 4 ? 116 : 24, 88 + i * 23}, {178, 88 + i * 23}}, 8, kSlate);
  // The blue sheet behind starts at z = 0.03, just inside the back of the page at 0.035, so that
  // no gap shows between them.
  return Model(Finishes::kMatte)
      .Add(Box(kZero, {0.8f, 1, 0.07f}, kWhite, 0.02f), Stretched(page))
      .Add(Box({0.035f, 0, 0.08f}, {0.8f, 0.98f, 0.1f}, kSky, 0.03f).Turned({0, 0, -4}));
}

Model Carton() {
  // The blue strip is a box slightly larger than the carton in height and depth: its top is at
  // 0.3175 and the carton's at 0.31. It therefore shows on the top, front and back without sharing
  // a surface with them. The cards float 0.003 in front for the same reason.
  return Model(Box(kZero, {0.8f, 0.62f, 0.62f}, kOak, 0.03f), Finishes::kMatte)
      .Add(Box({0, 0.2f, 0}, {0.17f, 0.235f, 0.635f}, kBlue, 0.03f))
      .Card(EmojiArt("🍪"), {-0.17f, -0.11f, -0.313f}, 0.28f)
      .Card(Artwork(64, 64).Svg(
                "<path d='M32 54V12M16 28L32 12l16 16' fill='none' stroke='#8a5434' stroke-width='9'/>"),
            {0.2f, -0.11f, -0.313f}, 0.22f);
}

Model PaperBoat() {
  const Artwork ruled = Bands(kWhite, kBlue, 0.14f);
  // The base of the sail at y = 0.2 lies below the hull's upper edge, which dips to 0.24 in the
  // middle, so the sail rises out of the hull.
  return Model(Finishes::kMatte)
      .Add(Extrude(kZero, {{-0.3f, 0}, {0.3f, 0}, {0.52f, 0.32f}, {0, 0.24f}, {-0.52f, 0.32f}}, 0.3f, kWhite,
                   0.02f),
           Tiled(ruled, 0.1f, Mapping::Front))
      .Add(Extrude(kZero, {{-0.28f, 0.2f}, {0.28f, 0.2f}, {0, 0.68f}}, 0.12f, kSky, 0.02f));
}

Model GlassBottle() {
  // Each point is a radius and a height, from the bottom up. A colour on a point holds from there
  // until another point changes it, so the cream label runs from 0.16 to 0.42 and the sticker sits
  // at its middle, 0.29.
  const Shape glass = Lathe({{0.17f, 0},
                             {0.17f, 0.16f, kCream},
                             {0.172f, 0.42f, kBottleGreen},
                             {0.17f, 0.56f},
                             {0.065f, 0.72f},
                             {0.06f, 0.9f},
                             {0.08f, 0.91f},
                             {0.08f, 0.95f}},
                            kBottleGreen, 0.04f);
  return Model(glass, Finishes::kChina)
      .Add(Cylinder({0, 0.97f, 0}, 0.05f, 0.1f, kOak))
      .Add(Glint({-0.08f, 0.47f, -0.145f}, {-0.075f, 0.55f, -0.135f}))
      .Sticker(EmojiArt("🍏"), {0, 0.29f, -0.17f}, 0.2f);
}

Model JamJar() {
  return Model(Vessel({{0.27f, 0}, {0.32f, 0.06f}, {0.32f, 0.58f}, {0.24f, 0.68f}, {0.25f, 0.8f}}, 0.04f,
                      kClearGlass, kBottleGreen),
               Finishes::kChina)
      .Add(Torus({0, 0.74f, 0}, 0.25f, 0.025f, kClearGlass))
      .Add(Glint({-0.22f, 0.2f, -0.225f}, {-0.22f, 0.52f, -0.225f}))
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kCream).Emoji("🍓", {64, 64}, 84), {0, 0.32f, -0.32f},
               0.34f);
}

Model Goblet() {
  // The stem goes up to 0.42 and the bowl starts at 0.38, so the two overlap and leave no gap.
  return Model(Lathe({{0.22f, 0}, {0.2f, 0.035f}, {0.04f, 0.08f}, {0.04f, 0.42f}}, kClearGlass, 0.02f),
               Finishes::kChina)
      .Add(Vessel({{0.05f, 0.38f}, {0.26f, 0.52f}, {0.28f, 0.72f}, {0.24f, 0.94f}}, 0.03f, kClearGlass,
                  kBottleGreen))
      .Add(Glint({-0.15f, 0.62f, -0.215f}, {-0.14f, 0.8f, -0.21f}));
}

Model SodaCan() {
  // The last points turn inward and back down, from 0.84 to 0.81, which leaves a raised rim around
  // a sunken top. The ring and the dark opening lie within that rim.
  const Shape can = Lathe({{0.2f, 0},
                           {0.25f, 0.07f, kRed},
                           {0.25f, 0.72f, kSteel},
                           {0.2f, 0.8f},
                           {0.21f, 0.84f},
                           {0.18f, 0.84f},
                           {0.18f, 0.81f}},
                          kSteel, 0.012f);
  return Model(can)
      .Add(Torus({0, 0.82f, 0.04f}, 0.055f, 0.016f, kSlate))
      .Add(Ellipsoid({0, 0.81f, -0.08f}, {0.06f, 0.008f, 0.045f}, kInk))
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji("🍒", {64, 64}, 84), {0, 0.4f, -0.25f},
               0.38f);
}

Model FoodTin() {
  Model tin(Vessel({{0.3f, 0}, {0.3f, 0.12f, kRed}, {0.301f, 0.5f, kSteel}, {0.3f, 0.62f}}, 0.025f, kSteel,
                   kSlate));
  for (const float y : {0.02f, 0.61f}) tin.Add(Torus({0, y, 0}, 0.295f, 0.024f, kSteel));
  // Tilted by 52 degrees about its own middle, the lid has its lower edge near y = 0.61 and z =
  // 0.29, at the back of the rim, so it looks bent open.
  return tin.Add(Cylinder({0, 0.82f, 0.12f}, 0.27f, 0.025f, kSteel).Turned({52, 0, 0}))
      .Sticker(EmojiArt("🌽"), {0, 0.31f, -0.3f}, 0.32f);
}

Model Key() {
  // The parts run into each other: the shaft's round end passes the lower edge of the ring, the
  // teeth start inside the shaft, and the red collar covers the joint.
  return Model(Torus({0, 0.78f, 0}, 0.17f, 0.07f, kSteel).Turned(kFaceUp), Finishes::kMetal)
      .Add(Capsule({0, 0.05f, 0}, {0, 0.6f, 0}, 0.06f, kSteel))
      .Add(Box({0.12f, 0.1f, 0}, {0.22f, 0.09f, 0.08f}, kSteel))
      .Add(Box({0.1f, 0.26f, 0}, {0.18f, 0.09f, 0.08f}, kSteel))
      .Add(Torus({0, 0.53f, 0}, 0.065f, 0.035f, kRed), Finishes::kPlastic);
}

Model Phone() {
  // The two short lines start at corners of the long one, (50, 70) and (86, 130), so that the
  // three read as one branching crack.
  const Artwork screen = Artwork(128, 224)
                             .Rectangle({64, 112}, {128, 224}, kInk, 16)
                             .Line({{6, 40}, {50, 70}, {40, 110}, {86, 130}, {122, 190}}, 5, kSky)
                             .Line({{50, 70}, {100, 30}}, 4, kSky)
                             .Line({{86, 130}, {50, 186}}, 4, kSky);
  return Model(Extrude(kZero, RoundedRectOutline({0.56f, 1}, 0.1f), 0.14f, kViolet, 0.04f))
      .Card(screen, {0, 0.04f, -0.073f}, 0.45f)
      .Add(Sphere({0, -0.42f, -0.05f}, 0.04f, kCream));
}

Model Calculator() {
  Model calculator(Extrude(kZero, RoundedRectOutline({0.7f, 1}, 0.1f), 0.16f, kViolet, 0.04f));
  calculator.Card(Artwork(160, 64).Rectangle({80, 32}, {160, 64}, kSage, 12).Text("1234", {90, 32}, 48, kInk),
                  {0, 0.3f, -0.083f}, 0.54f);
  // Three rows of three keys, with the middle column at x = 0. Key 5 is in row 1 and column 2, at
  // (0.19, -0.14). Key 8, the last, is the orange one.
  for (int i = 0; i < 9; ++i) {
    const int row = i / 3, column = i % 3;
    calculator.Add(Box({(column - 1) * 0.19f, 0.04f - row * 0.18f, -0.08f}, {0.15f, 0.14f, 0.06f},
                       i == 8 ? kOrange : kCream));
  }
  return calculator;
}

Model GamePad() {
  const Shape shell =
      Box(kZero, {0.8f, 0.4f, 0.2f}, kViolet, 0.09f)
          .Add(Capsule({0.32f, 0.02f, 0}, {0.4f, -0.24f, 0}, 0.125f, kViolet).MirroredX(), 0.08f);
  Model pad(shell);
  pad.Add(Box({-0.24f, 0.02f, -0.11f}, {0.22f, 0.075f, 0.07f}, kInk))
      .Add(Box({-0.24f, 0.02f, -0.11f}, {0.075f, 0.22f, 0.07f}, kInk))
      .Add(Tube({{0, 0.18f, 0}, {0.02f, 0.32f, 0}, {0.14f, 0.36f, 0}, {0.2f, 0.46f, 0}}, 0.022f, kInk));
  // Quarter turns of the up vector place the buttons in a diamond: the first is 0.085 above the
  // centre, and the others follow around it. Neighbours are about 0.12 apart, more than their
  // width of 0.09, so they never touch.
  for (int i = 0; i < 4; ++i)
    pad.Add(Sphere(Vec3(0.24f, 0.02f, -0.11f) + Euler(0, 0, i * 90) * kUp * 0.085f, 0.045f, ToyColor(i)));
  return pad;
}

Model WaterBottle() {
  const Color clear = Lighter(kBlue, 0.45f);
  // The dips to a radius of 0.165 make the grooves. The yellow band between 0.28 and 0.54 stays
  // straight so that the flat sticker fits on it.
  const Shape bottle = Lathe({{0.19f, 0},
                              {0.19f, 0.1f},
                              {0.165f, 0.14f},
                              {0.19f, 0.18f},
                              {0.165f, 0.23f},
                              {0.19f, 0.28f, kYellow},
                              {0.19f, 0.54f, clear},
                              {0.165f, 0.58f},
                              {0.19f, 0.63f},
                              {0.17f, 0.73f},
                              {0.07f, 0.86f}},
                             clear, 0.02f);
  return Model(bottle)
      .Add(Cylinder({0, 0.9f, 0}, 0.09f, 0.11f, kYellow))
      .Sticker(EmojiArt("💧"), {0, 0.41f, -0.19f}, 0.21f);
}

Model SoapJug() {
  // The neck and both ends of the handle start inside the part they join, so the jug stays one
  // solid.
  const Shape jug =
      Box({0, 0.28f, 0}, {0.6f, 0.56f, 0.32f}, kYellow, 0.1f)
          .Add(Cone({-0.1f, 0.5f, 0}, {-0.13f, 0.76f, 0}, 0.15f, 0.09f, kYellow), 0.08f)
          .Add(Tube({{-0.1f, 0.74f, 0}, {0.18f, 0.72f, 0}, {0.25f, 0.48f, 0}}, 0.05f, kYellow), 0.04f);
  return Model(jug)
      .Add(Cylinder({-0.13f, 0.87f, 0}, 0.105f, 0.14f, kPink))
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji("🌸", {64, 64}, 84), {0, 0.27f, -0.16f},
               0.36f);
}

Model StrawCup() {
  return Model(Lathe({{0.18f, 0}, {0.205f, 0.2f, kWhite}, {0.23f, 0.4f, kYellow}, {0.26f, 0.62f}}, kYellow,
                     0.02f))
      .Add(Lathe({{0.29f, 0.6f}, {0.29f, 0.66f}, {0.23f, 0.67f}, {0.21f, 0.72f}}, kWhite, 0.015f))
      .Add(Pipe({{0, 0.7f, 0}, {0.03f, 0.95f, 0}, {0.2f, 1.02f, 0}}, 0.03f, kPink));
}

}  // namespace

Model LitterModel(Litter litter) {
  // The order must match `Litter`, whose number is the index here. A new kind needs its entry at
  // the same place in both.
  static constexpr Model (*kModels[])() = {Newspaper,  Carton,  PaperBoat,   GlassBottle, JamJar,
                                           Goblet,     SodaCan, FoodTin,     Key,         Phone,
                                           Calculator, GamePad, WaterBottle, SoapJug,     StrawCup};
  constexpr float kLongestDiagonal = 1.25f;
  // Centring comes before the last scaling, so the model shrinks towards its middle and stays
  // centred.
  const Model model = kModels[static_cast<int>(litter)]().FittedTo(1).Centered();
  // This only ever shrinks. A model of 1 by 0.5 by 0.5 has a diagonal of about 1.22 and keeps its
  // size, while a full cube, at about 1.73, is scaled to 0.72.
  return model.Scaled(std::min(1.0f, kLongestDiagonal / Length(model.Bounds().Size())));
}

}  // namespace Hometide::Household
