/*
 * Models each person's head by blending ellipsoids, boxes and cones into one shape. `FaceSurface`
 * starts from the skull and adds cheeks and jaw, and `HeadShape` builds on that with nose and
 * ears. Both draw on `SkullOf` or `HeadWidth`, so a change of width moves the skull's sides and
 * the ears together.
 */
#include "art/family/head_shape.h"

#include "art/palette.h"

namespace Hometide::Art {
namespace {

constexpr Color kNoseTip = Hex(0xFFB497);
constexpr Color kInnerEar = Hex(0xFFB9A0);

struct Nose {
  Vec3 center;
  Vec3 radii;
};

Nose NoseOf(Who who) {
  if (who == Who::Girl) return {{0, -0.29f, 0.9f}, {0.085f, 0.06f, 0.075f}};
  if (who == Who::Mother) return {{0, -0.31f, 0.88f}, {0.08f, 0.07f, 0.095f}};
  return {{0, -0.25f, 0.9f}, {0.145f, 0.12f, 0.15f}};
}

}  // namespace

float HeadWidth(Who who) { return who == Who::Girl ? 1 : 0.9f; }

Skull SkullOf(Who who) { return {{0, 0.1f, 0}, {0.98f * HeadWidth(who), 0.95f, 0.9f}}; }

Shape FaceSurface(Who who) {
  const Skull skull = SkullOf(who);
  Shape head = Ellipsoid(skull.center, skull.radii, kSkin);
  switch (who) {
    case Who::Girl: return head.Add(Ellipsoid({0, -0.32f, 0.1f}, {0.94f, 0.62f, 0.77f}, kSkin), 0.2f);
    case Who::Mother:
      return head.Add(Ellipsoid({0, -0.33f, 0.12f}, {0.79f, 0.64f, 0.72f}, kSkin), 0.2f)
          .Add(Ellipsoid({0, -0.72f, 0.38f}, {0.3f, 0.27f, 0.3f}, kSkin), 0.25f);
    case Who::Father:
      return head.Add(Ellipsoid({0, -0.4f, 0.1f}, {0.8f, 0.66f, 0.75f}, kSkin), 0.2f)
          .Add(Box({0, -0.66f, 0.24f}, {1.16f, 0.84f, 1.04f}, kSkin, 0.4f), 0.2f);
  }
  // Reached only with a value outside the enum, which gets the bare skull.
  return head;
}

Shape HeadShape(Who who) {
  const Nose nose = NoseOf(who);
  Shape head = FaceSurface(who);
  head.Add(Ellipsoid(nose.center, nose.radii, kSkin), 0.07f);
  if (who == Who::Father) head.Add(Cone({0, 0.02f, 0.82f}, nose.center, 0.06f, 0.1f, kSkin), 0.08f);
  // Pushed forward by 0.6 of the nose's depth, so that the colour gathers at the tip: for the girl
  // the centre moves from z 0.9 to 0.945.
  head.Paint(Ellipsoid(nose.center + Vec3(0, 0, nose.radii.z * 0.6f), nose.radii * 0.9f, kNoseTip), 0.08f);

  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 ear(side * HeadWidth(who), -0.24f, 0.08f);
    // Level with the front of the ear, 0.08 + 0.12 = 0.2, so the cut opens forward and a little
    // outward.
    const Vec3 hollow = ear + Vec3(side * 0.05f, 0, 0.12f);
    head.Add(Ellipsoid(ear, {0.17f, 0.2f, 0.12f}, kSkin), 0.06f)
        .Cut(Ellipsoid(hollow, {0.075f, 0.1f, 0.07f}, kSkin), 0.05f)
        .Paint(Sphere(hollow, 0.08f, kInnerEar), 0.06f);
  }
  return head;
}

}  // namespace Hometide::Art
