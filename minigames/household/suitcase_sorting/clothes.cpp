/*
 * Models the garments of the suitcase game in code, each as a coloured model plus the flat
 * outlines it covers seen from above. MakeGarment picks a maker by item type, and the maker hands
 * back both together. Silhouette later fills those outlines into a picture for the mark in the
 * case, so a change to a model's shape needs the same change in its outlines. Socks and footwear
 * are modelled once and doubled by PairOf or SideBySide.
 */
#include "minigames/household/suitcase_sorting/clothes.h"

#include "minigames/household/packing/shapes.h"

namespace Hometide::SuitcaseSorting {

using namespace Art;

namespace {

constexpr float kFootX = 0.31f;  // from the middle of a pair of shoes to the middle of one

Outline Shifted(Outline outline, Vec2 offset) {
  for (Vec2& point : outline) point += offset;
  return outline;
}

/// The whole outline from its right half.
Outline Symmetric(const Outline& right, float round) {
  Outline whole = right;
  // The right half is walked backwards with x negated, so that the points carry on round the
  // shape: Sole ends at {0.24, -0.85} and goes on at {-0.24, -0.85}. A point on the middle line,
  // such as {0, 0.3} in Jeans, mirrors onto itself and lands next to its twin, which is why
  // Distinct comes before Rounded.
  for (auto point = right.rbegin(); point != right.rend(); ++point) whole.emplace_back(-point->x, point->y);
  return Rounded(Distinct(whole), round);
}

/// The outline lying flat, with soft edges.
Shape Pad(const Outline& outline, float height, Color color) {
  return Packing::Flat(outline, 0, height, color, height * 0.45f);
}

/// Two of one shoe, side by side.
Garment PairOf(std::string name, const Outline& sole, const Model& shoe) {
  // The two shoes are staggered: negating the whole offset puts one at {-0.31, 0.14} and the other
  // at {0.31, -0.14} on the ground. The outlines get the same offsets, with the model's z as their
  // y, or the silhouette would not lie under the shoes.
  const Vec3 left{-kFootX, 0, 0.14f};
  return {std::move(name),
          {1, 2},
          {Shifted(sole, {left.x, left.z}), Shifted(sole, {-left.x, -left.z})},
          Model().Add(shoe, left).Add(shoe, -left)};
}

/// Two of one thing lying side by side, one in each of two cells, packed as one piece.
Garment SideBySide(const Garment& one) {
  // Half a cell to either side of the middle of a 2 by 1 area is the middle of each cell. The
  // cells of the single piece are not read, so it has to fit into one.
  const Vec2 apart{Packing::kCell / 2, 0};
  Model both;
  for (const float side : {-1.0f, 1.0f}) both.Add(one.model, {side * apart.x, 0, 0});
  std::vector<Outline> outlines;
  for (const float side : {-1.0f, 1.0f}) {
    for (const Outline& outline : one.outlines) outlines.push_back(Shifted(outline, apart * side));
  }
  return {one.name, {2, 1}, outlines, both};
}

Outline Sole() { return Symmetric({{0.2f, 0.85f}, {0.32f, 0.4f}, {0.19f, -0.25f}, {0.24f, -0.85f}}, 0.2f); }

Garment FlipFlops(Color color) {
  Model shoe(Finishes::kPlastic);
  shoe.Add(Pad(Sole(), 0.16f, kWhite), Tiled(Bands(color, Lighter(color, 0.45f)), 0.4f, Mapping::Front))
      .AddPair(Tube({{0, 0.18f, 0.5f}, {0.13f, 0.32f, 0.22f}, {0.2f, 0.15f, -0.12f}}, 0.05f, kWhite))
      .Add(Pad(FlowerOutline(0.19f), 0.08f, kYellow).Moved({0, 0.27f, 0.46f}))
      .Add(Sphere({0, 0.35f, 0.46f}, 0.06f, kRed));
  return PairOf("FlipFlops", Sole(), shoe);
}

Garment Flippers(Color color) {
  const Outline blade = Symmetric({{0, 0.85f}, {0.33f, 1.05f}, {0.2f, -0.2f}, {0.2f, -1}}, 0.12f);
  Model shoe(Finishes::kPlastic);
  shoe.Add(Pad(blade, 0.1f, color))
      .Add(Ellipsoid({0, 0.14f, -0.45f}, {0.22f, 0.22f, 0.55f}, kYellow)
               .Cut(Ellipsoid({0, 0.33f, -0.66f}, {0.14f, 0.2f, 0.24f}, Darker(kOrange))))
      .AddPair(Capsule({0.08f, 0.1f, 0}, {0.17f, 0.09f, 0.8f}, 0.035f, Lighter(color, 0.5f)));
  return PairOf("Flippers", blade, shoe);
}

Garment Trainers(Color color) {
  Model shoe(Finishes::kCloth);
  shoe.Add(Pad(Sole(), 0.16f, kWhite))
      .Add(Cone({0, 0.2f, 0.52f}, {0, 0.28f, -0.56f}, 0.22f, 0.23f, color)
               .Paint(Sphere({0, 0.2f, 0.85f}, 0.34f, kWhite))
               .Cut(Ellipsoid({0, 0.5f, -0.48f}, {0.15f, 0.22f, 0.24f}, Darker(color, 0.45f))));
  // The upper slopes from about 0.51 high at the heel to 0.42 at the toe, and the term in z lets
  // the laces sink with it: 0.456 at z -0.08, 0.429 at z 0.26.
  for (const float z : {-0.08f, 0.09f, 0.26f})
    shoe.Add(Capsule({-0.11f, 0.45f - z * 0.08f, z}, {0.11f, 0.45f - z * 0.08f, z}, 0.035f, kWhite));
  return PairOf("Trainers", Sole(), shoe);
}

Garment RabbitSlippers(Color color) {
  const Outline sole = RoundedRectOutline({0.58f, 1.6f}, 0.29f);
  const Color fur = Lighter(color, 0.55f);
  Model shoe(Finishes::kCloth);
  // The rabbit's head lies at the -z end with its ears running back towards +z, so these toes
  // point the other way from those of Trainers, whose white cap is at +z.
  shoe.Add(Pad(sole, 0.18f, color))
      .Add(Ellipsoid({0, 0.2f, -0.42f}, {0.3f, 0.26f, 0.38f}, fur))
      .AddPair(Ellipsoid({0.13f, 0.38f, 0.08f}, {0.1f, 0.06f, 0.32f}, fur).Turned({-10, 8, 0}))
      .AddPair(Ellipsoid({0.135f, 0.42f, 0.1f}, {0.05f, 0.035f, 0.22f}, kPink).Turned({-10, 8, 0}))
      .AddPair(Sphere({0.11f, 0.42f, -0.47f}, 0.04f, kInk))
      .Add(Sphere({0, 0.4f, -0.61f}, 0.055f, kPink));
  return PairOf("Slippers", sole, shoe);
}

Garment Jeans(Color color) {
  const Outline outline = Symmetric({{0.68f, 1.15f}, {0.98f, -1.12f}, {0.22f, -1.15f}, {0, 0.3f}}, 0.07f);
  Model model(Finishes::kCloth);
  model.Add(Pad(outline, 0.26f, color))
      .Add(Box({0, 0.16f, 1}, {1.44f, 0.3f, 0.2f}, kBrown))
      .Add(Box({0, 0.3f, 1}, {0.26f, 0.08f, 0.26f}, kGold), Finishes::kPlastic)
      .AddPair(Box({0.59f, 0.16f, -1.02f}, {0.84f, 0.32f, 0.27f}, Lighter(color, 0.5f)))
      .AddPair(Tube({{0.3f, 0.26f, 0.86f}, {0.42f, 0.26f, 0.62f}, {0.66f, 0.25f, 0.55f}}, 0.025f, kYellow))
      .Add(Pad(HeartOutline(0.38f), 0.06f, kPink).Moved({0.5f, 0.24f, -0.3f}));
  return {"Jeans", {2, 2}, {outline}, model};
}

Garment Shorts(Color color) {
  const Outline outline = Symmetric({{0.68f, 0.55f}, {1.02f, -0.42f}, {0.2f, -0.6f}, {0, -0.15f}}, 0.08f);
  Model model(Finishes::kCloth);
  model.Add(Pad(outline, 0.26f, kWhite), Tiled(Dots(color, kWhite), 0.5f, Mapping::Front))
      .Add(Box({0, 0.16f, 0.45f}, {1.48f, 0.32f, 0.22f}, Darker(color)))
      .AddPair(Tube({{0, 0.33f, 0.44f}, {0.12f, 0.31f, 0.28f}, {0.17f, 0.28f, 0.08f}}, 0.035f, kWhite));
  return {"Shorts", {2, 1}, {outline}, model};
}

Garment Shirt(Color color) {
  const Outline outline = Symmetric({{0, 0.85f},
                                     {0.3f, 1.08f},
                                     {0.72f, 0.98f},
                                     {1.24f, 0.42f},
                                     {0.88f, 0.08f},
                                     {0.68f, 0.3f},
                                     {0.74f, -1.1f}},
                                    0.09f);
  Model model(Finishes::kCloth);
  model
      .Add(Pad(outline, 0.28f, kWhite),
           Tiled(Bands(color, Lighter(color, 0.6f), 0.3f), 0.42f, Mapping::Front))
      .Add(Tube({{-0.33f, 0.24f, 1.02f}, {0, 0.28f, 0.76f}, {0.33f, 0.24f, 1.02f}}, 0.08f, kWhite))
      .AddPair(Capsule({1.13f, 0.17f, 0.43f}, {0.9f, 0.17f, 0.2f}, 0.16f, kWhite))
      .Add(Cylinder({0, 0.28f, -0.05f}, 0.42f, 0.06f, kWhite))
      .Add(Pad(StarOutline(0.35f), 0.08f, Darker(color, 0.15f)).Moved({0, 0.29f, -0.05f}));
  return {"Shirt", {2, 2}, {outline}, model};
}

Garment OneSock(Color color) {
  // A sock seen from the side has no mirror half, so the whole outline is listed and goes straight
  // to Rounded.
  const Outline outline = Rounded(
      {{-0.02f, 0.58f}, {0.46f, 0.58f}, {0.5f, -0.35f}, {-0.42f, -0.65f}, {-0.58f, -0.22f}, {-0.02f, 0.02f}},
      0.17f);
  Shape sock = Pad(outline, 0.24f, color);
  // These colour the sock shape itself, first the heel at +x and then the toe at -x. The cuff is a
  // separate part, added to the model afterwards, so the paint does not reach it.
  sock.Paint(Sphere({0.52f, 0.12f, -0.36f}, 0.3f, kWhite))
      .Paint(Sphere({-0.56f, 0.12f, -0.46f}, 0.3f, kWhite));
  sock.Paint(Box({0.2f, 0.1f, 0.2f}, {1, 1, 0.1f}, kWhite, 0));
  return {"Sock",
          {1, 1},
          {outline},
          Model(sock, Finishes::kCloth).Add(Box({0.22f, 0.14f, 0.48f}, {0.56f, 0.28f, 0.2f}, Darker(color)))};
}

Garment BobbleHat(Color color) {
  const Outline dome = Symmetric({{0.42f, 0.34f}, {0.52f, -0.55f}}, 0.22f);
  Model model(Finishes::kCloth);
  model
      .Add(Ellipsoid({0, 0.2f, -0.12f}, {0.49f, 0.22f, 0.46f}, kWhite),
           Tiled(Stripes(color, Darker(color, 0.15f)), 0.2f, Mapping::Top))
      .Add(Box({0, 0.21f, -0.42f}, {1.08f, 0.42f, 0.32f}, Lighter(color, 0.6f), 0.14f))
      .Add(Sphere({0, 0.22f, 0.42f}, 0.19f, Lighter(color, 0.6f)));
  // The two outlines overlap: the dome goes up to 0.34 and the bobble reaches down to 0.42 - 0.19
  // = 0.23. Both are filled in one colour, so they read as a single patch.
  return {"Beanie", {1, 1}, {dome, Shifted(CircleOutline(0.19f), {0, 0.42f})}, model};
}

Garment SunHat(Color color) {
  constexpr Color kStraw = Hex(0xFFD479);
  Model model(Finishes::kCloth);
  // The profile goes from the rim to the crown as radius and height. Its widest radius, 1.15, is
  // also that of the outline below, and the two have to stay equal.
  model.Add(Lathe({{1.15f, 0}, {1.15f, 0.1f}, {0.62f, 0.18f}, {0.56f, 0.62f}, {0, 0.72f}}, kStraw, 0.14f))
      .Add(Torus({0, 0.25f, 0}, 0.61f, 0.11f, color))
      .Add(Torus({0, 0.1f, 0}, 1.1f, 0.055f, Darker(kStraw, 0.12f)))
      .Add(Pad(FlowerOutline(0.3f), 0.1f, kWhite).Moved({0.46f, 0.34f, -0.54f}))
      .Add(Sphere({0.46f, 0.44f, -0.54f}, 0.1f, kOrange));
  return {"SunHat", {2, 2}, {CircleOutline(1.15f)}, model};
}

Garment Handbag(Color color) {
  const Outline body = Symmetric({{0.78f, 0.25f}, {0.98f, -0.58f}}, 0.18f);
  const Outline flap = Symmetric({{0.72f, 0.24f}, {0.7f, -0.12f}, {0, -0.3f}}, 0.12f);
  Model model(Finishes::kPlastic);
  model.Add(Pad(body, 0.38f, color))
      .Add(Pad(flap, 0.14f, Darker(color, 0.15f)).Moved(kUp * 0.32f))
      .Add(Tube({{-0.45f, 0.2f, 0.2f}, {-0.28f, 0.14f, 0.52f}, {0.28f, 0.14f, 0.52f}, {0.45f, 0.2f, 0.2f}},
                0.06f, kGold))
      .Add(Sphere({0, 0.45f, -0.2f}, 0.1f, kGold));
  return {"Handbag", {2, 1}, {body, Shifted(EllipseOutline({0.5f, 0.42f}), {0, 0.18f})}, model};
}

Garment OneHeel(Color color) {
  const Outline outline = Rounded({{-0.58f, 0.52f},
                                   {-0.3f, 0.4f},
                                   {0.12f, -0.12f},
                                   {0.3f, -0.06f},
                                   {0.66f, -0.45f},
                                   {0, -0.48f},
                                   {-0.32f, -0.02f},
                                   {-0.34f, -0.5f},
                                   {-0.52f, -0.5f},
                                   {-0.62f, 0.15f}},
                                  0.07f);
  return {"Heel",
          {1, 1},
          {outline},
          Model(Pad(outline, 0.2f, color))
              .Add(Pad(FlowerOutline(0.17f), 0.08f, kWhite).Moved({0.24f, 0.19f, -0.2f}))
              .Add(Sphere({0.24f, 0.27f, -0.2f}, 0.055f, kGold))};
}

Garment OneBoot(Color color) {
  const Outline outline = Rounded(
      {{-0.52f, 0.56f}, {0.1f, 0.56f}, {0.06f, -0.04f}, {0.56f, -0.14f}, {0.56f, -0.54f}, {-0.5f, -0.54f}},
      0.13f);
  return {"Boot",
          {1, 1},
          {outline},
          Model(Pad(outline, 0.34f, color))
              .Add(Box({0.03f, 0.18f, -0.5f}, {1.12f, 0.36f, 0.15f}, kNavy))
              .Add(Box({-0.21f, 0.19f, 0.49f}, {0.7f, 0.38f, 0.16f}, kWhite))
              .Add(Pad(HeartOutline(0.26f), 0.06f, kWhite).Moved({-0.22f, 0.32f, 0.05f}))};
}

// Socks and shoes come in pairs: never one alone, nor the two far apart.
Garment Sock(Color color) { return SideBySide(OneSock(color)); }

Garment Heel(Color color) { return SideBySide(OneHeel(color)); }

Garment Boot(Color color) { return SideBySide(OneBoot(color)); }

}  // namespace

Model Garment::Silhouette(Color color) const {
  constexpr float kPixelsPerUnit = 90;
  const Vec2 size = Vec2(cells) * Packing::kCell;
  const Vec2i pixels(size * kPixelsPerUnit);
  Artwork picture(pixels.x, pixels.y);
  // The loop takes copies because the points are scaled in place and the garment has to keep its
  // own.
  for (Outline outline : outlines) {
    // Units become pixels from the middle of the picture, 4 percent short, so the patch is a
    // little smaller than the piece: the shirt's sleeve at 1.24 lands 107 pixels out, or 1.19
    // units on the card.
    for (Vec2& point : outline) point *= kPixelsPerUnit * 0.96f;
    picture.Fill(outline, picture.Size() / 2.0f, color);
  }
  // Lifted by 0.01 so that it does not share a plane with the floor it is laid on, where the two
  // would flicker.
  return Model().Card(picture, kUp * 0.01f, size.x, kFaceUp);
}

Garment MakeGarment(ItemTypes type, Color color) {
  // By `ItemTypes`.
  constexpr Garment (*kMakers[])(Color) = {FlipFlops, Flippers, Jeans,          Shorts, Sock, Shirt, Trainers,
                                           BobbleHat, Handbag,  RabbitSlippers, SunHat, Heel, Boot};
  // The enum value is the index, so a new type needs its maker at the same place in the table:
  // Panduf is 9 and gives RabbitSlippers. The array takes its length from the list, so the
  // compiler does not notice a type without a maker.
  return kMakers[static_cast<int>(type)](color);
}

}  // namespace Hometide::SuitcaseSorting
