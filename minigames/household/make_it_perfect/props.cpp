/*
 * Models the things that the levels put out of place, and the furniture and dishes that hold them.
 * Several measures have to agree between models or with positions in the levels: the drawers with
 * the chest, the pickets with the rails, and the surfaces of platter and tin with what lies on
 * them.
 */
#include "minigames/household/make_it_perfect/props.h"

#include "art/modelling/piping.h"
#include "art/props/props.h"

namespace Hometide::MakeItPerfect {

using namespace Art;

namespace {

constexpr float kDrawerPitch = 0.22f;

/// One layer of a slice of cake.
Shape Wedge(float radius, float bottom, float top, Color color) {
  constexpr int kArcSteps = 8;
  Outline outline{{0, 0.004f}};
  for (int i = 0; i <= kArcSteps; ++i) {
    // The arc runs from minus half to plus half of a slice's share of the circle, less 0.015
    // radians, which leaves a thin gap between slices.
    const float angle = (float(i) / kArcSteps - 0.5f) * (2 * kPi / kCakeSlices - 0.015f);
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
  }
  return Extrude({0, (bottom + top) / 2, 0}, outline, top - bottom, color, 0.008f).Turned(kFaceUp);
}

Model Strawberry() {
  return Model(Cone({0, 0.03f, 0}, {0, 0.065f, 0}, 0.036f, 0.018f, kRed), Finishes::kFood)
      .Add(Extrude({0, 0.012f, 0}, Rounded(StarOutline(0.058f), 0.008f), 0.012f, kGreen).Turned(kFaceUp));
}

}  // namespace

Model Platter(float radius, Color rim) {
  return Model(Lathe({{radius * 0.8f, 0, rim},
                      {radius, 0.012f},
                      {radius, 0.026f},
                      {radius * 0.93f, 0.022f, kWhite},
                      {0, 0.022f}},
                     rim, 0.005f),
               Finishes::kChina)
      .WithDetail(4);
}

Model CakeSlice(float radius) {
  Model slice(Finishes::kFood);
  // Each layer starts 0.005 below the top of the one beneath, so that no gap opens between them.
  // The cream is set back a little and the icing hangs over.
  slice.Add(Wedge(radius, 0, 0.06f, kBrown))
      .Add(Wedge(radius * 0.985f, 0.055f, 0.085f, kCream))
      .Add(Wedge(radius, 0.08f, 0.14f, kBrown))
      .Add(Wedge(radius * 1.02f, 0.135f, 0.175f, kPink))
      .Add(Strawberry(), {0, 0.172f, radius * 0.58f});
  for (int i = -2; i <= 2; ++i)
    slice.Add(Sphere(Euler(0, i * 11.5f, 0) * Vec3(0, 0.182f, radius * 0.91f), 0.028f, kCream));
  return slice;
}

Model Cupcake(Color paper) {
  const auto swirl = [](float t) {
    // As t goes from 0 to 1, the swirl makes 16 radians, about two and a half turns, while it
    // closes in, rises from 0.085 to 0.14 and thins from 0.027 to 0.019. The cherry covers its
    // end.
    const float reach = 0.05f * (1 - t);
    return Vec4(std::cos(t * 16) * reach, 0.085f + t * 0.055f, std::sin(t * 16) * reach, 0.027f - t * 0.008f);
  };
  return Model(Finishes::kFood)
      .Add(Lathe({{0.048f, 0}, {0.07f, 0.08f}}, kWhite, 0.008f),
           Tiled(Stripes(paper, Lighter(paper, 0.4f)), 0.04f, Mapping::Around))
      .Add(SweptTube(swirl, kCream, 48))
      .Add(Sphere({0, 0.168f, 0}, 0.021f, kRed));
}

Model Tin(Vec2 size, Color color) {
  return Model(Box({0, 0.011f, 0}, {size.x, 0.022f, size.y}, kCream, 0.01f))
      .Add(Piping(size, 0.026f, 0.028f, color, 0.05f));
}

Model FatPencil(Color color) {
  const Shape wood = Lathe({{0.04f, -0.33f, kRose},
                            {0.04f, -0.275f, kSteel},
                            {0.045f, -0.274f},
                            {0.045f, -0.235f},
                            {0.043f, -0.234f, color},
                            {0.043f, 0.2f, kPine},
                            {0.018f, 0.29f, color},
                            {0.003f, 0.335f}},
                           color, 0.006f);
  return Model(wood.Turned(kFaceUp));
}

Model Chest() {
  // The body spans 0.08 to kChestSize.y - 0.02, so it overlaps both the feet, which reach 0.12,
  // and the top board. That board ends at kChestSize.y, where ChestOfDrawers stands its things.
  Model chest(Box({0, kChestSize.y / 2 + 0.03f, 0}, kChestSize - Vec3(0.04f, 0.1f, 0.04f), kCream, 0.03f));
  chest.Add(Box({0, kChestSize.y - 0.022f, 0}, {kChestSize.x, 0.044f, kChestSize.z}, kPine));
  for (const float z : {-0.17f, 0.17f})
    chest.AddPair(Cone({0.38f, 0.03f, z}, {0.38f, 0.12f, z}, 0.03f, 0.045f, kPine));
  return chest;
}

Model Drawer(Color color) {
  return Model(Box(kZero, {0.84f, 0.195f, 0.045f}, color, 0.02f))
      .AddPair(Sphere({0.2f, 0, -0.04f}, 0.032f, kCream))
      .AddPair(Box({0.38f, -0.01f, 0.2f}, {0.025f, 0.15f, 0.4f}, kOak))
      .Add(Box({0, -0.07f, 0.2f}, {0.76f, 0.025f, 0.4f}, kOak))
      .Add(Box({-0.18f, 0, 0.2f}, {0.34f, 0.11f, 0.33f}, kRose, 0.04f), Finishes::kCloth)
      .Add(Box({0.18f, 0, 0.2f}, {0.34f, 0.11f, 0.33f}, kSky, 0.04f), Finishes::kCloth);
}

// A front is 0.195 high, so the pitch of 0.22 leaves 0.025 between drawers. The z sets the back of
// the panel just inside the chest's body.
Vec3 DrawerPlace(int index) { return {0, 0.215f + index * kDrawerPitch, 0.005f - kChestSize.z / 2}; }

Model FenceRails(float length) {
  return Model(Box({0, 0.25f, 0}, {length, 0.08f, 0.05f}, kWhite))
      .Add(Box({0, 0.62f, 0}, {length, 0.08f, 0.05f}, kWhite));
}

Model Picket(Color color) {
  const Outline outline =
      Rounded({{-0.095f, -0.3f}, {0.095f, -0.3f}, {0.095f, 0.78f}, {0, 0.92f}, {-0.095f, 0.78f}}, 0.03f);
  // The nail heads sit at 0.25 and 0.62, the heights of the rails in FenceRails.
  return Model(Extrude(kZero, outline, 0.05f, color))
      .Add(Sphere({0, 0.25f, -0.02f}, 0.018f, kCream))
      .Add(Sphere({0, 0.62f, -0.02f}, 0.018f, kCream));
}

Model FlowerPot(Color petals) {
  constexpr Color kClay = Hex(0xE8794A);
  // The last two points turn back down inside the rim, to the earth at 0.16. The flower starts
  // below that, at 0.1, so its foot is hidden.
  return Model(Lathe({{0.075f, 0},
                      {0.1f, 0.13f},
                      {0.118f, 0.13f},
                      {0.118f, 0.18f},
                      {0.095f, 0.18f, kBrown},
                      {0.09f, 0.16f}},
                     kClay, 0.01f))
      .Add(Props::Flower(petals), {0, 0.1f, 0}, kZero, 1.15f);
}

Model BirdHouse() {
  const Outline gable =
      Rounded({{-0.13f, 0}, {0.13f, 0}, {0.16f, 0.22f}, {0, 0.36f}, {-0.16f, 0.22f}}, 0.02f);
  // The roof's 41 degrees follow the gable, which climbs 0.14 over 0.16 from eaves to ridge, so a
  // change to one needs the other.
  return Model(Extrude(kZero, gable, 0.22f, kYellow))
      .AddPair(Box({0.1f, 0.295f, 0}, {0.31f, 0.045f, 0.29f}, kRed).Turned({0, 0, -41}))
      .Add(Rod({0, 0.19f, -0.1f}, {0, 0.19f, -0.115f}, 0.055f, kInk))
      .Add(Capsule({0, 0.08f, -0.1f}, {0, 0.08f, -0.18f}, 0.014f, kOak));
}

}  // namespace Hometide::MakeItPerfect
