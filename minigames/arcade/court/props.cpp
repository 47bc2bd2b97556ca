/*
 * Models the ball and the parts of a hoop, and picks the backdrop for a setting. The hoop's parts
 * share the middle of the ring as their origin and take their places from the shared ring and
 * board sizes, so they fit together when placed at one position.
 */
#include "minigames/arcade/court/props.h"

#include "art/rooms/rooms.h"

namespace Hometide::Court {

using namespace Art;

Model Scenery(Setting setting, int variant) {
  switch (setting) {
    case Setting::Park: return Park(variant);
    case Setting::Beach: return Beach(variant);
    case Setting::Driveway: return FrontYard(variant);
    case Setting::Snow: return SnowyGarden(variant);
    case Setting::Garden: break;
  }
  // Garden arrives here, and so would a value outside the enum.
  return Garden(variant);
}

Model Basketball(Color color, Color seams) {
  constexpr float kSeam = 0.016f;
  // Seams of 0.016 on this radius stand 0.007 proud of the ball.
  constexpr float kSunk = kBallRadius - 0.009f;
  const Shape equator = Torus(kZero, kSunk, kSeam, seams);
  // For the curved pair, 0.66 squared plus 0.75 squared is about 1, which keeps those circles on
  // the same sphere as the equator.
  return Model(Sphere(kZero, kBallRadius, color))
      .Add(equator)
      .Add(equator.Turned({0, 0, 90}))
      .AddPair(Torus({kSunk * 0.66f, 0, 0}, kSunk * 0.75f, kSeam, seams).Turned({0, 0, 90}))
      .Turned({10, 25, 20})
      .WithDetail(0.6f);
}

Model Ring() {
  return Model(Torus(kZero, kRingRadius, 0.06f, kRed))
      .Add(Box({0, -0.04f, kRingRadius + 0.09f}, {0.36f, 0.2f, 0.2f}, kRed));
}

Model Backboard(Color color) {
  const Vec2 size(kBoardSize);
  const Artwork marks =
      Artwork(320, 240)
          .Svg(fmt::format("<rect x='105' y='112' width='110' height='88' rx='16' fill='none' "
                           "stroke='{}' stroke-width='13'/>",
                           SvgColor(color)))
          .Fill(StarOutline(32), {160, 64}, kYellow)
          .Fill(StarOutline(18), {100, 70}, Lighter(color))
          .Fill(StarOutline(18), {220, 70}, Lighter(color));
  // Each layer's face lies in front of the last, at 0.07, 0.085 and 0.095 from the board's middle,
  // so that no two share a plane and flicker.
  return Model(Extrude(kBoardCenter, RoundedRectOutline(size, 0.45f), kBoardSize.z, color))
      .Add(
          Extrude(kBoardCenter, RoundedRectOutline(size - 0.26f, 0.34f), kBoardSize.z + 0.03f, kWhite, 0.01f))
      .Card(marks, kBoardCenter + kBack * (kBoardSize.z / 2 + 0.025f), size.x);
}

Model HoopStand(Color color, float height) {
  // The post stands behind the board and holds it from below, clear of the board's face.
  const float z = kBoardCenter.z + 0.42f;
  const float bracket = kBoardCenter.y - kBoardSize.y / 2 - 0.12f;
  return Model(Pipe({{0, -height, z}, {0, bracket, z}, {0, bracket, kBoardCenter.z + 0.05f}}, 0.12f, kCream,
                    0.2f))
      .Add(Cylinder({0, 1.2f - height, z}, 0.2f, 1.9f, color))
      .Add(Cylinder({0, 2.0f - height, z}, 0.21f, 0.16f, kWhite))
      .Add(Lathe({{0.66f, 0}, {0.66f, 0.24f}, {0.22f, 0.46f}}, Darker(color)).Moved({0, -height, z}))
      .Shadow({0, 0.03f - height, z}, {0.9f, 0.9f});
}

}  // namespace Hometide::Court
