/*
 * Builds crockery, cutlery and food, mostly by turning a profile of radius and height points about
 * the y axis. Cutlery lies along z with its handle at negative z and its head at positive z,
 * joined at z 0, and whole fruits share a stalk and leaf. A drink is a separate solid inside its
 * vessel and is added only if its colour is not clear. Finishes tell china, glass and food apart.
 */
#include "art/props/tableware.h"

namespace Hometide::Art::Props {
namespace {

constexpr Color kBlade = Hex(0xE6EEF8);

// Ends at z 0, where the neck of a spoon or fork must begin, with its axis at the same height of
// 0.009.
Model CutleryHandle(Color color) {
  return Model(Cone({0, 0.009f, -0.09f}, {0, 0.009f, 0}, 0.011f, 0.008f, color), Finishes::kChina);
}

// `top` is the height at which the stalk leaves the fruit. The stalk starts 0.015 lower, so it
// stays rooted where the top is rounded or dented.
Model Fruit(const Shape& body, float top) {
  return Model(body)
      .Add(Tube({{0, top - 0.015f, 0}, {0.002f, top + 0.005f, 0}, {0.008f, top + 0.02f, 0}}, 0.004f, kBrown))
      .Add(Ellipsoid({-0.02f, top + 0.013f, 0}, {0.023f, 0.004f, 0.012f}, kGreen).Turned({-35, 0, -25}));
}

}  // namespace

Model Plate(Color rim) {
  // The profile climbs the outside, turns over the rim and comes back down to the well at 0.012. A
  // colour given at a point carries on to those after it, so kWhite has to be named again to end
  // the band of `rim`.
  return Model(Lathe({{0.075f, 0},
                      {0.09f, 0.008f, rim},
                      {0.13f, 0.02f},
                      {0.13f, 0.03f},
                      {0.112f, 0.028f, kWhite},
                      {0.092f, 0.024f},
                      {0.08f, 0.012f}},
                     kWhite),
               Finishes::kChina);
}

Model Bowl(Color color) {
  return Model(Vessel({{0.045f, 0}, {0.085f, 0.03f}, {0.1f, 0.085f}}, 0.01f, color, kWhite),
               Finishes::kChina);
}

Model Mug(Color color, Color drink) {
  Model mug(
      Vessel({{0.04f, 0}, {0.05f, 0.015f}, {0.05f, 0.088f, kWhite}, {0.051f, 0.1f}}, 0.009f, color, kWhite),
      Finishes::kChina);
  // Both ends of the handle are centred at 0.047, within the wall, which runs from 0.041 to 0.05.
  mug.Add(Tube(
      {{0.047f, 0.074f, 0}, {0.072f, 0.071f, 0}, {0.08f, 0.05f, 0}, {0.068f, 0.03f, 0}, {0.047f, 0.026f, 0}},
      0.008f, color));
  // A radius of 0.043 is more than the inner 0.041, so the edge of the drink is buried in the
  // wall. Its surface is at 0.083, below the rim at 0.1.
  if (drink.a > 0) mug.Add(Cylinder({0, 0.075f, 0}, 0.043f, 0.016f, drink, 0.001f));
  return mug;
}

Model Tumbler(Color drink) {
  Model tumbler(Vessel({{0.031f, 0}, {0.04f, 0.12f}}, 0.005f, kSky, kWhite), Finishes::kGlass);
  // Follows the inside of the glass: 0.031 - 0.005 = 0.026 at the bottom, and about 0.033 at the
  // drink's surface. It names its own finish so that it does not turn to glass.
  if (drink.a > 0) tumbler.Add(Lathe({{0.026f, 0.006f}, {0.033f, 0.092f}}, drink), Finishes::kPlastic);
  return tumbler;
}

Model Spoon(Color handle) {
  // A smaller ellipsoid, set higher, hollows out the bowl and leaves a rim about 0.003 wide. The
  // neck is added after the cut, so the hollow does not bite into it.
  return CutleryHandle(handle).Add(
      Ellipsoid({0, 0.012f, 0.068f}, {0.024f, 0.011f, 0.033f}, kBlade)
          .Cut(Ellipsoid({0, 0.022f, 0.069f}, {0.021f, 0.013f, 0.029f}, kBlade), 0.003f)
          .Add(Capsule({0, 0.009f, 0}, {0, 0.009f, 0.036f}, 0.0055f, kBlade), 0.005f));
}

Model Fork(Color handle) {
  Shape head = Box({0, 0.009f, 0.048f}, {0.04f, 0.009f, 0.022f}, kBlade, 0.0045f)
                   .Add(Capsule({0, 0.009f, 0}, {0, 0.009f, 0.04f}, 0.0055f, kBlade), 0.008f);
  // The outer tines are flush with the sides of the head, as 0.0155 + 0.0045 is half its width of
  // 0.04. They get no blend distance, unlike the neck, and curve up by 0.002 at the tips.
  for (float x : {-0.0155f, 0.0f, 0.0155f})
    head.Add(Cone({x, 0.009f, 0.055f}, {x, 0.011f, 0.097f}, 0.0045f, 0.0035f, kBlade));
  return CutleryHandle(handle).Add(head);
}

Model Teapot(Color color) {
  // The profile closes on the axis, so pot and lid are one solid and the cream band marks the lid.
  // The spout starts inside the body, and about half of the handle's ring is hidden in it.
  return Model(Lathe({{0.06f, 0},
                      {0.1f, 0.045f},
                      {0.095f, 0.11f},
                      {0.055f, 0.145f, kCream},
                      {0.04f, 0.16f},
                      {0, 0.165f}},
                     color),
               Finishes::kChina)
      .Add(Sphere({0, 0.175f, 0}, 0.017f, color))
      .Add(TaperedTube(
          {{-0.07f, 0.055f, 0, 0.027f}, {-0.118f, 0.08f, 0, 0.018f}, {-0.145f, 0.13f, 0, 0.012f}}, color))
      .Add(Torus({0.1f, 0.085f, 0}, 0.038f, 0.011f, kCream).Turned(kFaceUp));
}

Model CookingPot(Color color) {
  return Model(Lathe({{0.11f, 0},
                      {0.115f, 0.115f},
                      {0.125f, 0.115f, kCream},
                      {0.125f, 0.13f},
                      {0.105f, 0.132f, color},
                      {0.06f, 0.155f}},
                     color),
               Finishes::kChina)
      .Add(Sphere({0, 0.168f, 0}, 0.02f, kCream))
      .AddPair(Torus({0.12f, 0.09f, 0}, 0.028f, 0.009f, kCream));
}

Model Jar(Color color, Color lid) {
  return Model(Lathe({{0.052f, 0},
                      {0.055f, 0.04f, kCream},
                      {0.055f, 0.09f, color},
                      {0.055f, 0.125f},
                      {0.04f, 0.14f}},
                     color))
      .Add(Cylinder({0, 0.152f, 0}, 0.048f, 0.03f, lid));
}

Model Apple(Color color) {
  // The profile starts and ends on the axis with a hollow at both ends. The upper one goes down to
  // 0.08, and the stalk starts at 0.09 - 0.015 = 0.075, just beneath it.
  return Fruit(Lathe({{0, 0.006f},
                      {0.025f, -0.003f},
                      {0.048f, 0.025f},
                      {0.055f, 0.065f},
                      {0.032f, 0.098f},
                      {0.01f, 0.09f},
                      {0, 0.08f}},
                     color, 0.03f),
               0.09f);
}

Model Orange() { return Fruit(Ellipsoid({0, 0.046f, 0}, {0.05f, 0.046f, 0.05f}, kOrange), 0.084f); }

Model Pear() {
  return Fruit(Lathe({{0.03f, 0}, {0.053f, 0.03f}, {0.04f, 0.068f}, {0.025f, 0.088f}, {0.02f, 0.122f}},
                     Hex(0xB9D84A), 0.03f),
               0.118f);
}

Model Banana() {
  // The axis lies at 0.021, the radius of the thickest part, so the banana rests on the ground
  // there.
  return Model(TaperedTube({{-0.09f, 0.021f, 0.035f, 0.007f},
                            {-0.058f, 0.021f, 0.002f, 0.018f},
                            {0, 0.021f, -0.015f, 0.021f},
                            {0.058f, 0.021f, 0.002f, 0.018f},
                            {0.09f, 0.021f, 0.035f, 0.007f}},
                           Hex(0xFFDB4D)))
      .AddPair(Capsule({0.09f, 0.021f, 0.035f}, {0.095f, 0.021f, 0.043f}, 0.0065f, kBrown));
}

Model FruitBowl(Color color) {
  return Model()
      .Add(Bowl(color).Scaled({1.4f, 1, 1.4f}))
      .Add(Apple(), {-0.052f, 0.045f, -0.03f}, {-10, 0, 15})
      .Add(Orange(), {0.055f, 0.045f, -0.03f}, {-15, 180, 15})
      .Add(Pear(), {0, 0.045f, 0.055f});
}

Model Cookie() {
  Model cookie(Cylinder({0, 0.008f, 0}, 0.04f, 0.016f, Hex(0xEBB36A), 0.008f), Finishes::kFood);
  for (int i = 0; i < 6; ++i) {
    // Steps of 137.5 degrees with a distance that grows as a square root spread the chips evenly
    // over the area. They run from 0.008 to 0.026 from the middle, inside the radius of 0.04.
    const Vec3 chip = Euler(0, i * 137.5f, 0) * kForward * (0.011f * std::sqrt(i + 0.5f));
    cookie.Add(Ellipsoid(WithY(chip, 0.015f), {0.006f, 0.004f, 0.005f}, kBrown));
  }
  return cookie;
}

Model Pancakes() {
  Model stack(Finishes::kFood);
  for (int i = 0; i < 3; ++i) {
    const Shape cake = Lathe(
        {{0.074f, 0}, {0.074f, 0.018f}, {0.062f, 0.019f, Hex(0xE9A04C)}, {0.042f, 0.019f, Hex(0xDE8C38)}},
        Hex(0xFBDDA0), 0.009f);
    // A step of 0.017 is less than the thickness of a pancake, so they press into each other.
    // Scaling comes before moving, or the offsets would shrink as well. The middle one is shifted
    // by 0.004 to make the stack uneven.
    stack.Add(cake.Scaled(1 - i * 0.04f).Moved({i % 2 * 0.004f, i * 0.017f, 0}));
  }
  // The top pancake ends at about 0.0515, and the butter starts at 0.0495, slightly sunk in.
  return stack.Add(Box({0, 0.057f, 0}, {0.034f, 0.015f, 0.03f}, Hex(0xFFE77A), 0.005f).Turned({0, 30, 0}));
}

}  // namespace Hometide::Art::Props
