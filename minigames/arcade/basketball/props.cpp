/*
 * Builds the basketball game's models from simple shapes: the marked floor, the balloons, the
 * aiming marks, the glass board and the toys on the lawn, which come with their places. Each
 * function builds its result anew and keeps no state.
 */
#include "minigames/arcade/basketball/props.h"

#include "art/props/props.h"
#include "minigames/arcade/court/props.h"

namespace Hometide::Basketballv2 {

using namespace Art;

Model CourtFloor(Color color, float hoopX) {
  constexpr Vec2 kSize{10, 5.6f};
  constexpr float kPixelsPerUnit = 80;
  // The key starts two units before the hoop, measured from the floor's left edge: for a hoopX of
  // 1.2 that is (5 + 1.2 - 2) * 80 = 336 pixels.
  const float keyStart = (kSize.x / 2 + hoopX - 2) * kPixelsPerUnit;
  // The picture's 800 by 448 pixels are kSize at 80 a unit, so the three must change together. The
  // circle's diameter equals the key's 200 pixels across, and the key is drawn second to cover the
  // circle's right half.
  const Artwork lines = Artwork(800, 448, Lighter(color, 0.55f))
                            .Svg(fmt::format("<g stroke='#fff' stroke-width='9' fill='none'>"
                                             "<circle cx='{0}' cy='224' r='100' fill='{1}'/>"
                                             "<path d='M776 124H{0}V324H776' fill='{2}'/>"
                                             "<rect x='24' y='24' width='752' height='400' rx='24'/></g>",
                                             keyStart, SvgColor(kButter), SvgColor(Lighter(color, 0.2f))));
  return Model().Add(Box(kZero, {kSize.x, 0.04f, kSize.y}, kWhite, 0.015f), Stretched(lines, Mapping::Top),
                     Finishes::kFloor);
}

Model Balloon(Color color, Vec3 middle) {
  // The origin is at the weight, and the string runs from the knot down to it. Its two points
  // between are pushed to opposite sides, so that it hangs in a slight curve.
  const Vec3 knot = middle + kDown * (kBalloonRadius + 0.13f);
  const Shape skin =
      Sphere(middle, kBalloonRadius, color).Add(Cone(middle, knot + kUp * 0.08f, 0.36f, 0.06f, color), 0.15f);
  return Model(skin, Finishes::kChina)
      .Add(Cone(knot + kUp * 0.04f, knot + kDown * 0.03f, 0.03f, 0.06f, color))
      .Add(Tube({knot, knot * 0.65f + kRight * 0.05f, knot * 0.3f + kLeft * 0.04f, kZero}, 0.013f, kWhite))
      .Add(Box(kUp * 0.12f, Vec3(0.26f), color))
      .Shadow({0, 0.01f, 0}, {0.24f, 0.24f})
      .WithDetail(0.7f);
}

// Both rings take the same quarter turn, so they stay in one plane; the ball in the middle needs
// none.
Model AimRing() {
  return Model(Finishes::kEmissive)
      .Add(Torus(kZero, 0.36f, 0.075f, kPink).Turned({0, 0, 90}))
      .Add(Torus(kZero, 0.2f, 0.045f, kWhite).Turned({0, 0, 90}))
      .Add(Sphere(kZero, 0.1f, kPink));
}

Model ArcMarker() { return Model(Sphere(kZero, 0.55f, kPink), Finishes::kEmissive).WithDetail(0.4f); }

Model AimShadow() { return Model().Shadow(kZero, {0.25f, 0.25f}).Turned({0, 0, 90}); }

Model GlassBackboard(Color color) {
  const Vec3 center = Court::kBoardCenter;
  const Vec2 half = Vec2(Court::kBoardSize) / 2.0f - 0.1f;
  // Thin below, so that the frame hides little of the ring behind the glass.
  const std::vector<Vec3> rim{center + Vec3(-half.x, -half.y, 0), center + Vec3(-half.x, half.y, 0),
                              center + Vec3(half.x, half.y, 0), center + Vec3(half.x, -half.y, 0)};
  // The box over the ring, as far above it as the painted one of the solid board.
  const Vec3 box{0, 0.41f, center.z};
  // Half sizes: the square is 0.84 by 0.66 and reaches from 0.08 to 0.74 in height.
  const Vec2 corner{0.42f, 0.33f};
  // Starts and ends in the middle of the lower side, so that the joint falls on a straight stretch
  // and all four corners are bends.
  const std::vector<Vec3> square{box + Vec3(0, -corner.y, 0),        box + Vec3(-corner.x, -corner.y, 0),
                                 box + Vec3(-corner.x, corner.y, 0), box + Vec3(corner.x, corner.y, 0),
                                 box + Vec3(corner.x, -corner.y, 0), box + Vec3(0, -corner.y, 0)};
  return Model()
      .Add(Pipe(rim, 0.1f, color, 0.36f))
      .Add(Capsule(rim.front(), rim.back(), 0.05f, color))
      .Add(Box(center, {half.x * 2, half.y * 2, 0.05f}, Lerp(kWhite, color, 0.25f), 0.02f), Finishes::kGlass)
      .Add(Pipe(square, 0.045f, kWhite, 0.08f))
      .WithDetail(1.3f);
}

std::vector<Court::Toy> LawnToys(int variant) {
  // Variant 5 gives the toys of 0 again. A negative remainder falls to the default, as 4 does.
  switch (variant % 5) {
    case 0:
      return {{Props::Teddy(kOak, kBlue).Grounded(), {-0.2f, 0, -1.3f}, 215, 3, {0.42f, 0.9f}},
              {Props::Ball(kRed).Grounded(), {0.9f, 0, -1}, 0, 2.2f, {0.26f, 0.52f}}};
    case 1:
      return {{Props::StackingRings().Grounded(), {-0.2f, 0, -1.3f}, 0, 3, {0.36f, 0.72f}},
              {Props::ToyBlock(kYellow, "A").Grounded(), {0.65f, 0, -1.4f}, 200, 3.4f, {0.2f, 0.34f}},
              {Props::ToyBlock(kPink, "B").Grounded(), {1.05f, 0, -0.9f}, 165, 3.4f, {0.2f, 0.34f}}};
    case 2: {
      const Shape pool = Vessel({{0.62f, 0}, {0.66f, 0.16f}, {0.62f, 0.26f}}, 0.1f, kBlue, kSky);
      // A model of its own, for the glass finish. Its radius of 0.56 is below the pool's smallest,
      // 0.62, so it does not show outside.
      const Model water = Model(Cylinder({0, 0.15f, 0}, 0.56f, 0.02f, Hex(0x9FE3F5)), Finishes::kGlass);
      // The duck's height of 0.19 sets it in the pool rather than on the lawn, so it must follow a
      // change of the water level.
      return {{Model(pool).Add(water).Grounded(), {0.3f, 0, -1.4f}, 0, 1.2f, {0.8f, 0.32f}},
              {Props::Duck(), {0.35f, 0.19f, -1.4f}, 200, 2.6f, {}}};
    }
    case 3:
      // The bowl and the teapot are placed at 0.02, just above the rug's 0.01.
      return {{Props::Rug({1.5f, 1}, kButter), {0.3f, 0.01f, -1.3f}, 40, 1.2f, {}},
              {Props::FruitBowl(kCream).Grounded(), {-0.05f, 0.02f, -1.3f}, 0, 2, {0.3f, 0.3f}},
              {Props::Teapot(kViolet).Grounded(), {0.7f, 0.02f, -1.2f}, 220, 2, {0.3f, 0.55f}}};
    default:
      return {{Props::Rocket(kNavy).Grounded(), {-0.2f, 0, -1.3f}, 30, 2.8f, {0.3f, 0.9f}},
              {Props::Ball(kYellow).Grounded(), {0.9f, 0, -1}, 0, 2.2f, {0.26f, 0.52f}}};
  }
}

}  // namespace Hometide::Basketballv2
