/*
 * Builds outdoor props, from plants and a snowman to the front of a house. Foliage and clouds
 * start as lists of balls that are melted into one shape, and the same list then places fruit or
 * blossom on the surface. Other props are put together from simple solids, often with a part
 * wrapped in a Model of its own so that it can have its own finish. The house also borrows its
 * door and window from the other prop sets.
 */
#include "art/props/garden.h"

#include "art/props/decor.h"
#include "art/props/furniture.h"

namespace Hometide::Art::Props {
namespace {

/// Balls {x, y, z, radius} melted into one puffy mass.
Shape Puffs(const std::vector<Vec4>& balls, Color color) {
  Shape mass;
  // The blend grows with the ball, a tenth of its radius, so small puffs keep their outline beside
  // large ones. The fourth component of a ball is its radius.
  for (Vec4 ball : balls) mass.Add(Sphere(ball, ball.w, color), ball.w * 0.1f);
  return mass;
}

/// Two dots on the camera's side of each ball.
void AddBerries(Model& model, const std::vector<Vec4>& balls, float radius, Color color) {
  // The test of alpha sits in the loop condition, so a clear colour adds nothing. Berries 2k and
  // 2k + 1 belong to ball k.
  for (size_t i = 0; color.a > 0 && i < balls.size() * 2; ++i) {
    const Vec4 ball = balls[i / 2];
    // Tilts the direction 46 degrees off the z axis, then rolls it about that axis by 137.5
    // degrees more for each berry. The roll scatters them without a visible pattern, and the fixed
    // tilt keeps them on the near side.
    const Vec3 outward = Euler(0, 0, i * 137.5f) * Euler(46, 0, 0) * kBack;
    // The centre of the berry lies on the surface of its ball, so half of it stands out.
    model.Add(Model(Sphere(kZero, radius, color)), Vec3(ball) + outward * ball.w);
  }
}

}  // namespace

Model Tree(Color leaves, Color fruit) {
  const std::vector<Vec4> crown{{0, 2.35f, 0, 0.66f},
                                {-0.5f, 1.85f, 0, 0.52f},
                                {0.5f, 1.9f, 0, 0.54f},
                                {0, 1.75f, -0.3f, 0.5f},
                                {0, 1.9f, 0.2f, 0.5f}};
  Model tree(Puffs(crown, leaves), Finishes::kCloth);
  // The trunk ends at 1.5, inside the crown, whose lowest ball reaches down to 1.25.
  tree.Add(Lathe({{0.24f, 0}, {0.14f, 0.25f}, {0.11f, 1.5f}}, Hex(0xB57A4C)));
  AddBerries(tree, crown, 0.075f, fruit);
  return tree;
}

Model Bush(Color leaves, Color blossom) {
  const std::vector<Vec4> balls{
      {0, 0.28f, 0, 0.32f}, {-0.3f, 0.18f, -0.04f, 0.23f}, {0.3f, 0.19f, -0.04f, 0.24f}};
  // The balls dip below the ground, the middle one to 0.28 - 0.32 = -0.04. The box starts at y 0
  // and cuts them off flat there.
  Model bush(Puffs(balls, leaves).Intersect(Box({0, 0.5f, 0}, {2, 1, 2}, leaves)), Finishes::kCloth);
  AddBerries(bush, balls, 0.04f, blossom);
  return bush;
}

Model Flower(Color petals) {
  // The head is a Model by itself so that petals and centre tilt together when it is set on the
  // stem. Yellow petals get an orange centre, which would otherwise not show.
  const Model head = Model(Extrude(kZero, FlowerOutline(0.09f), 0.028f, petals))
                         .Add(Sphere({0, 0, -0.008f}, 0.032f, petals == kYellow ? kOrange : kYellow));
  return Model(Capsule(kZero, {0, 0.24f, 0.01f}, 0.01f, kGreen))
      .AddPair(Ellipsoid({0.045f, 0.08f, 0}, {0.05f, 0.02f, 0.012f}, kGreen).Turned({0, 0, 35}))
      .Add(head, {0, 0.26f, -0.01f}, {25, 0, 0});
}

Model Fence(float length, Color color) {
  const Model picket(Extrude(kZero, {{-0.075f, 0}, {-0.075f, 0.8f}, {0, 0.92f}, {0.075f, 0.8f}, {0.075f, 0}},
                             0.04f, color, 0.02f),
                     Finishes::kMatte);
  Model fence(Finishes::kMatte);
  for (float y : {0.25f, 0.62f})
    fence.Add(Model(Box({0, y, 0.035f}, {length, 0.08f, 0.035f}, Darker(color, 0.1f)), Finishes::kMatte));
  // Rounding down keeps the spacing at 0.23 or more: a length of 3 gives 13 pickets about 0.231
  // apart. A very short fence still gets two, set closer.
  const int count = std::max(2, int(length / 0.23f));
  // The end pickets stand half a spacing in from the ends, so equal fences placed end to end carry
  // on the same rhythm.
  for (int i = 0; i < count; ++i) fence.Add(picket, {((i + 0.5f) / count - 0.5f) * length, 0, 0});
  return fence;
}

Model Cloud() {
  const std::vector<Vec4> balls{{0, 0.05f, 0, 0.4f},
                                {-0.42f, -0.08f, 0, 0.28f},
                                {0.4f, -0.05f, 0, 0.3f},
                                {0.68f, -0.16f, 0, 0.18f},
                                {-0.68f, -0.17f, 0, 0.17f}};
  return Model(Puffs(balls, kWhite), Finishes::kEmissive).WithDetail(0.7f);
}

Model House(Color walls, Color roof) {
  // Half the depth of the walls, 2.2, toward -z. The garage, door and window are all placed on
  // this plane, so it must change with that depth.
  constexpr float kFront = -1.1f;
  const Outline gable{{-2, 0}, {-2, 2.5f}, {0, 3.8f}, {2, 2.5f}, {2, 0}};
  // A bent strip whose underside peaks at 3.74, just below the gable's 3.8, so the walls end
  // inside the roof and leave no crack. Extruded to 2.6, it overhangs the walls by 0.2 at front
  // and back.
  const Outline eaves{{-2.3f, 2.22f}, {-2.4f, 2.45f}, {0, 4.05f}, {2.4f, 2.45f}, {2.3f, 2.22f}, {0, 3.74f}};
  return Model()
      .Add(Extrude(kZero, gable, 2.2f, kWhite, 0.04f),
           Tiled(Bands(walls, Darker(walls, 0.07f), 0.12f), 0.24f), Finishes::kWall)
      .Add(Model(Extrude(kZero, eaves, 2.6f, roof, 0.08f)))
      .Add(Model(Box({1.2f, 3.6f, 0}, {0.4f, 0.9f, 0.4f}, kCream))
               .Add(Box({1.2f, 4.05f, 0}, {0.52f, 0.14f, 0.52f}, roof)))
      .Add(Model(Pipe({{-0.95f, 0, 0}, {-0.95f, 1.9f, 0}, {0.95f, 1.9f, 0}, {0.95f, 0, 0}}, 0.06f, kWhite,
                      0.14f))
               .Add(Box({0, 0.94f, 0}, {1.86f, 1.88f, 0.04f}, kWhite, 0),
                    Tiled(Bands(Lighter(roof, 0.62f), Lighter(roof, 0.35f), 0.1f), 0.36f), Finishes::kWall)
               .Add(Capsule({-0.12f, 0.35f, -0.05f}, {0.12f, 0.35f, -0.05f}, 0.025f, kWhite)),
           {0.8f, 0, kFront})
      .Add(Door(roof), {-1.1f, 0, kFront})
      .Add(Window({0.62f, 0.62f}, kClear), {0, 2.8f, kFront});
}

Model Mailbox(Color color) {
  // The post reaches 0.86 and the box starts at 0.84, so they overlap. The slot is centred on the
  // front face at z -0.2, half the length of the box.
  return Model(Box({0, 0.43f, 0}, {0.07f, 0.86f, 0.07f}, kCream))
      .Add(Extrude(
          {0, 0.84f, 0},
          Rounded({{-0.13f, 0}, {-0.13f, 0.16f}, {-0.06f, 0.26f}, {0.06f, 0.26f}, {0.13f, 0.16f}, {0.13f, 0}},
                  0.03f),
          0.4f, color, 0.025f))
      .Add(Box({0, 0.99f, -0.2f}, {0.15f, 0.03f, 0.02f}, kCream))
      .Add(Box({0.14f, 1.1f, 0.03f}, {0.015f, 0.08f, 0.12f}, kYellow));
}

Model PalmTree(Color fronds) {
  const Vec3 top{0.35f, 2.55f, 0};
  // The points are a position and a radius. The trunk ends exactly at `top`, where the fronds
  // begin.
  Model palm(TaperedTube({{0, 0, 0, 0.16f}, {0.05f, 1.1f, 0, 0.12f}, {0.22f, 2, 0, 0.1f}, {top, 0.09f}},
                         Hex(0xC9925E)));
  // Rings round the trunk, as on the bark of a palm.
  for (int i = 1; i < 6; ++i) {
    const float t = i / 6.0f;
    // The x offset is 0.35 * t * t, a curve close to the lean of the trunk: halfway up it gives x
    // 0.0875 at a height of 1.25. The rings narrow with the trunk, and running i from 1 to 5 keeps
    // them off its foot and crown.
    palm.Add(Torus({0.07f * t * t * 5, t * 2.5f, 0}, 0.12f - 0.03f * t, 0.025f, Hex(0xB57A4C)));
  }
  for (int i = 0; i < 6; ++i) {
    // Six fronds 60 degrees apart; the 15 keeps them off the x and z axes. As the number is even,
    // the two greens alternate all the way round.
    const float angle = i * 60.0f + 15;
    const Vec3 out = Euler(0, angle, 0) * kRight;
    // The middle rises 0.12 and the tip falls 0.35, which makes the frond arch over.
    const Vec3 mid = top + out * 0.55f + kUp * 0.12f;
    const Vec3 tip = top + out * 1.0f + kDown * 0.35f;
    palm.Add(
        Model(TaperedTube({{top, 0.05f}, {mid, 0.16f}, {tip, 0.03f}}, i % 2 ? fronds : Darker(fronds, 0.1f)),
              Finishes::kCloth));
  }
  for (const Vec3 nut : {Vec3(0.45f, 2.42f, -0.08f), Vec3(0.24f, 2.45f, -0.06f), Vec3(0.36f, 2.4f, 0.12f)})
    palm.Add(Model(Sphere(nut, 0.09f, kBrown)));
  return palm;
}

Model Sandcastle(Color flag) {
  constexpr Color kSand = Hex(0xF3D39A);
  Model castle(Box({0, 0.12f, 0}, {0.6f, 0.24f, 0.3f}, kSand, 0.05f));
  for (const float x : {-0.3f, 0.3f}) {
    castle.Add(Cylinder({x, 0.2f, 0}, 0.12f, 0.4f, kSand, 0.03f))
        .Add(Cone({x, 0.4f, 0}, {x, 0.58f, 0}, 0.13f, 0.02f, Darker(kSand, 0.06f)));
  }
  // The keep, a tower 0.2 higher than the side ones. Its pole starts inside the roof, and the
  // flag's straight edge is at x 0, on the pole.
  castle.Add(Cylinder({0, 0.3f, 0.05f}, 0.14f, 0.6f, kSand, 0.03f))
      .Add(Cone({0, 0.6f, 0.05f}, {0, 0.8f, 0.05f}, 0.15f, 0.02f, Darker(kSand, 0.06f)))
      .Add(Capsule({0, 0.78f, 0.05f}, {0, 1, 0.05f}, 0.012f, kCream))
      .Add(Model(Extrude({0.07f, 0.95f, 0.05f}, {{-0.07f, -0.05f}, {-0.07f, 0.05f}, {0.08f, 0}}, 0.015f, flag,
                         0.005f)))
      .Add(Box({0, 0.14f, -0.16f}, {0.12f, 0.18f, 0.04f}, Darker(kSand, 0.2f), 0.04f));
  return castle.WithDetail(1.2f);
}

Model FirTree(Color needles, bool snowy) {
  Model fir(Cylinder({0, 0.2f, 0}, 0.1f, 0.4f, Hex(0xB57A4C)));
  for (int i = 0; i < 3; ++i) {
    // Tiers are 0.85 high but only 0.6 apart, so each upper one covers the top 0.25 of the one
    // below. The last tip is at 1.55 + 0.85 = 2.4.
    const float y = 0.35f + i * 0.6f;
    const float radius = 0.62f - i * 0.14f;
    fir.Add(Model(Cone({0, y, 0}, {0, y + 0.85f, 0}, radius, 0.04f, Lighter(needles, i * 0.06f)),
                  Finishes::kCloth));
    // The cap starts about as wide as the tier is at that height, 0.279 on the lowest, and ends
    // 0.02 above its tip. On the lower two tiers the next one begins 0.1 higher and leaves just a
    // band of snow.
    if (snowy)
      fir.Add(
          Model(Cone({0, y + 0.5f, 0}, {0, y + 0.87f, 0}, radius * 0.45f, 0.03f, kWhite), Finishes::kCloth));
  }
  return fir;
}

Model Snowman(Color scarf) {
  // The blend of 0.08 fills the crease between the balls, and the scarf then goes round it at
  // 0.64.
  Model snowman(Shape(Sphere({0, 0.32f, 0}, 0.34f, kWhite)).Add(Sphere({0, 0.82f, 0}, 0.23f, kWhite), 0.08f),
                Finishes::kCloth);
  snowman.Add(Model(Cone({0, 0.83f, -0.2f}, {0, 0.82f, -0.4f}, 0.04f, 0.008f, kOrange)))
      .AddPair(Sphere({0.08f, 0.9f, -0.2f}, 0.028f, kInk))
      .Add(Model(Torus({0, 0.64f, 0}, 0.17f, 0.05f, scarf), Finishes::kCloth))
      .Add(Model(Capsule({0.1f, 0.62f, -0.14f}, {0.14f, 0.42f, -0.2f}, 0.045f, scarf), Finishes::kCloth))
      .Add(Model(Cylinder({0, 1.02f, 0}, 0.2f, 0.03f, kInk)).Add(Cylinder({0, 1.12f, 0}, 0.13f, 0.2f, kInk)))
      .Add(Model(Cylinder({0, 1.05f, 0}, 0.135f, 0.04f, scarf)));
  for (const float y : {0.28f, 0.42f}) snowman.Add(Model(Sphere({0, y, -0.33f}, 0.03f, kInk)));
  for (const float side : {-1.0f, 1.0f})
    snowman.Add(Model(Capsule({side * 0.2f, 0.7f, 0}, {side * 0.48f, 0.92f, 0}, 0.018f, kBrown)));
  return snowman;
}

Model Bench(Color slats) {
  Model bench(Finishes::kMatte);
  // Slats 0.11 wide at a spacing of 0.14 leave gaps of 0.03.
  for (int i = 0; i < 3; ++i)
    bench.Add(Model(Box({0, 0.42f, -0.12f + i * 0.14f}, {1.5f, 0.05f, 0.11f}, slats, 0.02f)));
  for (int i = 0; i < 2; ++i)
    bench.Add(Model(Box({0, 0.62f + i * 0.16f, 0.3f}, {1.5f, 0.1f, 0.05f}, slats, 0.02f)));
  for (const float x : {-0.62f, 0.62f}) {
    bench.Add(Model(Box({x, 0.21f, -0.12f}, {0.07f, 0.42f, 0.07f}, kInk, 0.02f)))
        .Add(Model(Box({x, 0.45f, 0.26f}, {0.07f, 0.9f, 0.07f}, kInk, 0.02f)))
        .Add(Model(Box({x, 0.52f, 0.07f}, {0.06f, 0.05f, 0.42f}, kInk, 0.02f)));
  }
  return bench;
}

Model LampPost(Color color) {
  return Model(Lathe({{0.14f, 0}, {0.12f, 0.12f}, {0.05f, 0.22f}, {0.04f, 2.1f}, {0.09f, 2.15f}}, color))
      .Add(Model(Sphere({0, 2.32f, 0}, 0.18f, kButter), Finishes::kEmissive))
      .Add(Model(Cone({0, 2.45f, 0}, {0, 2.58f, 0}, 0.12f, 0.02f, color)));
}

}  // namespace Hometide::Art::Props
