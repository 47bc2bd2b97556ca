/*
 * Models the pieces that devices are built from: casings and flat layers, the battery bay with its
 * lid, latch and cells, the trays, and small parts such as bells and wheels. Most are made about
 * their own origin, for the caller to place, while Slab, Plate and Disc take their middle on the
 * device. WithBay and Lid both take their size from BaySize, so a lid fits the bay for the same
 * number of batteries.
 */
#include "minigames/household/battery/props.h"

#include "art/modelling/piping.h"

namespace Hometide::Battery {

using namespace Art;

namespace {

// The step from one layer to the next. It is less than kPlateDepth, so a plate stays partly sunk
// in what is below: its front is at kFace - 0.014 on layer 0 and at kFace - 0.022 on layer 1.
constexpr float kLayerHeight = 0.008f;
constexpr float kPlateDepth = 0.028f;

// The points span one unit about the middle, so the scaling makes height the bolt's full height.
Outline Bolt(float height) {
  Outline bolt{{0.15f, 0.5f},   {-0.3f, -0.08f}, {-0.03f, -0.08f},
               {-0.15f, -0.5f}, {0.3f, 0.1f},    {0.03f, 0.1f}};
  for (Vec2& point : bolt) point *= height;
  return bolt;
}

Artwork BatterySign(Color color) {
  return Artwork(192, 96)
      .Rectangle({88, 48}, {156, 84}, color, 20)
      .Rectangle({172, 48}, {24, 36}, color, 8)
      .Rectangle({88, 48}, {136, 64}, kCream, 12)
      .Fill(Bolt(56), {88, 48}, color);
}

}  // namespace

// kFace is negative, as the viewer is toward -z. Centred at half of it and -kFace deep, the slab
// fills the space from the table to kFace.
Shape Slab(Vec2 center, Vec2 size, float round, Color color) {
  return Extrude({center, kFace / 2}, RoundedRectOutline(size, round), -kFace, color, 0.035f);
}

Shape Plate(Vec2 center, Vec2 size, Color color, int layer) {
  // A corner can't be rounder than half the shorter side: a plate 0.016 high gets 0.008 and not
  // 0.035.
  const float round = std::min({0.035f, size.x / 2, size.y / 2});
  return Extrude({center, kFace - layer * kLayerHeight}, RoundedRectOutline(size, round), kPlateDepth, color,
                 0.006f);
}

Shape Disc(Vec2 center, float radius, Color color, int layer) {
  return Cylinder({center, kFace - layer * kLayerHeight}, radius, kPlateDepth, color, 0.009f).Turned(kFaceUp);
}

Vec2 BaySize(int batteries) { return {0.28f, batteries * kCellPitch + 0.015f}; }

Model WithBay(Shape casing, Vec2 bay, int batteries) {
  // The box is centred on the face, so half of its 0.21 cuts 0.105 deep and the other half stands
  // clear above, which leaves the bay open at the top.
  Model model(
      casing.Cut(Box({bay, kFace}, {BaySize(batteries), 0.21f}, Lighter(kInk, 0.12f), 0.02f), 0.008f));
  for (int i = 0; i < batteries; ++i) {
    // Centres the row on the bay: two batteries sit at -0.5 and 0.5 pitches, three at -1, 0 and 1.
    // Dividing by 2.0f keeps the halves, which whole numbers would drop.
    const Vec3 middle(bay.x, bay.y + (i - (batteries - 1) / 2.0f) * kCellPitch, -0.075f);
    // As t goes from 0 to 1 the coil moves 0.05 to the right and turns 19 radians, about three
    // times round. The fourth number is the wire's radius.
    const auto spring = [&](float t) {
      return Vec4(middle + Vec3(-0.14f + t * 0.05f, std::cos(t * 19) * 0.022f, std::sin(t * 19) * 0.022f),
                  0.005f);
    };
    model.Add(SweptTube(spring, kSteel, 36), Finishes::kMetal)
        .Add(Box(middle + kRight * 0.135f, {0.02f, 0.05f, 0.06f}, kGold), Finishes::kMetal)
        .Card(BatterySign(kSlate), WithZ(middle, -0.038f), 0.13f);
  }
  return model.WithDetail(1.5f);
}

// The origin is on the left edge, at the hinge, so that turning the model swings the lid open. The
// added 0.025 makes it overlap the bay by 0.0125 on each side.
Model Lid(int batteries, Color color) {
  const Vec2 size = BaySize(batteries) + 0.025f;
  return Model(Extrude({size.x / 2, 0, 0}, RoundedRectOutline(size, 0.03f), 0.03f, color, 0.012f))
      .Add(Capsule({0, -size.y * 0.3f, 0}, {0, size.y * 0.3f, 0}, 0.019f, Darker(color, 0.12f)))
      .Card(BatterySign(kInk), {size.x / 2, 0, -0.017f}, 0.18f);
}

// The origin is at the pin and not at the bar's middle. The bar reaches from x -0.095 to 0.035, so
// a turn sweeps its long end.
Model Latch() {
  return Model(Extrude({-0.03f, 0, 0}, RoundedRectOutline({0.13f, 0.07f}, 0.034f), 0.028f, kGreen, 0.012f))
      .Add(Rod({0, 0, 0.05f}, {0, 0, -0.02f}, 0.024f, kCream));
}

Model Cell(bool charged) {
  const Color jacket = charged ? kGreen : Lighter(kSlate, 0.15f);
  const Color cap = charged ? kYellow : kRed;
  const Shape body = Lathe({{kCellRadius, -0.11f},
                            {kCellRadius, 0.05f, cap},
                            {kCellRadius, 0.108f, kSteel},
                            {0.02f, 0.108f},
                            {0.02f, 0.128f}},
                           jacket, 0.008f);
  Artwork mark(96, 96);
  if (charged)
    mark.Fill(Bolt(88), {48, 48}, kWhite);
  else
    mark.Line({{26, 26}, {70, 70}}, 15, kWhite).Line({{70, 26}, {26, 70}}, 15, kWhite);
  // The quarter turn lays the cell with its tip to the right, where WithBay puts the gold contact,
  // and its flat end toward the spring.
  return Model(body.Turned({0, 0, -90})).Sticker(mark, {-0.03f, 0, -kCellRadius}, 0.068f);
}

Model Tray(Color color, const std::string& emoji) {
  const Vec2 size{0.32f, 0.35f};
  return Model(Extrude({0, 0, -0.008f}, RoundedRectOutline(size, 0.04f), 0.016f, Lighter(color, 0.7f)))
      .Add(Piping(size, 0.02f, 0.02f, color, 0.04f).Turned(-kFaceUp))
      .Card(EmojiArt(emoji), {0, 0, -0.018f}, 0.17f)
      .WithDetail(1.5f);
}

// Unlike the lying pieces it is modelled upright, with y up and its underside at y 0.
Model Toolbox(Color color) {
  constexpr Vec3 kSize{0.3f, 0.13f, 0.17f};
  return Model()
      .Add(Box({0, kSize.y / 2, 0}, kSize, color, 0.03f))
      .Add(Box({0, kSize.y - 0.035f, 0}, {kSize.x + 0.008f, 0.014f, kSize.z + 0.008f}, Darker(color, 0.15f),
               0.007f))
      .Add(Pipe({{-0.08f, kSize.y, 0},
                 {-0.08f, kSize.y + 0.06f, 0},
                 {0.08f, kSize.y + 0.06f, 0},
                 {0.08f, kSize.y, 0}},
                0.014f, kInk, 0.03f))
      .Add(Box({0, kSize.y - 0.045f, -kSize.z / 2}, {0.05f, 0.04f, 0.014f}, kSteel, 0.006f), Finishes::kMetal)
      .Grounded();
}

Artwork Dial() {
  Artwork dial(256, 256);
  for (int hour = 1; hour <= 12; ++hour) {
    // Artwork has y downward, hence the minus on the cosine: hour 12 lands at (128, 28), at the
    // top, and hour 3 at (228, 128).
    const Vec2 at = Vec2(std::sin(hour * kPi / 6), -std::cos(hour * kPi / 6)) * 100.0f + 128.0f;
    if (hour % 3 == 0)
      dial.Text(std::to_string(hour), at, 46, kInk);
    else
      dial.Circle(at, 6, kPink);
  }
  return dial;
}

Model Bell() {
  // Flattened, the rim's 0.115 becomes about 0.071 in depth, so a bell placed at z -0.07 just
  // reaches the table.
  return Model(Lathe({{0.115f, 0}, {0.11f, 0.04f}, {0.06f, 0.085f}, {0, 0.09f}}, kGold, 0.025f)
                   .Scaled({1, 1, 0.62f}))
      .Add(Sphere({0, 0.1f, 0}, 0.022f, kCream));
}

Model Speaker() {
  return Model(Torus({0, 0, -0.01f}, 0.098f, 0.017f, kCream).Turned(kFaceUp))
      .Add(Rod({0, 0, 0.005f}, {0, 0, -0.014f}, 0.098f, kPink))
      .Add(Torus({0, 0, -0.012f}, 0.06f, 0.007f, Darker(kPink)).Turned(kFaceUp))
      .Add(Ellipsoid({0, 0, -0.01f}, {0.036f, 0.036f, 0.02f}, kYellow));
}

Model Knob(Color color) {
  return Model(Cylinder(kZero, 0.058f, 0.05f, color, 0.015f).Turned(kFaceUp))
      .Add(Capsule({0, 0, -0.024f}, {0, 0.038f, -0.024f}, 0.011f, kWhite));
}

Model Tyre() {
  return Model(Torus(kZero, 0.085f, 0.042f, kInk).Turned(kFaceUp), Finishes::kMatte)
      .Add(Rod({0, 0, 0.02f}, {0, 0, -0.02f}, 0.07f, kSlate));
}

// Its radius of 0.07 covers the tyre's hole, which is 0.085 - 0.042 = 0.043.
Model Hubcap() {
  return Model(Cylinder(kZero, 0.07f, 0.03f, kCream, 0.013f).Turned(kFaceUp))
      .Add(Extrude({0, 0, -0.015f}, Rounded(StarOutline(0.056f), 0.006f), 0.014f, kOrange));
}

}  // namespace Hometide::Battery
