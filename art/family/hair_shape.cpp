/*
 * Builds a hairdo as two solids, white hair and coloured ornaments, by blending swept tubes and
 * ellipsoids and cutting into them. HairdoOf asks Styled for the style, which is either ShortHair
 * or a fringed scalp that then gets its ties, curtain or combing. Curves give a position with the
 * radius as fourth component, and AddStrand sweeps them into hair. The parts are laid out for a
 * head of width 1, and HairdoOf narrows them last. The angles of a tie and the positions of the
 * bunch, bun or braid on it are separate numbers that must be changed together.
 */
#include "art/family/hair_shape.h"

#include <array>
#include <cmath>

#include "art/family/head_shape.h"
#include "art/palette.h"

namespace Hometide::Art {
namespace {

constexpr float kLockBlend = 0.05f;
// The ellipsoid of the scalp. AddCombing and the parting measure from the same numbers, so ridges
// and groove follow the cap when it is resized.
constexpr Vec3 kCapCenter{0, 0.2f, -0.14f};
constexpr Vec3 kCapRadii{1.1f, 1.03f, 1.0f};

/// The control points of a cubic Bezier curve.
template <class Point>
using Bezier = std::array<Point, 4>;

template <class Point>
Point Along(const Bezier<Point>& curve, float t) {
  // The weights add up to 1, so the curve starts at the first point, ends at the last and is only
  // pulled toward the middle two: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  const float s = 1 - t;
  return curve[0] * (s * s * s) + curve[1] * (3 * s * s * t) + curve[2] * (3 * s * t * t) +
         curve[3] * (t * t * t);
}

/// From {degrees round from the nose, degrees up}.
Vec3 Direction(Vec2 angles) {
  // {0, 0} gives +z, {90, 0} gives +x and {180, 0} the back. A pitch past 90 goes over the crown
  // to the other side, which the parting relies on.
  const Vec2 a = glm::radians(angles);
  return {std::sin(a.x) * std::cos(a.y), std::sin(a.y), std::cos(a.x) * std::cos(a.y)};
}

/// A lock swells from its root and ends in a soft point.
float LockRadius(float radius, float t) {
  // The root has 0.55 of the radius, the swelling is complete at t = 1 / 2.2, and the cubic taper
  // leaves 0.16 at the tip: a radius of 0.2 starts at 0.11 and ends at 0.032.
  return radius * (0.55f + 0.45f * std::sin(std::min(t * 2.2f, 1.0f) * kPi / 2)) * (1 - 0.84f * t * t * t);
}

void AddStrand(Shape& hair, const std::function<Vec4(float)>& curve, float blend = kLockBlend,
               int segments = 12) {
  hair.Add(SweptTube(curve, kWhite, segments), blend);
}

/// A lock that lies on the skull along a curve of angles, and rises off it by `lift` on the way.
void AddLock(Shape& hair, const Bezier<Vec2>& angles, float radius, float lift = 0) {
  AddStrand(hair, [&](float t) {
    // The lift peaks at t = 2/3 and still has 0.71 of its height at the tip. Yaws are blended as
    // plain numbers, so a lock at the back is written with yaws round 180, such as 118 or 242, and
    // never wraps to negative ones.
    const float height = 1.02f + lift * std::sin(t * kPi * 0.75f);
    return Vec4(Vec3(0, 0.1f, 0) + Direction(Along(angles, t)) * Vec3(0.99f, 0.96f, 0.92f) * height,
                LockRadius(radius, t));
  });
}

/// A ridge in the cap, where hair is drawn from one place to another.
void AddCombing(Shape& hair, Vec3 from, Vec3 to, float height = 0.11f) {
  AddStrand(hair, [&](float t) {
    // Starting at 0.15 of the half wave leaves the root 0.45 swollen. The ridge is fullest near t
    // = 0.41 and flattens out at `to`, where many ridges meet.
    const float belly = std::sin(Lerp(0.15f, 1, t) * kPi);
    const float radius = 0.14f + 0.1f * belly;
    const float proud = 0.01f + height * belly;
    const Vec3 direction = glm::normalize(glm::mix(from, to, t));
    // Sinks the tube so that only `proud` stands above the cap: at full belly and the default
    // height the radius is 0.24 and 0.12 shows. `from` and `to` must not be opposite, or the mix
    // can shrink to zero and have no direction.
    return Vec4(kCapCenter + direction * (kCapRadii - radius + proud), radius);
  });
}

/// Five locks that leave a tie together, fill out and part at their tips.
void AddBunch(Shape& hair, const Bezier<Vec3>& spine, float side, float fullness = 1) {
  for (int lock = 0; lock < 5; ++lock) {
    const float angle = lock * 2 * kPi / 5;
    const Vec3 outward(std::cos(angle) * side, std::cos(angle) * 0.4f, std::sin(angle));
    Bezier<Vec3> path = spine;
    // Staggers the ends: the tips rise by 0, 0.14, 0.28, 0 and 0.14.
    path[3].y += 0.14f * (lock % 3);
    const auto curve = [&](float t) {
      // Zero at both ends and fullest near t = 0.42, so the locks share one point at the root,
      // while the 0.11 * t below keeps them apart at the tips.
      const float belly = std::sin(kPi * std::pow(t, 0.8f)) * fullness;
      return Vec4(Along(path, t) + outward * (0.21f * belly + 0.11f * t),
                  0.04f + 0.14f * belly + 0.05f * (1 - t));
    };
    AddStrand(hair, curve, 0.03f, 20);
  }
}

/// Locks that fall from the crown all round the back to `hem`, where they turn in or flick out.
void AddCurtain(Shape& hair, float hem, float flick) {
  constexpr int kLocks = 9;
  for (int lock = 0; lock < kLocks; ++lock) {
    // Dividing by one less than the count puts a lock on both ends of the arc, 21 degrees apart,
    // and leaves the face free.
    const Vec3 out = Direction({glm::mix(96.0f, 264.0f, lock / (kLocks - 1.0f)), 0});
    const auto at = [&](float reach, float y) {
      return Vec3(0, y, -0.14f) + out * Vec3(1.04f, 0, 0.82f) * reach;
    };
    const Bezier<Vec3> path{at(0.1f, 1.06f), at(1.2f, 1.05f), at(1.22f, -0.4f),
                            at(0.9f, hem + 0.06f * (lock % 2))};
    const auto curve = [&](float t) {
      // The sine runs past its half wave: a positive flick draws the lock in by the full amount
      // near t = 0.66, then throws the tip out by 0.71 of it. A negative flick does the reverse,
      // so the tip turns in.
      const float wave = -flick * std::sin(InverseLerp(0.52f, 1, t) * kPi * 1.75f);
      // The ninth power holds the thickness until close to the hem, where 0.58 of it remains as a
      // blunt end.
      const float radius = (0.17f + 0.12f * std::sin(t * kPi * 0.7f)) * (1 - 0.42f * std::pow(t, 9.0f));
      return Vec4(Along(path, t) + out * wave, radius);
    };
    AddStrand(hair, curve, 0.04f, 20);
  }
}

/// A ball of hair wound round the direction that it sits in.
void AddBun(Shape& hair, Vec3 center, float radius, Vec3 tilt) {
  // The core closes the gaps between the strands, whose outer sides reach 0.92 to 1.04 of the
  // radius and so stand out from it.
  Shape bun = Sphere({0, 0, 0}, radius * 0.86f, kWhite);
  for (int lock = 0; lock < 6; ++lock) {
    AddStrand(bun, [&](float t) {
      const Vec3 direction = Direction({lock * 60 + t * 110, glm::mix(-60.0f, 75.0f, t)});
      return Vec4(direction * radius * 0.62f, radius * (0.3f + 0.12f * std::sin(t * kPi)));
    });
  }
  hair.Add(bun.Turned(tilt).Moved(center), 0.03f);
}

void AddBraid(Shape& hair, const Bezier<Vec3>& path) {
  constexpr int kTurns = 8;
  for (int turn = 0; turn < kTurns; ++turn) {
    const float t = turn / (kTurns - 1.0f);
    // Plaits alternate in offset and in tilt, which makes the zigzag of a braid, and shrink from
    // 1.1 to 0.75 on the way down.
    const float lean = turn % 2 == 0 ? 1 : -1;
    const float size = glm::mix(1.1f, 0.75f, t);
    const Vec3 center = Along(path, t) + Vec3(lean * 0.06f * size, 0, 0);
    hair.Add(Ellipsoid(center, Vec3(0.15f, 0.23f, 0.18f) * size, kWhite).Turned({0, 0, -lean * 35}), 0.02f);
  }
  // The loose tuft hangs straight down from the last point, whatever way the braid was heading,
  // and is thin at both ends.
  AddStrand(hair, [&](float t) {
    return Vec4(path[3] - Vec3(0, 0.15f + 0.38f * t, 0), 0.04f + 0.1f * std::sin(std::pow(t, 0.7f) * kPi));
  });
}

Shape Flower(Vec3 center, float side) {
  Shape flower;
  for (int petal = 0; petal < 5; ++petal) {
    const float angle = petal * 2 * kPi / 5 + 0.3f;
    // The petals on the outer side lean back, so the flower follows the round of the head on
    // either side.
    const Vec3 outward(std::cos(angle), std::sin(angle), -side * std::cos(angle) * 0.3f);
    flower.Add(Ellipsoid(center + outward * 0.14f, {0.1f, 0.1f, 0.06f}, Hex(0xFFD23F)), 0.02f);
  }
  return flower.Add(Sphere(center + Vec3(0, 0, 0.06f), 0.07f, kWhite), 0.015f);
}

Shape Bow(Color color) {
  const Shape loop = Cone({0.08f, 0, 0}, {0.4f, 0.15f, 0}, 0.07f, 0.14f, color)
                         .Add(Cone({0.08f, 0, 0}, {0.4f, -0.11f, 0}, 0.07f, 0.14f, color), 0.1f)
                         .Scaled({1, 1, 0.8f});
  // The knot is added after the mirroring, so there is one of it between the two loops.
  return loop.MirroredX().Add(Sphere({0, 0, 0}, 0.115f, color), 0.02f);
}

Shape Scalp() {
  // The face is cut last, so that the opening goes through both the cap and the nape.
  return Ellipsoid(kCapCenter, kCapRadii, kWhite)
      .Add(Ellipsoid({0, -0.3f, -0.26f}, {0.88f, 0.6f, 0.66f}, kWhite), 0.12f)
      .Cut(Ellipsoid({0, -0.28f, 0.62f}, {1.15f, 0.92f, 0.85f}, kWhite), 0.1f);
}

/// The scalp with a fringe: full for a child, swept off the forehead for a grown-up.
Shape Fringed(Who who) {
  Shape hair = Scalp();
  if (who == Who::Girl) {
    // The locks fan out from a parting on the -x side. Tips over the forehead stop about 20
    // degrees up, while the outermost fall to -22 and frame the face.
    AddLock(hair, {{{-22, 66}, {30, 66}, {72, 40}, {72, -22}}}, 0.21f);
    AddLock(hair, {{{-22, 60}, {10, 52}, {40, 40}, {56, 6}}}, 0.21f);
    AddLock(hair, {{{-22, 58}, {-8, 42}, {10, 28}, {32, 19}}}, 0.19f);
    AddLock(hair, {{{-24, 56}, {-22, 40}, {-14, 28}, {2, 21}}}, 0.15f);
    AddLock(hair, {{{-30, 58}, {-42, 46}, {-50, 30}, {-54, 8}}}, 0.18f);
    AddLock(hair, {{{-34, 64}, {-66, 54}, {-74, 26}, {-72, -22}}}, 0.2f);
    return hair;
  }
  // The parting is on the +x side here: three locks cross the forehead to -x and two fall on the
  // near side, lifted so that they clear the skull.
  AddLock(hair, {{{30, 62}, {-30, 78}, {-80, 45}, {-80, -8}}}, 0.25f, 0.06f);
  AddLock(hair, {{{26, 50}, {-10, 62}, {-68, 42}, {-70, -30}}}, 0.25f, 0.07f);
  AddLock(hair, {{{24, 42}, {0, 44}, {-42, 34}, {-64, 2}}}, 0.2f, 0.03f);
  AddLock(hair, {{{30, 44}, {52, 44}, {70, 20}, {70, -30}}}, 0.2f, 0.04f);
  AddLock(hair, {{{36, 58}, {70, 58}, {82, 30}, {82, -8}}}, 0.22f, 0.05f);
  return hair;
}

/// Draws the hair from a centre parting to a tie on either side.
void CombToSides(Shape& hair, Vec2 tie) {
  for (const float side : {-1.0f, 1.0f}) {
    for (const float pitch : {82.0f, 56.0f, 30.0f, 4.0f, -22.0f, -47.0f}) {
      // The roots keep the same distance from the parting all the way over the crown.
      const Vec3 root = Direction({180, pitch}) + kRight * side * 0.13f;
      AddCombing(hair, root, Direction({side * tie.x, tie.y}), 0.09f);
    }
  }
  // Runs from just in front of the crown down to the nape. A tube of radius 0.06 held 0.06 off the
  // cap just grazes it, so the groove is mainly in the ridges.
  const auto parting = [](float t) {
    return Vec4(kCapCenter + Direction({180, Lerp(92, -50, t)}) * (kCapRadii + 0.06f), 0.06f);
  };
  // Must follow the combing, since ridges added later would fill the groove.
  hair.Cut(SweptTube(parting, kWhite), 0.06f);
}

/// Draws the hair from all round the hairline to one tie at the back.
void CombBack(Shape& hair, float tiePitch) {
  const Vec2 roots[] = {{22, 58}, {68, 42}, {98, 10}, {120, -24}, {159, -48}};
  for (const float side : {-1.0f, 1.0f}) {
    for (const Vec2 root : roots)
      AddCombing(hair, Direction({side * root.x, root.y}), Direction({180, tiePitch}));
  }
}

/// Low ridges from the crown to the nape, flat enough for strands to lie over them.
void CombDown(Shape& hair) {
  for (const float yaw : {-72.0f, -48.0f, -24.0f, 0.0f, 24.0f, 48.0f, 72.0f}) {
    AddCombing(hair, Direction({180 + yaw * 1.3f, 72}),
               Direction({180 + yaw * 0.9f, -42 + std::abs(yaw) * 0.3f}), 0.045f);
  }
}

void TiePigtails(Hairdo& hairdo) {
  // These angles meet the cap at about (0.96, 0.68, -0.26), right by the first point of the bunch.
  CombToSides(hairdo.hair, {98, 28});
  for (const float s : {-1.0f, 1.0f}) {
    AddBunch(hairdo.hair,
             {{{s * 0.95f, 0.68f, -0.25f},
               {s * 1.75f, 1.1f, -0.25f},
               {s * 1.1f, -0.35f, -0.25f},
               {s * 1.5f, -0.85f, -0.2f}}},
             s);
    hairdo.ornaments.Add(Flower({s * 0.92f, 0.8f, 0.5f}, s), 0.01f);
  }
}

void TiePonytail(Hairdo& hairdo) {
  CombBack(hairdo.hair, 42);
  AddBunch(hairdo.hair,
           {{{0, 0.85f, -0.85f}, {0, 1.6f, -1.7f}, {-0.1f, -0.2f, -1.3f}, {-0.35f, -0.95f, -1.6f}}}, 1, 1.2f);
  hairdo.ornaments.Add(Bow(kPink).Scaled(1.25f).Turned({-15, 0, 0}).Moved({0, 1.3f, -0.62f}), 0.01f);
}

void TieBuns(Hairdo& hairdo) {
  CombToSides(hairdo.hair, {95, 46});
  for (const float side : {-1.0f, 1.0f}) {
    // Bun and ring share the tilt, which matches the line from the ring's centre to the bun's, so
    // the ring sits square round its base.
    const Vec3 tilt(0, 0, -side * 42);
    AddBun(hairdo.hair, {side * 0.95f, 1.17f, -0.15f}, 0.44f, tilt);
    hairdo.ornaments.Add(Torus({side * 0.79f, 0.99f, -0.15f}, 0.33f, 0.075f, kPink).Turned(tilt), 0.01f);
  }
}

void TieBraids(Hairdo& hairdo) {
  CombToSides(hairdo.hair, {112, -32});
  for (const float s : {-1.0f, 1.0f}) {
    const Vec3 end(s * 1.2f, -1.25f, -0.3f);
    AddBraid(hairdo.hair,
             {{{s * 0.85f, -0.35f, -0.4f}, {s * 1.0f, -0.6f, -0.4f}, {s * 1.15f, -0.9f, -0.35f}, end}});
    hairdo.ornaments.Add(Bow(kYellow).Scaled(0.6f).Moved(end + Vec3(0, -0.17f, 0.1f)), 0.01f);
  }
}

void TieTopKnot(Hairdo& hairdo) {
  const Vec3 tilt(-28, 0, 0);
  CombBack(hairdo.hair, 62);
  AddBun(hairdo.hair, {0, 1.42f, -0.72f}, 0.52f, tilt);
  hairdo.ornaments.Add(Torus({0, 1.17f, -0.6f}, 0.39f, 0.075f, kYellow).Turned(tilt), 0.01f);
}

Shape ShortHair() {
  Shape hair = Ellipsoid({0, 0.15f, -0.07f}, {1.08f, 1.02f, 0.98f}, kWhite);
  // The face, the sides and the space below are cut before the locks and quiff are added, so those
  // keep their full shape.
  hair.Add(Box({0, 0.58f, -0.02f}, {1.86f, 1.1f, 1.6f}, kWhite, 0.55f), 0.15f)
      .Cut(Box({0, -0.38f, 0.95f}, {3, 2, 1.1f}, kWhite, 0.15f), 0.08f)
      .Cut(Capsule({-2, -0.3f, -0.02f}, {2, -0.3f, -0.02f}, 0.3f, kWhite), 0.08f)
      .Cut(Box({0, -0.7f, 0.35f}, {3, 1.1f, 1}, kWhite, 0.1f), 0.08f);
  for (const float yaw : {-62.0f, -31.0f, 0.0f, 31.0f, 62.0f}) {
    const float nape = -42 + std::abs(yaw) * 0.3f;
    AddLock(hair, {{{180 + yaw, 72}, {180 + yaw * 1.1f, 40}, {180 + yaw, 0}, {180 + yaw * 0.8f, nape}}}, 0.2f,
            0.01f);
  }
  // The quiff sweeps over from a side parting and lifts at its tips.
  const Bezier<Vec3> sweeps[] = {
      {{{0.56f, 0.72f, 0.6f}, {0.3f, 0.95f, 0.95f}, {-0.35f, 0.55f, 0.95f}, {-0.92f, 0.72f, 0.6f}}},
      {{{0.58f, 0.86f, 0.38f}, {0.25f, 1.2f, 0.7f}, {-0.4f, 0.85f, 0.72f}, {-0.92f, 1.06f, 0.42f}}},
      {{{0.58f, 0.92f, 0.08f}, {0.25f, 1.22f, 0.2f}, {-0.3f, 1.05f, 0.3f}, {-0.68f, 1.28f, 0.14f}}},
      {{{0.55f, 0.9f, -0.25f}, {0.2f, 1.16f, -0.25f}, {-0.4f, 1.1f, -0.2f}, {-0.86f, 0.9f, -0.25f}}},
      {{{0.66f, 0.8f, 0.48f}, {0.9f, 0.76f, 0.42f}, {0.98f, 0.55f, 0.1f}, {1.0f, 0.35f, -0.3f}}}};
  for (const Bezier<Vec3>& sweep : sweeps) {
    // Sweeps that end on the -x side cross the head and are thick; the one that falls on the
    // parting's own side is thinner.
    const float radius = sweep[3].x < 0 ? 0.25f : 0.17f;
    AddStrand(hair, [&](float t) { return Vec4(Along(sweep, t), LockRadius(radius, t)); });
  }
  return hair;
}

Hairdo Styled(Who who, HairStyle style) {
  if (style == HairStyle::None) return {};
  if (style == HairStyle::Short) return {.hair = ShortHair()};

  Hairdo hairdo{.hair = Fringed(who)};
  if (style == HairStyle::Pigtails) TiePigtails(hairdo);
  if (style == HairStyle::Ponytail) TiePonytail(hairdo);
  if (style == HairStyle::Buns) TieBuns(hairdo);
  if (style == HairStyle::Braids) TieBraids(hairdo);
  if (style == HairStyle::TopKnot) TieTopKnot(hairdo);
  if (style == HairStyle::Cap) CombDown(hairdo.hair);
  if (style == HairStyle::Bob) AddCurtain(hairdo.hair, -0.8f, -0.03f);
  if (style == HairStyle::Long) AddCurtain(hairdo.hair, -1.3f, 0.075f);
  // These two styles have no tie to decorate. Assigning is enough because nothing has been put in
  // the ornaments yet.
  if (who == Who::Girl && (style == HairStyle::Bob || style == HairStyle::Long)) {
    hairdo.ornaments = Bow(kRed).Scaled(0.8f).Turned({-20, -30, 35}).Moved({-0.68f, 0.85f, 0.62f});
  }
  return hairdo;
}

}  // namespace

// Earrings are added whatever the style, even to an empty hairdo, and before the narrowing, so
// that they move in with the sides of the head.
Hairdo HairdoOf(Who who, HairStyle style) {
  Hairdo hairdo = Styled(who, style);
  if (who == Who::Mother)
    hairdo.ornaments.Add(Sphere({1.04f, -0.49f, 0.14f}, 0.085f, kGold).MirroredX(), 0.01f);
  const Mat4 narrowing = Trs(kZero, kNoRotation, {HeadWidth(who), 1, 1});
  return {hairdo.hair.Transformed(narrowing), hairdo.ornaments.Transformed(narrowing)};
}

}  // namespace Hometide::Art
