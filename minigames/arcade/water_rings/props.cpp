/*
 * Models the water toy from simple solids that are joined, cut and painted, and draws its flat
 * parts as artwork laid on cards and stickers. The builders keep no state between calls, so they
 * may be called in any order; what ties them together is the set of sizes in props.h. In the
 * models y runs up from the tank's bottom and -z faces the player, while in the artwork y runs
 * down, in pixels.
 */
#include "minigames/arcade/water_rings/props.h"

#include <fmt/format.h>

#include "art/art.h"

namespace Hometide::WaterRing {

using namespace Art;

namespace {

// The tank's 4 by 4.5 units become 480 by 540 pixels, figures that Sea's SVG writes out by hand. A
// change here or to kTank must be carried into those paths and places too.
constexpr float kPixels = 120;  // Of the painted sea, to a unit.
constexpr Color kSand = Hex(0xFFE3A3);

/// The right one, or for the frog the bulge of an eye.
Shape Ear(Animal animal, Color shell) {
  constexpr float y = kTank.y + 0.95f;
  switch (animal) {
    case Animal::Frog:
      return Sphere({1.5f, y, -.1f}, .56f, shell)
          .Add(Sphere({1.5f, y + .03f, -.3f}, .43f, kWhite), .02f)
          .Add(Sphere({1.46f, y + .03f, -.52f}, .25f, kInk), .01f)
          .Add(Sphere({1.39f, y + .13f, -.7f}, .07f, kWhite), .01f);
    case Animal::Bear:
      return Ellipsoid({1.5f, y, 0}, {.58f, .58f, .35f}, shell)
          .Cut(Sphere({1.5f, y + .05f, -.5f}, .4f, kButter), .08f);
    case Animal::Cat:
      return Extrude({1.4f, y - .2f, 0}, Rounded({{-.7f, 0}, {.6f, -.1f}, {.35f, 1.05f}}, .18f), .5f, shell,
                     .16f)
          .Paint(Ellipsoid({1.58f, y + .2f, -.3f}, {.22f, .3f, .3f}, kRose));
    // Leaves the switch for the shape below, so that the function ends in a return whatever the
    // animal.
    case Animal::Rabbit: break;
  }
  return Ellipsoid(kZero, {.36f, .8f, .26f}, shell)
      .Cut(Ellipsoid({0, .08f, -.27f}, {.2f, .55f, .16f}, kCream), .06f)
      .Turned({0, 0, -35})
      .Moved({1.6f, y + .1f, 0});
}

Artwork Sea(const Level& level) {
  const Vec2 size = Vec2(kTank) * kPixels;
  Artwork sea(static_cast<int>(size.x), static_cast<int>(size.y));
  sea.Svg(fmt::format("<linearGradient id='w' x2='0' y2='1'><stop stop-color='{}'/><stop offset='1' "
                      "stop-color='{}'/></linearGradient><rect width='480' height='540' fill='url(#w)'/>",
                      SvgColor(Lighter(level.water, .35f)), SvgColor(Darker(level.water, .1f))))
      .Svg(
          "<path d='M70 0h50L60 420H0zM200 0h70l-40 460H130zM350 0h44l20 400h-80z' fill='#fff' "
          "opacity='.16'/>"
          "<path d='M0 0h480v34q-30 18-60 0t-60 0-60 0-60 0-60 0-60 0-60 0-60 0z' fill='#fff' opacity='.6'/>")
      .Svg(
          "<path d='M36 480q-22-40 0-70t0-70M68 490q20-30 0-56t4-44M440 480q22-40 0-76t0-70M408 490q-18-26 "
          "0-50t-2-36' fill='none' stroke='#4CC79A' stroke-width='15' stroke-linecap='round'/>");
  // In pixels from the top left. Places are reused after the third, so a fourth swimmer would be
  // painted over the first.
  const Vec2 places[] = {{92, 98}, {392, 92}, {240, 395}};
  for (size_t i = 0; i < level.swimmers.size(); ++i) {
    const Vec2 place = places[i % std::size(places)];
    sea.Emoji(level.swimmers[i], place, 70)
        .Circle(place + Vec2(-46, -18), 6, kWhite.WithAlpha(.6f))
        .Circle(place + Vec2(-54, -36), 4, kWhite.WithAlpha(.6f));
  }
  // A veil of water keeps the painting behind the rings.
  return sea.Rectangle(size / 2.0f, size, level.water.WithAlpha(.25f));
}

}  // namespace

Model ToyCase(const Level& level) {
  // The middle of a side wall, at 2.12. With walls 0.3 thick the inner faces stand at 1.97,
  // overlapping the tank's edge at 2.
  constexpr float x = kTank.x / 2 + .12f;
  constexpr float kDepth = kTank.z + .3f;
  Model toy;
  // The base hangs below y = 0, so its top is level with the tank's bottom. Wall and ear are given
  // for the right side only, and AddPair supplies the left.
  toy.Add(Box({0, -kBaseHeight / 2, 0}, {2 * x + .6f, kBaseHeight, 1.7f}, level.shell, .4f))
      .Add(Box({0, kTank.y + .45f, 0}, {2 * x + .44f, 1, kDepth}, level.shell, .4f))
      .AddPair(Box({x, kTank.y / 2, 0}, {.3f, kTank.y + .8f, kDepth - .14f}, level.shell, .13f))
      .AddPair(Ear(level.animal, level.shell))
      .Add(Torus(kButtonPlace, .48f, .07f, kWhite).Turned({90, 0, 0}));
  for (const float side : {-1.0f, 1.0f}) {
    toy.Add(Extrude(WithX(kButtonPlace, side * 1.35f), StarOutline(.32f), .14f, kButter, .05f));
    // The frog's eyes are already made by Ear, so it gets the star but no eyes on its face.
    if (level.animal == Animal::Frog) continue;
    const Vec3 eye = kFacePlace + Vec3(side * .72f, .08f, .02f);
    toy.Add(Ellipsoid(eye, {.15f, .19f, .07f}, kInk))
        .Add(Sphere(eye + Vec3(-.04f, .07f, -.04f), .05f, kWhite), Finishes::kUnlit);
  }
  // The shadow lies 0.01 above the underside of the base, at -1.49, so that the two surfaces do
  // not coincide.
  return toy.Shadow({0, .01f - kBaseHeight, 0}, {3.1f, 1.5f}).WithDetail(2.5f);
}

Model TankInside(const Level& level) {
  constexpr float x = kTank.x / 2;
  // How high the sand stands at the side walls: 2 times the tangent of 20 degrees, about 0.73.
  // From there the bed falls to 0 in the middle.
  const float rise = x * std::tan(kBedSlope * kDegToRad);
  const Artwork gleam =
      Artwork(64, 160).Line({{14, 146}, {14, 40}, {22, 20}, {46, 14}}, 11, kWhite.WithAlpha(.55f));
  // The painted panel's front lies at z = 0.51, just behind the tank's back at 0.5. The cards go
  // just before the front at -0.5, the gleam a further 0.01 out so that it covers the shell and
  // crab where they meet.
  return Model()
      .Add(Box({0, kTank.y / 2, kTank.z / 2 + .04f}, WithZ(kTank, .06f), kWhite, .01f),
           Stretched(Sea(level), Mapping::Front), Finishes::kUnlit)
      .Add(Extrude(kZero, {{-x, -.2f}, {x, -.2f}, {x, rise}, {0, 0}, {-x, rise}}, kTank.z, kSand, .04f),
           Finishes::kMatte)
      .Card(EmojiArt("🐚"), {-1.62f, .26f, -kTank.z / 2 - .01f}, .42f)
      .Card(EmojiArt("🦀"), {1.6f, .26f, -kTank.z / 2 - .01f}, .46f)
      .Card(gleam, {.45f - x, kTank.y - .8f, -kTank.z / 2 - .02f}, .45f);
}

// Holds cheeks and mouth only, since ToyCase carries the eyes. Both moods share the blush and
// differ in the mouth.
Model ToyFace(bool delighted) {
  Artwork face(384, 96);
  face.Circle({44, 58}, 22, kBlush.WithAlpha(.85f)).Circle({340, 58}, 22, kBlush.WithAlpha(.85f));
  face.Svg(delighted ? "<path d='M146 36h92q-6 50-46 50t-46-50' fill='#7A2840'/>"
                       "<ellipse cx='192' cy='73' rx='22' ry='12' fill='#FF7F86'/>"
                     : "<path d='M156 50q36 36 72 0' fill='none' stroke='#3A3350' stroke-width='9' "
                       "stroke-linecap='round'/>");
  return Model().Card(face, kZero, 3);
}

Model PushButton(Color color) {
  return Model(Ellipsoid(kZero, {.43f, .43f, .3f}, color), Finishes::kChina)
      .Sticker(Artwork(96, 96).Line({{24, 58}, {48, 34}, {72, 58}}, 15, kWhite), {0, 0, -.3f}, .62f);
}

Model HookPeg(Color color) {
  return Model()
      .Add(Cone(kZero, kUp * kHookHeight, kHookRadius * 1.5f, kHookRadius, kWhite))
      .Add(Sphere(kUp * kHookHeight, kHookRadius * 1.5f, color))
      .Add(Ellipsoid(kDown * .04f, {kHookFootRadius * 1.6f, .09f, kHookFootRadius * 1.6f}, color))
      .Add(Pipe({kDown * .05f, kDown * .26f, {0, -.26f, kTank.z / 2}}, .07f, color, .12f));
}

Model Rock(float radius, Color color, float side) {
  // Body, moss, barnacles and sticker scale with r, so a level may choose any radius without
  // spoiling the shape; only the stalk keeps a fixed thickness. The side's sign moves just the
  // root and its moss across, and the rest is the same on both walls.
  const float r = radius;
  const float s = side;
  // Three stones grown together, each a little another grey, with moss on the crown and barnacles on the
  // face: a ball of one colour reads as a toy, not as a rock. They stay inside the collider's ball, so that
  // no ring is seen to pass into one.
  const Color dark = Darker(color, .14f), light = Lighter(color, .22f);
  const Color moss = Hex(0x79C75E), barnacle = Lighter(color, .6f);
  return Model(Finishes::kMatte)
      .Add(
          Ellipsoid(kZero, {.96f * r, .84f * r, .9f * r}, color)
              .Add(Ellipsoid({.44f * r, .3f * r, .12f * r}, {.5f * r, .44f * r, .48f * r}, light), .18f * r)
              .Add(Ellipsoid({-.42f * r, -.34f * r, .08f * r}, {.52f * r, .42f * r, .5f * r}, dark), .18f * r)
              // Its root spreads up and down the side wall and into it, so that the rock is seen to grow out
              // of the glass's frame rather than hang in the water.
              .Add(Ellipsoid({s * .78f * r, -.2f * r, .05f * r}, {.5f * r, 1.35f * r, .95f * r}, dark),
                   .3f * r)
              .Add(Ellipsoid({s * .9f * r, -1.05f * r, .1f * r}, {.34f * r, .5f * r, .7f * r}, color),
                   .2f * r)
              .Paint(Ellipsoid({.05f * r, .8f * r, -.2f * r}, {.75f * r, .3f * r, .7f * r}, moss))
              .Paint(Ellipsoid({s * .85f * r, .55f * r, -.3f * r}, {.35f * r, .5f * r, .6f * r}, moss))
              .Paint(Sphere({-.32f * r, .12f * r, -.86f * r}, .11f * r, barnacle))
              .Paint(Sphere({.3f * r, -.28f * r, -.84f * r}, .09f * r, barnacle))
              .Paint(Sphere({-.05f * r, -.5f * r, -.78f * r}, .07f * r, barnacle)))
      .Add(Pipe({{0, 0, .5f * r}, {0, 0, kTank.z / 2}}, .07f, dark))
      .Sticker(
          Artwork(100, 100).Svg("<path d='M50 6l12 28 30 3-23 20 7 30-26-16-26 16 7-30-23-20 30-3Z' "
                                "fill='#FF8A5B' stroke='#fff' stroke-width='5' stroke-linejoin='round'/>"),
          {.42f * r, .02f * r, -.82f * r}, .5f * r, {0, 20, 18})
      .WithDetail(.6f);
}

// The hole's radius is 0.35 - 0.08 = 0.27, ample for HookPeg's ball of 0.075. The whole ring is
// 0.86 across, which fits the tank's depth of 1.
Model Ring() { return Model(Torus(kZero, kRingRadius, kRingTube, kWhite), Finishes::kChina); }

Artwork RingIcon(Color color, bool ticked) {
  Artwork icon(128, 128);
  // Both circles share one radius, so the wider white stroke shows as a rim of 6 pixels on either
  // side of the colour. It reaches 62 from the centre, within the picture's 64.
  icon.Svg(
      fmt::format("<g fill='none'><circle cx='64' cy='64' r='44' stroke='#fff' stroke-width='36'/>"
                  "<circle cx='64' cy='64' r='44' stroke='{}' stroke-width='24'/></g>",
                  SvgColor(color)));
  // The white disc covers the inner rim, which starts at 26, but stops at 30, short of the colour
  // at 32.
  if (ticked) icon.Circle({64, 64}, 30, kWhite).Line({{49, 65}, {60, 76}, {79, 53}}, 10, color);
  return icon;
}

}  // namespace Hometide::WaterRing
