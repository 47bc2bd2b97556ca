#include "minigames/arcade/bowling/props.h"

#include "art/art.h"

namespace Hometide::ToiletPaperBowling {

using namespace Art;

Model PaperRoll(Color wrapper) {
  constexpr float r = kRollRadius;
  constexpr float top = kRollHeight / 2;
  const Artwork face =
      Artwork(128, 96)
          .Circle({20, 58}, 13, kBlush.WithAlpha(.6f))
          .Circle({108, 58}, 13, kBlush.WithAlpha(.6f))
          .Circle({38, 36}, 11, kInk)
          .Circle({90, 36}, 11, kInk)
          .Circle({34, 32}, 4, kWhite)
          .Circle({86, 32}, 4, kWhite)
          .Svg("<path d='M50 58q14 16 28 0' fill='none' stroke='#3A3350' stroke-width='6'/>");
  return Model(Finishes::kCloth)
      .Add(Lathe({{.08f, -top}, {r, -top}, {r, top}, {.08f, top}, {.08f, -top}}, kWhite, .035f))
      .Add(Lathe({{.062f, -top}, {.085f, -top}, {.085f, top + .004f}, {.062f, top + .004f}, {.062f, -top}},
                 kOak, .005f))
      .Add(Cylinder({0, -.17f, 0}, r + .006f, .17f, kWhite, .008f),
           Tiled(Dots(wrapper, kWhite, .14f), .16f, Mapping::Around))
      .Add(Box({r + .012f, .1f, .05f}, {.014f, .36f, .17f}, kWhite).Turned({0, 14, 0}))
      .Sticker(face, {0, .11f, -r}, .32f)
      .WithDetail(0.55f);
}

Model BowlingBall(Color color) {
  Shape ball = Sphere(kZero, kBallRadius, color);
  for (const Vec2 hole : {Vec2(38, -17), Vec2(38, 17), Vec2(10, 0)}) {
    ball.Cut(Sphere(Euler(hole.x + 18, hole.y, 0) * kBack * kBallRadius, .068f, Darker(color, .6f)), .02f);
  }
  return Model(ball, Finishes::kChina)
      .Sticker(Artwork(128, 128).Fill(StarOutline(60), {64, 64}, kYellow), kForward * kBallRadius, .42f,
               {0, 180, 0});
}

Model Lane(Color color, Vec2 size) {
  constexpr float kPixels = 80;  // To a unit.
  const Vec2 middle = size * kPixels / 2.0f;
  Artwork weave = Artwork(static_cast<int>(size.x * kPixels), static_cast<int>(size.y * kPixels), kCream)
                      .Rectangle(middle, (size - .24f) * kPixels, color, 16);
  for (const float x : {-1.0f, 0.0f, 1.0f}) {
    weave.Rectangle(middle + Vec2(x * kPixels, 0), Vec2(.42f, size.y - .6f) * kPixels, Lighter(color, .3f),
                    16);
    weave.Fill(Rounded(PolygonOutline(3, 22), 5), middle + Vec2(x, .9f + .35f * std::abs(x)) * kPixels,
               Darker(color, .22f));
  }
  return Model().Add(Box(kDown * .02f, {size.x, .04f, size.y}, kWhite, .015f), Stretched(weave, Mapping::Top),
                     Finishes::kFloor);
}

Model TowelRoll(Color color, float radius, float length) {
  return Model().Add(Cylinder(kZero, radius, length, kWhite, radius * .7f).Turned({90, 0, 0}),
                     Tiled(Bands(color, kWhite, .3f), .55f, Mapping::Around), Finishes::kCloth);
}

}  // namespace Hometide::ToiletPaperBowling
