/*
 * Builds the alley's models and the ball's icon from simple shapes; the functions keep no state,
 * and the caller places what they return. The radii and height in props.h also size the colliders,
 * so a change there alters looks and physics together. The player is on the -z side, which is the
 * lower end of a rug's picture. LaneRug paints that picture with one of two weaves, and both take
 * their arrows from AddArrows.
 */
#include "minigames/arcade/bowling/props.h"

#include "art/art.h"
#include "art/ui/sprites.h"

namespace Hometide::ToiletPaperBowling {

using namespace Art;

Model PaperRoll(Color wrapper) {
  constexpr float r = kRollRadius;
  constexpr float top = kRollHeight / 2;
  // The face mirrors about x 64, with eyes at 38 and 90, but both highlights sit 4 pixels to the
  // left of their eye, as if lit from one side.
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

// The wrap reaches .8 of the rolls' height, .512 of .64, so the upper .128 stays bare. The tube
// needs just a short piece at the top, since the rest would be hidden.
Model RollPack(Color wrapper) {
  constexpr float r = kRollRadius;
  constexpr float h = kRollHeight;
  const Model roll = Model(Finishes::kCloth)
                         .Add(Lathe({{.08f, 0}, {r, 0}, {r, h}, {.08f, h}, {.08f, 0}}, kWhite, .035f))
                         .Add(Lathe({{.062f, h - .02f},
                                     {.085f, h - .02f},
                                     {.085f, h + .004f},
                                     {.062f, h + .004f},
                                     {.062f, h - .02f}},
                                    kOak, .005f));
  // Four rolls in a soft wrap that leaves their tops bare, with a band and a label in the rolls' colour.
  Model pack(Box({0, h * .4f, 0}, {4 * r + .04f, h * .8f, 4 * r + .04f}, Lighter(wrapper, .8f), .07f),
             Finishes::kCloth);
  for (const float x : {-r, r}) {
    // The factor 1.01 leaves a gap of .0045 between neighbours, so that their sides do not touch.
    for (const float z : {-r, r}) pack.Add(roll, {x * 1.01f, 0, z * 1.01f});
  }
  // The band's front is at -2r - .03, and the label lies .002 before it so that it is not buried.
  return pack.Add(Box({0, h * .42f, 0}, {4 * r + .06f, .2f, 4 * r + .06f}, wrapper, .05f), Finishes::kCloth)
      .Sticker(EmojiArt("🧻"), {0, h * .42f, -2 * r - .032f}, .34f)
      .WithDetail(0.5f)
      .Grounded();
}

Model BowlingBall(Color color) {
  Shape ball = Sphere(kZero, kBallRadius, color);
  // Pitch and yaw of the finger holes; the added 18 degrees tilts the three as a group. The
  // cutting spheres are centred on the ball's surface, so a hole is about as deep as its radius,
  // .068.
  for (const Vec2 hole : {Vec2(38, -17), Vec2(38, 17), Vec2(10, 0)}) {
    ball.Cut(Sphere(Euler(hole.x + 18, hole.y, 0) * kBack * kBallRadius, .068f, Darker(color, .6f)), .02f);
  }
  // The star is on the side away from the holes, turned half round because a sticker faces -z by
  // default.
  return Model(ball, Finishes::kChina)
      .Sticker(Artwork(128, 128).Fill(StarOutline(60), {64, 64}, kYellow), kForward * kBallRadius, .42f,
               {0, 180, 0});
}

// In the format string {0} is the ball's colour and {1} the darker shade that the rim and the
// holes share.
Sprite BallIcon(Color color) {
  return Ui::SvgSprite(fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 96 96'>"
                                   "<circle cx='48' cy='50' r='40' fill='{0}' stroke='{1}' stroke-width='6'/>"
                                   "<ellipse cx='34' cy='32' rx='13' ry='8' fill='#fff' opacity='.55' "
                                   "transform='rotate(-35 34 32)'/>"
                                   "<circle cx='52' cy='36' r='6.5' fill='{1}'/>"
                                   "<circle cx='67' cy='44' r='6.5' fill='{1}'/>"
                                   "<circle cx='58' cy='60' r='7.5' fill='{1}'/></svg>",
                                   SvgColor(color), SvgColor(Darker(color, .45f))),
                       {96, 96});
}

namespace {

constexpr float kPixels = 80;  // of a rug's picture, to a unit
/// Where the aiming arrows lie, before the middle of the rug.
constexpr float kArrows = 1.1f;

/// The aiming arrows of a bowling lane: a flat V that points to the pins. The far end is at the top.
void AddArrows(Artwork& weave, Vec2 middle, Color color) {
  // The picture's y grows toward the player. The middle arrow lies 1.1 * 80 = 88 pixels below the
  // centre, and the outermost, at x .64, about 119, which makes the V.
  for (const float x : {-.64f, -.32f, 0.0f, .32f, .64f}) {
    weave.Fill(Rounded(PolygonOutline(3, 17), 4), middle + Vec2(x, kArrows + std::abs(x) * .6f) * kPixels,
               color);
  }
}

Artwork RunnerWeave(Color ground, Color trim, Vec2 size) {
  const Vec2 pixels = size * kPixels;
  const Vec2 middle = pixels / 2.0f;
  Artwork weave = Artwork(static_cast<int>(pixels.x), static_cast<int>(pixels.y), trim)
                      .Rectangle(middle, pixels - 18.0f, Lighter(ground, .5f), 10)
                      .Rectangle(middle, pixels - 34.0f, ground, 8);
  // Rows of small diamonds down both sides, as a woven runner has.
  for (float y = 60; y < pixels.y - 50; y += 46) {
    for (const float x : {30.0f, pixels.x - 30}) weave.Fill(Rounded(PolygonOutline(4, 11), 2), {x, y}, trim);
  }
  AddArrows(weave, middle, trim);
  // The line to bowl from, just before the ball.
  return weave.Rectangle({middle.x, pixels.y - 66}, {pixels.x - 80, 7}, trim, 3);
}

Artwork BathMatWeave(Color ground, Color trim, Vec2 size) {
  const Vec2 pixels = size * kPixels;
  const Vec2 middle = pixels / 2.0f;
  Artwork weave = Artwork(static_cast<int>(pixels.x), static_cast<int>(pixels.y))
                      .Rectangle(middle, pixels, trim, 40)
                      .Rectangle(middle, pixels - 26.0f, ground, 30);
  // Odd rows start 20 pixels further right, half the spacing, so the dots are staggered.
  for (int row = 0; row * 40 + 56 < pixels.y - 40; ++row) {
    for (float x = row % 2 == 0 ? 40.0f : 60.0f; x < pixels.x - 30; x += 40) {
      weave.Circle({x, 56 + row * 40.0f}, 7, Lighter(ground, .5f));
    }
  }
  // Drawn after the dots, so that the arrows lie over them.
  AddArrows(weave, middle, trim);
  return weave;
}

}  // namespace

// The size's y is the rug's length along z. The box is sunk by half its thickness, so its top is
// at y 0 and the caller's height is that of the surface.
Model LaneRug(RugWeave weave, Color ground, Color trim, Vec2 size) {
  constexpr float kThick = .04f;
  const bool mat = weave == RugWeave::BathMat;
  return Model().Add(
      Box(kDown * (kThick / 2), {size.x, kThick, size.y}, kWhite, mat ? .03f : .012f),
      Stretched(mat ? BathMatWeave(ground, trim, size) : RunnerWeave(ground, trim, size), Mapping::Top),
      Finishes::kFloor);
}

// The capsule's end centres are drawn in by the radius, so the round ends stay within the length:
// radius .17 and length 7 put them at z -3.33 and 3.33. The length must exceed twice the radius.
Model TowelRoll(Color color, float radius, float length) {
  // A rolled bath towel, woven with a pale stripe down its length.
  Model towel = Model().Add(
      Capsule({0, 0, -length / 2 + radius}, {0, 0, length / 2 - radius}, radius, kWhite),
      Tiled(Stripes(color, Lighter(color, .6f), .22f), radius * 2.4f, Mapping::Top), Finishes::kCloth);
  return towel.Shadow({0, -radius, 0}, {radius * 1.5f, length / 2 + radius * .3f}, .8f);
}

// The axis is at y 0 and the underside at -radius, so the caller raises it by the radius to rest
// it on the floor.
Model Bolster(Color color, Color band, float radius, float length) {
  const float end = length / 2 - radius;
  Model bolster = Model(Capsule({-end, 0, 0}, {end, 0, 0}, radius, color), Finishes::kCloth);
  for (const float side : {-1.0f, 1.0f}) {
    bolster
        .Add(Cylinder({side * (end - radius * .2f), 0, 0}, radius * 1.04f, radius * .5f, band, radius * .2f)
                 .Turned({0, 0, 90}),
             Finishes::kCloth)
        .Add(Sphere({side * (end + radius * .96f), 0, 0}, radius * .18f, band), Finishes::kCloth);
  }
  // Buttons pull the cover in, so that it reads as a cushion.
  for (int i = -2; i <= 2; ++i) {
    // The button's centre is about .97 of the radius from the axis, just under the cover on the
    // player's side. In x they stop at .8 of the end, short of the bands.
    const Vec3 at{i * end * .4f, radius * .3f, -radius * .92f};
    bolster.Add(Ellipsoid(at, {radius * .11f, radius * .11f, radius * .06f}, band), Finishes::kCloth);
  }
  return bolster.Shadow({0, -radius, 0}, {length / 2 + radius * .2f, radius * 1.5f});
}

// The profile climbs from the floor, bulges to 1.02 of the radius just above half height, and
// closes on the axis at the seat's height, which is where a sitter is placed.
Model Pouf(Color color, float radius, float height) {
  const Shape seat = Lathe({{radius * .8f, 0},
                            {radius, height * .2f},
                            {radius * 1.02f, height * .55f},
                            {radius * .9f, height},
                            {0, height}},
                           color, height * .18f);
  return Model(seat, Finishes::kCloth)
      .Add(Ellipsoid({0, height - .005f, 0}, {radius * .14f, radius * .06f, radius * .14f},
                     Lighter(color, .5f)),
           Finishes::kCloth)
      .Add(Torus({0, height * .5f, 0}, radius * 1.0f, height * .06f, Lighter(color, .45f)), Finishes::kCloth)
      .Grounded();
}

}  // namespace Hometide::ToiletPaperBowling
