/*
 * Builds bathroom fittings and grooming things, mostly from turned profiles that are then
 * stretched into ovals. Small parts are added after the stretch so that they stay round. Some
 * models are made of others: the bathtub carries two heaps of foam and the basin its own faucet.
 * Every call builds its result afresh.
 */
#include "art/props/washroom.h"

namespace Hometide::Art::Props {

Model Bathtub(Color color) {
  // The profile climbs the outside, crosses the rim at 0.62 and turns back down inside to 0.52,
  // the height at which the foam is laid.
  const Shape tub = Lathe({{0.22f, 0.1f},
                           {0.31f, 0.2f},
                           {0.325f, 0.54f},
                           {0.36f, 0.54f, kWhite},
                           {0.36f, 0.62f},
                           {0.29f, 0.62f},
                           {0.28f, 0.52f, kSky}},
                          color);
  Model bath(tub.Scaled({1.95f, 1, 1}), Finishes::kChina);
  // Two z values times a mirrored pair give four feet. Each ends at y 0.04 with radius 0.04, so
  // the tub rests on y 0.
  for (float z : {-0.15f, 0.15f})
    bath.AddPair(Cone({0.38f, 0.16f, z}, {0.43f, 0.04f, z * 1.2f}, 0.06f, 0.04f, kGold));
  return bath.Add(Foam(), {-0.3f, 0.52f, 0.03f}, kZero, 1.5f)
      .Add(Foam(), {0.3f, 0.52f, 0.08f}, {0, 120, 0}, 1.2f);
}

Model Faucet() {
  return Model(Pipe({{0, 0.01f, 0}, {0, 0.24f, 0}, {0, 0.24f, -0.13f}, {0, 0.18f, -0.13f}}, 0.02f,
                    Darker(kSteel, 0.22f), 0.06f),
               Finishes::kChina)
      .Add(Box({0, 0.015f, 0}, {0.2f, 0.03f, 0.06f}, Darker(kSteel, 0.22f)))
      .Add(Sphere({-0.07f, 0.048f, 0}, 0.026f, kRed))
      .Add(Sphere({0.07f, 0.048f, 0}, 0.026f, kBlue));
}

Model Basin(Color color) {
  const Shape bowl =
      Vessel({{0.1f, 0}, {0.15f, 0.035f}, {0.165f, 0.11f}}, 0.022f, color, Lighter(kSky, 0.5f));
  // The faucet stands behind the bowl at z 0.16 and reaches 0.13 forward, so its spout ends over
  // the bowl at z 0.03.
  return Model(bowl.Scaled({1.33f, 1, 1}).Moved({0, 0, -0.04f}), Finishes::kChina)
      .Add(Faucet(), {0, 0, 0.16f});
}

Model Toilet(Color lid) {
  const Shape bowl = Lathe({{0.14f, 0}, {0.11f, 0.13f}, {0.19f, 0.26f}, {0.195f, 0.37f}}, kWhite);
  // The bowl is stretched before it is moved; the other way round, the stretch would enlarge the
  // offset of -0.08 too.
  return Model(bowl.Scaled({1, 1, 1.15f}).Moved({0, 0, -0.08f}), Finishes::kChina)
      .Add(Cylinder({0, 0.39f, -0.08f}, 0.205f, 0.045f, lid, 0.022f).Scaled({1, 1, 1.13f}))
      .Add(Box({0, 0.53f, 0.21f}, {0.38f, 0.44f, 0.18f}, kWhite, 0.05f))
      .Add(Box({0, 0.76f, 0.21f}, {0.42f, 0.05f, 0.2f}, lid, 0.024f))
      .Add(Capsule({-0.13f, 0.67f, 0.11f}, {-0.07f, 0.665f, 0.105f}, 0.014f, kGold));
}

Model TowelRail(Color color) {
  // The stripes are 10 wide on a picture of 8, so they cross the whole towel. Nothing varies
  // sideways, hence the narrow picture.
  const Artwork weave =
      Artwork(8, 128, color).Rectangle({4, 100}, {10, 9}, kWhite).Rectangle({4, 113}, {10, 4}, kWhite);
  return Model(Pipe({{-0.24f, 0, 0}, {-0.24f, 0, -0.07f}, {0.24f, 0, -0.07f}, {0.24f, 0, 0}}, 0.015f, kGold))
      .Add(Box({0, -0.22f, -0.07f}, {0.34f, 0.5f, 0.055f}, kWhite, 0.027f), Stretched(weave),
           Finishes::kCloth);
}

Model Bottle(Color color) {
  return Model(Lathe({{0.04f, 0},
                      {0.04f, 0.035f, kCream},
                      {0.04f, 0.085f, color},
                      {0.04f, 0.125f},
                      {0.017f, 0.14f, kWhite},
                      {0.017f, 0.162f}},
                     color, 0.012f))
      .Add(Pipe({{0, 0.15f, 0}, {0, 0.19f, 0}, {-0.035f, 0.187f, 0}}, 0.008f, kWhite, 0.01f));
}

Model Toothbrushes(Color cup) {
  Model model(Vessel({{0.032f, 0}, {0.04f, 0.1f}}, 0.007f, cup, kWhite));
  for (float side : {-1.0f, 1.0f}) {
    const Model brush = Model(Capsule(kZero, {0, 0.18f, 0}, 0.007f, side < 0 ? kPink : kGreen))
                            .Add(Box({side * 0.012f, 0.163f, 0}, {0.018f, 0.034f, 0.012f}, kWhite));
    // Both brushes start at one point in the cup and lean 13 degrees apart, each towards its own
    // side, with the bristles facing outward.
    model.Add(brush, {0, 0.015f, 0}, {0, 0, side * -13});
  }
  return model;
}

Model Foam() {
  Model foam(Finishes::kCloth);
  for (int i = 0; i < 7; ++i) {
    // Turning by 137.5 degrees while the distance grows with the square root spreads the bubbles
    // evenly without rows. The first sits in the middle at height 0.075; the seventh lies 0.122
    // out at height 0.027 and dips slightly under y 0.
    const Vec3 place = Euler(0, i * 137.5f, 0) * kForward * (0.05f * std::sqrt(float(i)));
    foam.Add(Sphere(WithY(place, 0.075f - i * 0.008f), 0.075f - i * 0.005f, kWhite));
  }
  return foam;
}

Model Hairbrush(Color color) {
  Model brush(Ellipsoid({0, 0.012f, 0.055f}, {0.04f, 0.012f, 0.055f}, color));
  brush.Add(Cone({0, 0.012f, 0.01f}, {0, 0.012f, -0.1f}, 0.009f, 0.012f, color))
      .Add(Ellipsoid({0, 0.019f, 0.055f}, {0.031f, 0.009f, 0.044f}, kCream));
  for (int i = 0; i < 12; ++i) {
    // The same spiral as in Foam, stretched 1.4 along z to suit the oval pad. The added half keeps
    // the first bristle off the exact middle. Roots at y 0.02 are buried in the pad, so no bristle
    // floats.
    const Vec3 root =
        Euler(0, i * 137.5f, 0) * kForward * (0.0075f * std::sqrt(i + 0.5f)) * Vec3(1, 1, 1.4f) +
        Vec3(0, 0.02f, 0.055f);
    brush.Add(Capsule(root, root + kUp * 0.016f, 0.003f, Darker(color, 0.3f)));
  }
  return brush;
}

Model HairDryer(Color color) {
  // The profile turns inward at 0.135 and back to 0.12 in ink, which makes the nozzle look hollow.
  // The later quarter turn about z points that end to -x.
  const Shape barrel = Lathe({{0, -0.085f},
                              {0.04f, -0.078f},
                              {0.058f, -0.045f, color},
                              {0.052f, 0.03f},
                              {0.034f, 0.1f, kCream},
                              {0.038f, 0.135f},
                              {0.027f, 0.135f, kInk},
                              {0.025f, 0.12f}},
                             kCream);
  return Model(barrel.Turned({0, 0, 90}).Moved({0, 0.18f, 0}))
      .Add(Cone({0.025f, 0.15f, 0}, {0.045f, 0.022f, 0}, 0.025f, 0.022f, color))
      .Add(Sphere({0.01f, 0.1f, 0}, 0.011f, kYellow));
}

Model Bow(Color color) {
  // The knot is 0.016 deep to each side and the loops 0.011, so it stands out in front of them.
  return Model(Ellipsoid(kZero, {0.016f, 0.018f, 0.016f}, Lighter(color, 0.25f)))
      .AddPair(Extrude(kZero, {{0, 0.008f}, {0.07f, 0.045f}, {0.07f, -0.04f}, {0, -0.008f}}, 0.022f, color,
                       0.014f));
}

}  // namespace Hometide::Art::Props
