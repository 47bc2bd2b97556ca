#include "minigames/household/cooking/props.h"

#include "art/art.h"
#include "art/props/props.h"

namespace Hometide::Cooking {

using namespace Art;

Model Stand(Color color, const std::string& emoji) {
  return Model(Box(kUp * (kStationSize.y / 2 - .02f), kStationSize - .04f, color, .04f))
      .Add(Box(kUp * (kStationSize.y - .03f), WithY(kStationSize, .06f), kCream, .025f))
      .Card(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji(emoji, {64, 64}, 86),
            {0, .19f, -kStationSize.z / 2 + .015f}, .3f);
}

Model Crate() {
  Model crate(Box({0, .17f, 0}, {.56f, .34f, .5f}, Darker(kOak), .03f), Finishes::kWood);
  for (const float y : {.09f, .23f, .37f}) {
    crate.Add(Pipe(
        {{0, y, -.27f}, {.3f, y, -.27f}, {.3f, y, .27f}, {-.3f, y, .27f}, {-.3f, y, -.27f}, {0, y, -.27f}},
        .045f, kPine, .05f));
  }
  return crate.WithDetail(0.4f);
}

Model Bin() {
  return Model(Vessel({{.17f, 0}, {.22f, .44f}}, .03f, kGreen, Darker(kGreen, .5f)))
      .Add(Torus({0, .44f, 0}, .21f, .03f, kWhite))
      .Sticker(EmojiArt("🗑️"), {0, .24f, -.2f}, .2f)
      .WithDetail(0.5f);
}

Model CafeTable(Color cloth) {
  return Model(Lathe({{.24f, 0}, {.05f, .06f}, {.05f, kTableHeight - .06f}}, kWhite))
      .Add(Cylinder(kUp * (kTableHeight - .05f), .42f, .1f, kWhite, .035f),
           Tiled(Gingham(cloth), .22f, Mapping::Top), Finishes::kCloth)
      .Add(Props::Plate(cloth), kUp * kTableHeight, kZero, 1.8f)
      .WithDetail(0.5f);
}

Model WallDecor(Color accent) {
  Model decor;
  decor.Add(Props::Clock(accent), kUp * 1.65f, kZero, 1.4f).Add(Props::Bunting(4.4f, .22f), kUp * 2.25f);
  for (const float x : {-1.2f, 1.2f}) {
    decor.Add(Props::Window({.95f, 1}, accent), {x, 1.2f, 0})
        .Add(Props::Shelf(1.1f), {x, 2.45f, 0})
        .Add(Props::Teapot(accent), {x * .8f, 2.45f, -.12f}, kZero, 1.5f)
        .Add(Props::Cactus(), {x * 1.25f, 2.45f, -.12f}, kZero, 1.6f);
  }
  return decor.Add(Props::PictureFrame("🌻", .55f), kUp * 2.65f).WithDetail(0.4f);
}

Model Bubble() {
  Model bubble(Finishes::kUnlit);
  for (const auto& [center, radius] : {std::pair{Vec3(0, 0, .28f), .32f}, {Vec3(-.3f, -.3f, .28f), .05f}}) {
    const float rim = radius + .022f;
    bubble.Add(Ellipsoid(center, {radius, radius, .03f}, kWhite))
        .Add(Ellipsoid(center + kForward * .04f, {rim, rim, .03f}, kViolet));
  }
  return bubble;
}

Model Tray() { return Cylinder(kDown * .012f, .2f, .025f, kSteel); }

Model ChefHat() {
  Shape hat = Cylinder({0, 1.1f, -.1f}, .6f, .55f, kWhite);
  for (const float turn : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
    hat.Add(Sphere(Vec3(0, 1.55f, -.1f) + Euler(0, turn, 0) * kForward * .4f, .42f, kWhite), .1f);
  return Model(hat, Finishes::kCloth).WithDetail(0.5f);
}

Appliance ApplianceOf(RecipeType type) {
  Model model(Finishes::kChina);
  switch (type) {
    case RecipeType::Furnace:
      model.Add(Box({0, .025f, 0}, {.56f, .05f, .46f}, kWhite))
          .Add(Torus({0, .055f, 0}, .19f, .025f, kOrange), Finishes::kEmissive)
          .Add(Vessel({{.17f, .07f}, {.22f, .15f}}, .02f, kNavy, kSlate))
          .Add(Capsule({.19f, .14f, -.08f}, {.33f, .16f, -.2f}, .028f, kRed));
      return {model, kUp * .09f};
    case RecipeType::Blender:
      model.Add(Lathe({{.19f, 0}, {.15f, .15f}}, kPink))
          .Add(Sphere({0, .08f, -.17f}, .035f, kYellow))
          .Add(Lathe({{.12f, .15f}, {.16f, .43f}}, kWhite), Finishes::kGlass)
          .Add(Torus({0, .43f, 0}, .155f, .02f, kPink))
          .Add(Torus({.18f, .3f, 0}, .075f, .022f, kPink).Turned({90, 0, 0}));
      return {model, kUp * .16f};
    case RecipeType::CoffeeMachine:
      model.Add(Box({0, .2f, .13f}, {.44f, .4f, .2f}, kRed, .05f))
          .Add(Box({0, .36f, .06f}, {.44f, .11f, .28f}, kRed, .045f))
          .Add(Box({0, .02f, -.02f}, {.44f, .04f, .42f}, kSteel))
          .AddPair(Sphere({.12f, .41f, .03f}, .035f, kYellow))
          .Add(Vessel({{.1f, .04f}, {.125f, .13f}}, .015f, kWhite, kCream).Moved({0, 0, -.12f}));
      return {model, {0, .09f, -.12f}};
    default:
      model.Add(Box({0, .09f, 0}, {.52f, .18f, .42f}, kBlue, .045f))
          .Add(Box({0, .18f, 0}, {.42f, .015f, .32f}, kGold))
          .Add(Pipe({{0, .2f, -.16f},
                     {.2f, .2f, -.16f},
                     {.2f, .2f, .16f},
                     {-.2f, .2f, .16f},
                     {-.2f, .2f, -.16f},
                     {0, .2f, -.16f}},
                    .018f, kSteel))
          .Add(Capsule({0, .21f, -.16f}, {0, .25f, -.32f}, .028f, kInk));
      return {model, kUp * .14f};
  }
}

}  // namespace Hometide::Cooking
