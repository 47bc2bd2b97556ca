#include "minigames/arcade/basketball/props.h"

namespace Hometide::Basketballv2 {

using namespace Art;

Model CourtFloor(Color color, float hoopX) {
  constexpr Vec2 kSize{10, 5.6f};
  constexpr float kPixelsPerUnit = 80;
  const float keyStart = (kSize.x / 2 + hoopX - 2) * kPixelsPerUnit;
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
  const Vec3 knot = middle + kDown * (kBalloonRadius + 0.13f);
  const Shape skin =
      Sphere(middle, kBalloonRadius, color).Add(Cone(middle, knot + kUp * 0.08f, 0.36f, 0.06f, color), 0.15f);
  return Model(skin, Finishes::kChina)
      .Add(Cone(knot + kUp * 0.04f, knot + kDown * 0.03f, 0.03f, 0.06f, color))
      .Add(Tube({knot, knot * 0.65f + kRight * 0.05f, knot * 0.3f + kLeft * 0.04f, kZero}, 0.013f, kWhite))
      .Add(Box(kUp * 0.12f, Vec3(0.26f), color))
      .WithDetail(0.7f);
}

Model AimRing() {
  return Model(Finishes::kEmissive)
      .Add(Torus(kZero, 0.24f, 0.045f, kPink).Turned({0, 0, 90}))
      .Add(Sphere(kZero, 0.08f, kPink));
}

Model AimShadow() { return Model().Shadow(kZero, {0.25f, 0.25f}).Turned({0, 0, 90}); }

}  // namespace Hometide::Basketballv2
