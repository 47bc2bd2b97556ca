/*
 * Models the items, the hamper and half of its lid from simple solids. ItemModel splits an item
 * type into a kind and a variant and calls that kind's builder, which takes its colours from a
 * table of its own with one row per variant. The builders work upright with the viewer on the -z
 * side, so stickers and ornaments have a negative z; ItemModel then lays the result flat and
 * brings it to a common size.
 */
#include "minigames/household/socks_matching/props.h"

#include "art/modelling/piping.h"

namespace Hometide::SocksMatching {

using namespace Art;

// Items are modelled as they are seen, facing -z, and laid flat afterwards.
namespace {

// The kinds that leave the emoji out carry shapes or prints as ornaments instead.
struct Style {
  Color main;
  Color trim;
  const char* emoji = "";
};

/// A sock's form, which is pressed flat once it is painted.
Shape Stocking(float radius, const Style& style) {
  // The leg runs down to the ankle and the foot from there toward -x. The painted heel and toe
  // patches shift outward with the radius, so a thicker stocking keeps them at its ends: the
  // heel's x is 0.33 for a radius of 0.16 and 0.37 for 0.2.
  return Capsule({0.1f, 0.36f, 0}, {0.12f, -0.18f, 0}, radius, style.main)
      .Add(Capsule({0.12f, -0.2f, 0}, {-0.24f, -0.33f, 0}, radius, style.main), 0.05f)
      .Paint(Sphere({0.17f + radius, -0.22f - radius, 0}, 0.23f, style.trim))
      .Paint(Sphere({-0.32f - radius, -0.4f, 0}, 0.24f, style.trim));
}

// Halves the depth only: a radius of 0.2 leaves the front at z = -0.1, which is where NoelSock
// puts its sticker.
constexpr Vec3 kPressedFlat{1, 1, 0.5f};

Model Sock(int variant) {
  constexpr Style kStyles[] = {{kPink, kYellow}, {kBlue, kNavy}, {kYellow, kGreen}};
  const Style& style = kStyles[variant];
  Shape sock = Stocking(0.16f, style);
  for (int i = 0; i < 4; ++i) {
    // Rows at 0.28, 0.145, 0.01 and -0.125, from the cuff down to the ankle.
    const float y = 0.28f - i * 0.135f;
    if (variant == 0) sock.Paint(Box({0.1f, y, 0}, {0.6f, 0.06f, 0.6f}, kWhite, 0));
    if (variant == 1)
      sock.Paint(Rod({0.04f + i % 2 * 0.14f, y, -1}, {0.04f + i % 2 * 0.14f, y, 0}, 0.05f, kWhite));
    // Hearts are larger than stripes or dots, so they take only the first and third rows.
    if (variant == 2 && i % 2 == 0)
      sock.Paint(Extrude({0.11f, y - 0.06f, 0}, HeartOutline(0.21f), 1, kRed, 0));
  }
  // The cuff joins after the flattening and keeps its full depth of 0.19, a little more than the
  // 0.16 of the pressed leg.
  return Model(sock.Scaled(kPressedFlat), Finishes::kCloth)
      .Add(Box({0.1f, 0.46f, 0}, {0.36f, 0.16f, 0.19f}, style.trim, 0.06f));
}

Model NoelSock(int variant) {
  constexpr Style kStyles[] = {{kRed, kWhite, "🎄"}, {Hex(0x2FAE62), kRed, "⛄"}, {kNavy, kGold, "🔔"}};
  const Style& style = kStyles[variant];
  Shape fur = Box({0.1f, 0.45f, 0}, {0.46f, 0.2f, 0.22f}, kWhite, 0.09f);
  // Tufts along the cuff's lower edge; 0.12 apart with a radius of 0.085, they overlap into one
  // wavy fringe.
  for (int i = 0; i < 4; ++i) fur.Add(Sphere({-0.08f + i * 0.12f, 0.38f, -0.04f}, 0.085f, kWhite), 0.02f);
  return Model(Stocking(0.2f, style).Scaled(kPressedFlat), Finishes::kCloth)
      .Add(fur)
      .Add(Torus({0.33f, 0.57f, 0}, 0.06f, 0.022f, kGold).Turned(kFaceUp))
      .Sticker(EmojiArt(style.emoji), {0.1f, 0.05f, -0.1f}, 0.32f);
}

Model Boot(int variant) {
  constexpr Style kStyles[] = {{kYellow, kOrange, "☂️"}, {kTeal, kNavy, "🐟"}, {kRed, kInk, "🌼"}};
  const Style& style = kStyles[variant];
  // The leg is 0.26 deep, so its front is at -0.13, the sticker's z. The cuff and sole below are
  // deeper and stand out from it.
  const Shape rubber = Box({0.13f, 0.04f, 0}, {0.4f, 0.8f, 0.26f}, style.main, 0.12f)
                           .Add(Capsule({0.1f, -0.24f, 0}, {-0.27f, -0.26f, 0}, 0.14f, style.main), 0.1f);
  return Model(rubber)
      .Add(Box({0.13f, 0.41f, 0}, {0.46f, 0.12f, 0.3f}, kWhite, 0.055f))
      .Add(Box({-0.04f, -0.38f, 0}, {0.78f, 0.09f, 0.3f}, style.trim, 0.04f))
      .Add(Box({0.21f, -0.43f, 0}, {0.27f, 0.12f, 0.29f}, style.trim, 0.035f))
      .Sticker(EmojiArt(style.emoji), {0.13f, 0.1f, -0.13f}, 0.28f);
}

Model Glove(int variant) {
  constexpr Style kStyles[] = {{kOrange, kCream, "🦊"}, {kViolet, kYellow, "❄️"}, {kGreen, kPink, "🌸"}};
  const Style& style = kStyles[variant];
  Shape hand = Box({0, -0.08f, 0}, {0.5f, 0.5f, 0.17f}, style.main, 0.085f);
  hand.Add(Capsule({-0.18f, -0.16f, 0}, {-0.39f, 0.05f, 0}, 0.078f, style.main), 0.05f);
  // One height per finger, in the order of the loop; the thumb was added above.
  constexpr float kFingerTips[] = {0.4f, 0.46f, 0.42f, 0.32f};
  for (int i = 0; i < 4; ++i) {
    // Runs -1.5, -0.5, 0.5, 1.5. Tips lie 0.175 apart but roots only 0.122, less than a finger's
    // width of 0.136, so the fingers fan out from a closed palm.
    const float across = i - 1.5f;
    const Vec3 tip(across * 0.175f, kFingerTips[i], 0);
    // A much smaller blend than the thumb's, which keeps the gaps between fingers from filling up.
    hand.Add(Capsule({across * 0.122f, 0.1f, 0}, tip, 0.068f, style.main), 0.015f);
    if (variant == 0) hand.Paint(Sphere(tip + kUp * 0.04f, 0.1f, style.trim));
  }
  return Model(hand, Finishes::kCloth)
      .Add(Box({0, -0.39f, 0}, {0.48f, 0.19f, 0.21f}, style.trim, 0.07f))
      .Sticker(EmojiArt(style.emoji), {0, -0.07f, -0.085f}, 0.3f);
}

Model Heel(int variant) {
  constexpr Style kStyles[] = {{kRed, kGold}, {kViolet, kWhite}, {kPink, kTeal}};
  const Style& style = kStyles[variant];
  // The shoe seen from the side, with the toe at -x: along the underside to the heel, up the back,
  // and down over the instep.
  const Outline side{{-0.56f, -0.36f}, {-0.08f, -0.36f}, {0.1f, -0.08f}, {0.3f, 0.02f},
                     {0.46f, 0.04f},   {0.49f, 0.24f},   {0.38f, 0.47f}, {0.2f, 0.24f},
                     {-0.12f, -0.1f},  {-0.26f, -0.08f}, {-0.5f, -0.22f}};
  Model shoe(Extrude(kZero, Rounded(side, 0.05f), 0.22f, style.main, 0.07f), Finishes::kChina);
  shoe.Add(Cone({0.36f, 0.06f, 0}, {0.37f, -0.32f, 0}, 0.095f, 0.04f, Darker(style.main, 0.25f)))
      .Add(Tube({{0.36f, 0.4f, 0}, {0.17f, 0.22f, 0}, {-0.14f, -0.07f, 0}}, 0.06f, kCream));
  // In the order of the variants, like the styles; all three are outlined and one is used.
  const Outline ornaments[] = {StarOutline(0.14f), FlowerOutline(0.13f), HeartOutline(0.25f)};
  return shoe.Add(Extrude({-0.24f, -0.16f, -0.12f}, ornaments[variant], 0.06f, style.trim));
}

/// A plush slipper with an animal's head on its toe: a rabbit, a bear or a frog.
Model Panduf(int variant) {
  constexpr Style kStyles[] = {{Hex(0xFF9DB8), kWhite}, {Hex(0xB9773F), kPine}, {kGreen, kButter}};
  const Style& style = kStyles[variant];
  // One ear for each variant, on the +x side only; MirroredX below makes the pair.
  const Shape ears[] = {Capsule({0.11f, 0, -0.2f}, {0.19f, 0.24f, -0.24f}, 0.075f, style.main),
                        Sphere({0.2f, 0.02f, -0.18f}, 0.1f, style.main),
                        Sphere({0.14f, -0.06f, -0.23f}, 0.1f, style.main)};
  // The box gives the thickness and the capsule the rounded ends, both 1 long. The inner sole is
  // painted before the head is added, so the head keeps the main colour.
  const Shape plush = Box(kZero, {0.5f, 1, 0.12f}, style.main, 0.06f)
                          .Intersect(Capsule({0, -0.25f, 0}, {0, 0.25f, 0}, 0.25f, style.main), 0.03f)
                          .Paint(Ellipsoid({0, 0.2f, -0.06f}, {0.18f, 0.24f, 0.05f}, style.trim))
                          .Add(Ellipsoid({0, -0.22f, -0.08f}, {0.3f, 0.29f, 0.19f}, style.main), 0.04f)
                          .Add(ears[variant].MirroredX(), 0.03f);
  // The frog's eyes sit on the front of its two round bumps; the others have theirs on the face.
  const Vec3 eye = variant == 2 ? Vec3(0.14f, -0.1f, -0.3f) : Vec3(0.115f, -0.2f, -0.24f);
  return Model(plush, Finishes::kCloth)
      .Add(Ellipsoid({0, -0.33f, -0.22f}, {0.12f, 0.085f, 0.06f}, style.trim))
      .AddPair(Sphere(eye, 0.042f, kInk))
      .Add(Ellipsoid({0, -0.31f, -0.275f}, {0.042f, 0.03f, 0.025f}, variant == 1 ? kInk : kRed));
}

Model Slipper(int variant) {
  constexpr Style kStyles[] = {{kBlue, kYellow}, {kOrange, kViolet}, {kTeal, kPink}};
  const Style& style = kStyles[variant];
  const Outline sole = Rounded({{-0.17f, -0.5f},
                                {0.17f, -0.5f},
                                {0.18f, -0.1f},
                                {0.28f, 0.26f},
                                {0.12f, 0.5f},
                                {-0.25f, 0.52f},
                                {-0.25f, 0.15f},
                                {-0.15f, -0.1f}},
                               0.13f);
  // Picked by variant, so the order must follow that of the styles.
  const Artwork prints[] = {Bands(style.main, kWhite, 0.3f), Dots(style.main, kWhite, 0.13f),
                            Checks(style.main, Lighter(style.main, 0.5f))};
  Model slipper;
  slipper.Add(Extrude(kZero, sole, 0.09f, kWhite, 0.03f), Tiled(prints[variant], 0.22f, Mapping::Front));
  // Two straps part from one point near the toe and arch over the sole, one to each side.
  for (const float side : {-1.0f, 1.0f})
    slipper.Add(Tube({{-0.04f, 0.28f, -0.07f}, {side * 0.13f, 0.13f, -0.15f}, {side * 0.16f, -0.08f, -0.04f}},
                     0.045f, style.trim));
  // The flower covers the point where the straps meet.
  return slipper.Add(Extrude({-0.04f, 0.27f, -0.14f}, FlowerOutline(0.11f), 0.05f, style.trim))
      .Add(Sphere({-0.04f, 0.27f, -0.16f}, 0.04f, kWhite));
}

}  // namespace

Model ItemModel(ItemTypes type) {
  // The order must be that of the kinds in ItemTypes, with kVariants values to each: Heel_3 is 8,
  // so 8 / 3 = 2 picks Heel and 8 % 3 = 2 its third style.
  static constexpr Model (*kKinds[])(int) = {Boot, Glove, Heel, NoelSock, Panduf, Slipper, Sock};
  const int index = static_cast<int>(type);
  // Centring comes last, and the scene relies on it: it takes the top of the bounds as half the
  // item's height, to rest it on the rug or the lid.
  return kKinds[index / kVariants](index % kVariants).Turned(kFaceUp).FittedTo(1).Centered();
}

Model Hamper() {
  constexpr Color kWicker = Hex(0xC27C45);
  // The hoops' centre line, 0.04 in from the basket's size to leave room for their thickness.
  const Vec2 half = Vec2(kBasketSize.x, kBasketSize.z) / 2.0f - 0.04f;
  const auto hoop = [&](float y, float radius, Color color) {
    return Piping(half * 2.0f, y, radius, color, 0.14f);
  };
  Model hamper(Box({0, 0.02f, 0}, {half.x * 2, 0.04f, half.y * 2}, Darker(kWicker, 0.5f)), Finishes::kWood);
  // The hoops rise by 0.085 but are 0.1 thick, so they overlap and leave no gaps in the wall.
  for (int i = 0; i < 4; ++i)
    hamper.Add(hoop(0.045f + i * 0.085f, 0.05f, i % 2 ? Lighter(kWicker) : kWicker));
  // Seven uprights from x = -0.75 to 0.75, on the near side only.
  for (int i = -3; i <= 3; ++i)
    hamper.Add(
        Capsule({i * 0.25f, 0.04f, -half.y - 0.04f}, {i * 0.25f, 0.36f, -half.y - 0.04f}, 0.028f, kWicker));
  return hamper.Add(hoop(kBasketSize.y, 0.07f, kWicker))
      .AddPair(Tube({{half.x, 0.38f, -0.2f},
                     {half.x + 0.17f, 0.42f, -0.13f},
                     {half.x + 0.17f, 0.42f, 0.13f},
                     {half.x, 0.38f, 0.2f}},
                    0.04f, kWicker))
      .Grounded();
}

Model Flap(Color color) {
  // Each flap bears its half of the two rings that mark the slots.
  Artwork cloth(512, 134, color);
  // The cloth's 512 pixels span 1.84 units, so the slots at x = -0.45 and 0.45 fall about 125
  // pixels either side of the middle, 256. A change to the slots or to kFlapSize must be carried
  // over here.
  for (const int x : {131, 381}) {
    // Centred on the cloth's edge, each circle shows only half; the other flap, turned half round,
    // brings the rest. The places mirror each other (131 + 381 = 512), so the halves meet. A dash
    // and a gap make 33.3, which goes 20 times into the circumference of about 666, so the pattern
    // closes.
    cloth.Circle({x, 0}, 106, Lighter(color, 0.35f))
        .Svg(fmt::format("<circle cx='{}' cy='0' r='106' fill='none' stroke='#fff' stroke-width='7' "
                         "stroke-dasharray='14 19.3'/>",
                         x));
  }
  // Shifted by half its depth, so that turning the flap about its origin swings it on its hinge;
  // its top is level with the origin.
  return Model().Add(Box({0, -0.02f, kFlapSize.y / 2}, {kFlapSize.x, 0.04f, kFlapSize.y}, kWhite, 0.008f),
                     Stretched(cloth, Mapping::Top), Finishes::kCloth);
}

}  // namespace Hometide::SocksMatching
