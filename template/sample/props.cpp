/*
 * Builds the sample's models out of simple solids, sized to fit the bumper and the scenes that
 * place them.
 */
#include "template/sample/props.h"

#include "art/art.h"
#include "art/props/props.h"

namespace Hometide::Demo {

using namespace Art;

Model Bumper() {
  constexpr float r = kBumperRadius;
  Model bumper(Sphere(kZero, r, kWhite));
  return bumper.Add(Torus({0, -.3f, 0}, r * .95f, .17f, kCream), Finishes::kChina)
      .AddPair(Ellipsoid({.25f, .33f, .57f}, {.16f, .19f, .12f}, kWhite), Finishes::kChina)
      .AddPair(Sphere({.24f, .36f, .64f}, .095f, kInk), Finishes::kChina)
      .Add(Tube({{-.15f, .1f, .73f}, {0, .03f, .76f}, {.15f, .1f, .73f}}, .03f, kInk), Finishes::kChina);
}

// The cylinder is 1 high and centred at -0.5, so its top lies at y = 0 and a bumper placed one
// radius up rests on it.
Model Platform(float radius) {
  return Model()
      .Add(Cylinder({0, -.5f, 0}, radius, 1, kWhite, .2f), Tiled(Checks(kCream, kButter), 3, Mapping::Top),
           Finishes::kFloor)
      .Add(Torus({0, -.42f, 0}, radius, .4f, kPink).Scaled({1, 1.1f, 1}));
}

Model Sea() {
  Model sea;
  sea.Add(Box({0, -1.6f, 0}, {70, 1, 70}, kWhite, .01f),
          Tiled(Dots(Lighter(kBlue, .35f), kSky), 3, Mapping::Top), Finishes::kFloor);
  // The angle comes from the place, so the ducks face different ways: x = -3 gives -36, x = 8
  // gives 96.
  for (const Vec3 place :
       {Vec3(-3, -1.2f, 8.5f), Vec3(3.5f, -1.2f, -8), Vec3(8, -1.2f, 4), Vec3(-8, -1.2f, -3)})
    sea.Add(Props::Duck(), place, {0, place.x * 12, 0}, 11);
  return sea;
}

Model Crown() {
  Model crown(Vessel({{.3f, -.08f}, {.34f, .18f}}, .05f, kGold, kRed), Finishes::kChina);
  for (int i = 0; i < 6; ++i) {
    // A unit vector outward, turned by 60 degrees for each of the six points. A point leans out,
    // from 0.3 off the axis at its foot to 0.37 at its tip.
    const Vec3 out = Euler(0, 60.0f * static_cast<float>(i), 0) * kForward;
    crown.Add(Cone(out * .3f + kUp * .12f, out * .37f + kUp * .38f, .09f, .045f, kGold));
  }
  return crown;
}

Model TopHat() {
  return Lathe({{.5f, -.06f}, {.5f, 0}, {.3f, 0, kRed}, {.3f, .13f, kInk}, {.34f, .55f}}, kInk);
}

Model Cap() {
  return Model(Ellipsoid({0, -.12f, 0}, {.5f, .36f, .5f}, kRed))
      .Add(Ellipsoid({0, -.1f, .5f}, {.36f, .05f, .32f}, kWhite));
}

// `Moved` comes after `Centered`, which would undo the lift.
Model HairBow() { return Props::Bow(kRed).FittedTo(1).Centered().Turned({0, 180, 0}).Moved(kUp * .15f); }

Model Blossom() {
  return Model(Extrude(kUp * .05f, FlowerOutline(.45f), .12f, kWhite).Turned(kFaceUp))
      .Add(Sphere(kUp * .1f, .16f, kYellow));
}

}  // namespace Hometide::Demo
