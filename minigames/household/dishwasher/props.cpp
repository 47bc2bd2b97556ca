#include "minigames/household/dishwasher/props.h"

#include "art/art.h"
#include "art/props/props.h"

namespace Hometide::Dishwasher {

using namespace Art;

namespace {

constexpr Color kEnamel = Hex(0xF4F8FF);
constexpr Color kTub = Hex(0xC9E2F5);

Model Plate(Color rim, const char* emoji) {
  const Shape plate = Lathe({{0, 0},
                             {.06f, 0},
                             {.108f, .018f, rim},
                             {.11f, .028f},
                             {.084f, .024f, kWhite},
                             {.064f, .012f},
                             {0, .012f}},
                            kWhite, .004f);
  return Model(plate, Finishes::kChina).Card(EmojiArt(emoji), {0, .0135f, 0}, .075f, kFaceUp);
}

Model Cup(Color color, const std::vector<ProfilePoint>& outside, bool withHandle) {
  Model cup(Vessel(outside, .008f, color, Lighter(color, .8f)), Finishes::kChina);
  const float radius = outside.back().radius;
  const float height = outside.back().y;
  cup.Add(Torus({0, height - .003f, 0}, radius - .003f, .0062f, kWhite));
  if (withHandle) cup.Add(Torus({radius + .012f, height * .52f, 0}, .024f, .008f, color).Turned({90, 0, 0}));
  return cup;
}

Model PotLid() {
  return Model(Finishes::kChina)
      .Add(Lathe({{.108f, 0, kSteel}, {.108f, .012f}, {.098f, .014f, kRed}, {.06f, .036f}, {0, .042f}},
                 kSteel))
      .Add(Sphere({0, .056f, 0}, .022f, kYellow));
}

Model Pot() {
  return Model(Finishes::kChina)
      .Add(Vessel({{.07f, 0}, {.088f, .015f}, {.09f, .11f}}, .009f, kRed, kCream))
      .Add(Torus({0, .108f, 0}, .087f, .008f, kSteel))
      .AddPair(Torus({.096f, .085f, 0}, .021f, .008f, kYellow));
}

/// A puddle of sauce with a few bits in it.
Model Puddle(const Mess& mess, float radius) {
  Shape sauce = Ellipsoid(kZero, Vec3(.6f, .1f, .5f) * radius, mess.sauce);
  for (const Vec3 drop : {Vec3(.6f, 0, .35f), Vec3(-.55f, 0, -.4f), Vec3(.25f, 0, -.65f)}) {
    sauce.Add(Ellipsoid(drop * radius, Vec3(.3f, .09f, .27f) * radius, mess.sauce), .25f * radius);
  }
  Model puddle(sauce);
  for (const Vec3 bit : {Vec3(-.55f, .08f, .5f), Vec3(.15f, .14f, .05f), Vec3(.85f, .06f, -.3f)}) {
    puddle.Add(Sphere(bit * radius, .17f * radius, mess.bits));
  }
  return puddle.WithDetail(0.35f);
}

}  // namespace

DishKind KindOf(DishType type) {
  if (type == DishType::Pot) return DishKind::Pot;
  if (IsGlass(type)) return DishKind::Glass;
  return NameOf(type).starts_with('P') ? DishKind::Plate : DishKind::Cutlery;
}

Model DishModel(DishType type) {
  using enum DishType;
  const Model model = [type] {
    switch (type) {
      case Fork01: return Props::Fork(kPink);
      case Fork02: return Props::Fork(kTeal);
      case Spoon01: return Props::Spoon(kViolet);
      case Spoon02: return Props::Spoon(kOrange);
      case Glass01: return Cup(kViolet, {{.042f, 0}, {.054f, .012f}, {.055f, .11f}}, true);
      case Glass02: return Cup(kPink, {{.026f, 0}, {.052f, .025f}, {.062f, .085f}}, true);
      case Glass03: return Cup(kYellow, {{.038f, 0}, {.042f, .01f}, {.056f, .135f}}, false);
      case Glass04: return Cup(kBlue, {{.04f, 0}, {.06f, .04f}, {.05f, .115f}}, false);
      case Glass05: return Cup(kGreen, {{.05f, 0}, {.056f, .012f}, {.048f, .12f}}, true);
      case Plate01: return Plate(kBlue, "🌼");
      case Plate02: return Plate(kTeal, "💗");
      case Plate03: return Plate(kOrange, "🐟");
      case Plate04: return Plate(kPink, "⭐");
      case Plate05: return Plate(kViolet, "🍀");
      case PotCap: return PotLid();
      default: return Dishwasher::Pot();
    }
  }();
  return (KindOf(type) == DishKind::Cutlery ? model.Scaled({1.5f, 1.3f, 1.08f}) : model).WithDetail(0.6f);
}

Model Stains(DishType type, const Mess& mess) {
  const Vec3 size = DishModel(type).Bounds().Size();
  switch (KindOf(type)) {
    case DishKind::Plate:
      if (type == DishType::PotCap) return Puddle(mess, .035f).Turned({-25, 0, 0}).Moved({0, .033f, -.062f});
      return Puddle(mess, .06f).Moved({.012f, .015f, -.012f});
    case DishKind::Cutlery: return Puddle(mess, .024f).Moved({0, size.y * .7f, .065f});
    default: break;
  }
  // Dregs at the bottom, and a drip down the front.
  const float radius = size.z / 2 - .004f;
  return Model()
      .Add(Puddle(mess, radius * .75f), {0, .018f, 0})
      .Add(Ellipsoid({0, size.y - .004f, -radius}, {.024f, .009f, .011f}, mess.sauce))
      .Add(Cone({.008f, size.y - .01f, -radius}, {.008f, size.y * .5f, -radius + .002f}, .007f, .011f,
                mess.sauce))
      .Add(Cone({-.013f, size.y - .01f, -radius}, {-.013f, size.y * .72f, -radius + .002f}, .006f, .008f,
                mess.sauce))
      .WithDetail(0.35f);
}

Model Cabinet(Color color) {
  return Model(Finishes::kPlastic)
      .AddPair(Box({.43f, .46f, .37f}, {.06f, .92f, .74f}, color, .02f))
      .AddPair(Box({.395f, .47f, .39f}, {.02f, .74f, .7f}, kTub, .005f), Finishes::kWall)
      .Add(Box({0, .47f, .72f}, {.82f, .74f, .03f}, kWhite, .005f),
           Tiled(Dots(kTub, kWhite), .12f, Mapping::Front), Finishes::kWall)
      .Add(Box({0, .055f, .37f}, {.88f, .11f, .74f}, Darker(color), .02f))
      .Add(Box({0, .115f, .39f}, {.8f, .02f, .68f}, kTub, .005f), Finishes::kWall)
      .Add(Box({0, .87f, .33f}, {.9f, .1f, .8f}, kEnamel, .025f))
      .Add(Box({0, .87f, -.068f}, {.22f, .072f, .012f}, kInk, .005f))
      .Add(Sphere({-.33f, .87f, -.068f}, .02f, kYellow))
      .Add(Sphere({-.26f, .87f, -.068f}, .02f, kBlue))
      .Add(Box({0, kCounterTop - .025f, .36f}, {.98f, .05f, .82f}, kCream, .02f), Finishes::kFloor);
}

Model Door(Color color) {
  const Vec3 middle{0, kDoorSize.y / 2, -kDoorSize.z / 2};
  return Model(Finishes::kPlastic)
      .Add(Box(middle, kDoorSize, color, .028f))
      .Add(Box(WithZ(middle, 0), {.76f, .62f, .016f}, kEnamel, .007f), Finishes::kFloor)
      .Add(Pipe({{-.24f, .62f, -.05f}, {-.24f, .62f, -.105f}, {.24f, .62f, -.105f}, {.24f, .62f, -.05f}},
                .017f, kEnamel))
      .Add(Torus({0, .32f, -.06f}, .17f, .022f, kEnamel).Turned({90, 0, 0}))
      .Add(Ellipsoid({0, .32f, -.058f}, {.165f, .165f, .02f}, kSky), Finishes::kChina)
      .Card(EmojiArt("🫧"), {0, .32f, -.081f}, .22f);
}

Model Basket(Color color) {
  const Vec3 half = kBasketSize / 2.0f;
  Model basket(Finishes::kPlastic);
  for (const auto& [y, radius] : {std::pair(kBasketSize.y, .016f), {0.0f, .01f}}) {
    basket.Add(Pipe({{0, y, -half.z},
                     {half.x, y, -half.z},
                     {half.x, y, half.z},
                     {-half.x, y, half.z},
                     {-half.x, y, -half.z},
                     {0, y, -half.z}},
                    radius, color, .05f));
  }
  const auto addWire = [&](Vec3 from, Vec3 to) {
    basket.Add(Pipe({WithY(from, kBasketSize.y), from, to, WithY(to, kBasketSize.y)}, .0065f, color, .02f));
  };
  for (int i = -3; i <= 3; ++i) addWire({half.x * .27f * i, 0, -half.z}, {half.x * .27f * i, 0, half.z});
  for (int i = -2; i <= 2; ++i) addWire({-half.x, 0, half.z * .35f * i}, {half.x, 0, half.z * .35f * i});
  // A pale floor, against which the dishes and their ghosts stand out.
  basket.Add(
      Box({0, -.008f, 0}, {kBasketSize.x - .02f, .012f, kBasketSize.z - .02f}, Lighter(color, .72f), .005f),
      Finishes::kFloor);
  return basket.Add(Box({0, kBasketSize.y, -half.z - .008f}, {.24f, .045f, .05f}, kWhite, .02f))
      .WithDetail(0.45f);
}

Model CutleryTray(Color color) {
  Model tray(Box({0, .02f, 0}, {.27f, .025f, .27f}, Lighter(color, .7f), .012f));
  for (const float x : {-.13f, -.065f, 0.0f, .065f, .13f})
    tray.Add(Capsule({x, .035f, -.125f}, {x, .035f, .125f}, .007f, color));
  return tray.WithDetail(0.5f);
}

Model SprayArm() {
  Model arm(Ellipsoid(kZero, {.28f, .018f, .04f}, kBlue));
  for (const float x : {.1f, .19f}) arm.AddPair(Sphere({x, .014f, 0}, .011f, kWhite));
  return arm.Add(Sphere(kZero, .035f, kWhite)).WithDetail(0.5f);
}

Model PowerButton() {
  return Model(Ellipsoid(kZero, {.03f, .03f, .016f}, kGreen))
      .Add(Torus(kZero, .033f, .006f, kSteel).Turned({90, 0, 0}));
}

Model DetergentCup() { return Model(Vessel({{.085f, 0}, {.095f, .035f}}, .014f, kBlue, kSky)); }

Model DetergentCap() {
  return Model(Cylinder({0, .01f, -.1f}, .1f, .02f, kYellow))
      .Card(EmojiArt("🫧"), {0, .022f, -.1f}, .12f, kFaceUp);
}

Model DetergentCarton() {
  const Artwork label = Artwork(200, 260)
                            .Circle({100, 105}, 82, kWhite)
                            .Emoji("🫧", {100, 105}, 120)
                            .Text("SOAP", {100, 222}, 58, kYellow, kNavy);
  return Model(Box(kZero, {.2f, .27f, .09f}, kNavy, .02f))
      .Add(Cylinder({-.05f, .148f, 0}, .032f, .04f, kYellow))
      .Card(label, {0, 0, -.047f}, .19f);
}

Model Mat(Color color, Vec2 size) {
  return Model().Add(Extrude(kZero, RoundedRectOutline(size, .05f), .008f, kWhite).Turned(kFaceUp),
                     Tiled(Gingham(Darker(color, 0.08f), false), .12f), Finishes::kFloor);
}

}  // namespace Hometide::Dishwasher
