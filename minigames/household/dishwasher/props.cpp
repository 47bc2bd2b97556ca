/*
 * Models the dishes, their stains and the parts of the machine from turned profiles, tubes, boxes
 * and picture cards. DishShape picks the form of a dish and DishModel sets its level of detail;
 * the layout on the mat and the heights in the basket are measured from that result. HeldDish and
 * Stains lower their models by the same MiddleHeight, so that the food stays on its dish. The
 * basket and the tray share their places with the slots in the machine, and the front of things
 * faces -z.
 */
#include "minigames/household/dishwasher/props.h"

#include "art/art.h"
#include "art/props/props.h"

namespace Hometide::Dishwasher {

using namespace Art;

namespace {

constexpr Color kEnamel = Hex(0xF4F8FF);
constexpr Color kTub = Hex(0xC9E2F5);

/// Its rim is coloured, and a small picture in its well tells it from the others.
Model Plate(Color rim, const char* emoji) {
  // The profile runs out from under the foot, round the edge at radius .126, and back into the
  // well at height .016. The picture lies at .0175, just clear of the well, and off centre, on the
  // side away from the leftovers.
  const Shape plate = Lathe({{0, .004f},
                             {.07f, .004f},
                             {.077f, 0},
                             {.09f, .008f},
                             {.113f, .02f, rim},
                             {.126f, .027f},
                             {.122f, .033f},
                             {.094f, .028f, kWhite},
                             {.083f, .016f},
                             {0, .016f}},
                            kWhite, .004f);
  return Model(plate, Finishes::kChina).Card(EmojiArt(emoji), {.034f, .0175f, .034f}, .054f, kFaceUp);
}

/// A cup from the foot up to the rim, white inside, with a handle on its right when it has one.
Model Cup(Color color, const std::vector<ProfilePoint>& outside, float handle) {
  Model cup(Vessel(outside, .009f, color, Lighter(color, .85f)), Finishes::kChina);
  // The last point of the profile is taken as the rim, so the profile must go upwards and must not
  // be empty.
  const float radius = outside.back().radius;
  const float height = outside.back().y;
  cup.Add(Torus({0, height - .003f, 0}, radius - .004f, .0065f, Lighter(color, .85f)));
  if (handle > 0) {
    // The handle's height follows the cup's, and its ends start .006 inside the outer surface, so
    // that no gap shows. Glass01, .12 tall with a rim of .061, gets a handle from .036 up to .094
    // that reaches from .055 out to .093.
    const float top = height * .78f;
    const float bottom = height * .3f;
    const float in = radius - .006f;
    const float out = in + handle;
    cup.Add(Tube({{in, top, 0},
                  {out - .008f, top + .002f, 0},
                  {out, (top + bottom) / 2, 0},
                  {out - .008f, bottom, 0},
                  {in - .004f, bottom - .004f, 0}},
                 .0095f, color));
  }
  return cup;
}

Model PotLid() {
  // The knob starts at .044, a little below the lid's top at .046, so that the two join. At radius
  // .112 the lid reaches over the pot's .102.
  return Model(Finishes::kChina)
      .Add(Lathe({{.112f, 0, kSteel}, {.112f, .012f}, {.102f, .016f, kRed}, {.064f, .04f}, {0, .046f}},
                 kSteel))
      .Add(Lathe({{0, .044f}, {.016f, .05f}, {.012f, .064f}, {.028f, .07f}, {.026f, .082f}, {0, .084f}},
                 kYellow));
}

Model Pot() {
  // The ends of the handles lie at .096, inside the wall's outer radius of .102, and so look fixed
  // to it.
  return Model(Finishes::kChina)
      .Add(Vessel({{.084f, 0}, {.1f, .016f}, {.102f, .056f, kWhite}, {.102f, .072f, kRed}, {.102f, .128f}},
                  .01f, kRed, kCream))
      .Add(Torus({0, .126f, 0}, .099f, .009f, kSteel))
      .AddPair(Tube({{.096f, .1f, -.03f}, {.12f, .104f, -.02f}, {.12f, .104f, .02f}, {.096f, .1f, .03f}},
                    .01f, kYellow));
}

/// Bits of food, as spheres {x, z, radius} that lie on a surface at y 0.
Shape Bits(const std::vector<Vec3>& bits, Color color, float squash = .75f) {
  // The first bit begins the shape, so the list must not be empty. In each vector y holds the z
  // position and z the radius; squash flattens the height alone, so a radius of .008 at .75 is
  // .006 high.
  Shape shape = Ellipsoid({bits[0].x, 0, bits[0].y}, Vec3(1, squash, 1) * bits[0].z, color);
  for (size_t i = 1; i < bits.size(); ++i)
    shape.Add(Ellipsoid({bits[i].x, 0, bits[i].y}, Vec3(1, squash, 1) * bits[i].z, color));
  return shape;
}

/// A flat smear of sauce through the points {x, z, radius}, melted together.
Shape Smear(const std::vector<Vec3>& blobs, Color color) {
  // Needs at least one blob as well. Each is .006 high whatever its radius, so that the smear
  // stays flat, and the last argument of Add blends the blobs into one another.
  Shape smear = Ellipsoid({blobs[0].x, 0, blobs[0].y}, {blobs[0].z, .006f, blobs[0].z}, color);
  for (size_t i = 1; i < blobs.size(); ++i)
    smear.Add(Ellipsoid({blobs[i].x, 0, blobs[i].y}, {blobs[i].z, .006f, blobs[i].z}, color), .012f);
  return smear;
}

/// What a meal leaves on a plate: about `size` across, lying on y 0.
Model Leftovers(Meal meal, float size) {
  // The shapes below are drawn for a size of .1 and scaled from there: at .04, s is .4 and a blob
  // of .022 becomes .0088. The thickness of a smear is not scaled.
  const float s = size / .1f;
  // Scales place and radius together, in the order that Smear and Bits unpack.
  const auto at = [s](float x, float z, float r) { return Vec3(x, z, r) * s; };
  Model food(Finishes::kFood);
  switch (meal) {
    case Meal::Breakfast:  // Egg yolk, the crust of a slice of toast, and crumbs.
      food.Add(Smear({at(.004f, .004f, .022f), at(.02f, -.01f, .014f), at(-.012f, .016f, .012f)},
                     Hex(0xFFB42E)))
          .Add(Tube({at(-.046f, .016f, 0), at(-.04f, -.026f, 0), at(-.006f, -.042f, 0), at(.03f, -.036f, 0)},
                    .0075f * s, Hex(0xC77B36))
                   .Moved({0, .007f * s, 0}))
          .Add(Bits({at(.01f, .036f, .005f), at(-.024f, .024f, .004f), at(.036f, -.004f, .0045f),
                     at(.028f, .03f, .004f)},
                    Hex(0xE8B070)));
      break;
    case Meal::Cake:  // Chocolate icing, crumbs and half a strawberry.
      food.Add(Smear({at(0, 0, .022f), at(.022f, .01f, .014f), at(-.02f, -.012f, .015f)}, Hex(0x6E3A22)))
          .Add(Bits({at(-.03f, .02f, .008f), at(.004f, -.03f, .007f), at(.036f, -.014f, .006f),
                     at(-.012f, .03f, .005f)},
                    Hex(0x9A5A34), .9f))
          .Add(Ellipsoid(at(.022f, .026f, 0) + Vec3(0, .008f, 0) * s, Vec3(.014f, .011f, .012f) * s,
                         Hex(0xF0353C)))
          .Add(Ellipsoid(at(.032f, .034f, 0) + Vec3(0, .014f, 0) * s, Vec3(.007f, .003f, .006f) * s, kGreen));
      break;
    case Meal::Soup:  // Pea soup with peas and carrot dice.
      food.Add(Smear({at(0, 0, .026f), at(.02f, -.016f, .016f), at(-.022f, .012f, .015f)}, Hex(0x9CC23E)))
          .Add(Bits({at(-.012f, -.006f, .0065f), at(.014f, .01f, .0065f), at(.026f, -.022f, .006f),
                     at(-.03f, .018f, .006f), at(.002f, .026f, .0062f)},
                    Hex(0x4FAE2C), 1))
          .Add(Box(at(.008f, -.024f, 0) + Vec3(0, .005f, 0) * s, Vec3(.011f) * s, kOrange, .003f * s)
                   .Turned({0, 25, 0}))
          .Add(Box(at(-.026f, -.014f, 0) + Vec3(0, .005f, 0) * s, Vec3(.01f) * s, kOrange, .003f * s)
                   .Turned({0, -15, 0}));
      break;
    case Meal::Berries:  // Berry juice, blueberries and a dollop of cream.
      food.Add(Smear({at(0, 0, .022f), at(-.02f, .014f, .016f), at(.02f, -.01f, .012f)}, Hex(0x9B3FA8)))
          .Add(Bits({at(.018f, .018f, .008f), at(-.028f, -.01f, .0075f), at(.006f, -.026f, .008f)},
                    Hex(0x3E3F8F), .95f))
          .Add(Lathe({{0, 0}, {.016f * s, .002f * s}, {.01f * s, .012f * s}, {0, .02f * s}}, kCream)
                   .Moved(at(-.018f, .02f, 0)));
      break;
    case Meal::Spaghetti:  // Tomato sauce, a few noodles and a basil leaf.
      food.Add(Smear({at(0, 0, .024f), at(.02f, .012f, .015f), at(-.018f, -.014f, .016f)}, Hex(0xE04A24)));
      for (int i = 0; i < 3; ++i) {
        // Three noodles side by side, at z -.014, 0 and .014 before scaling. Each swings to either
        // side of its own line.
        const float z = (static_cast<float>(i) - 1) * .014f * s;
        food.Add(Tube({{-.04f * s, .006f * s, z - .006f * s},
                       {-.015f * s, .008f * s, z + .008f * s},
                       {.01f * s, .008f * s, z - .006f * s},
                       {.036f * s, .006f * s, z + .01f * s}},
                      .0032f * s, Hex(0xF6CF62)));
      }
      food.Add(Ellipsoid(at(.026f, -.024f, 0) + Vec3(0, .007f, 0) * s, Vec3(.012f, .003f, .007f) * s, kGreen)
                   .Turned({0, 35, 0}));
      break;
  }
  return food;
}

/// What is left in a cup: the colour of the drink that goes with the meal.
Color Drink(Meal meal) {
  // Indexed by Meal, so the colours must keep the order of that enum, and a new meal needs a new
  // entry here. Soup is 2 and gives the green of its own smear.
  constexpr Color kDrinks[] = {Hex(0x9A5A34), Hex(0x6E3A22), Hex(0x9CC23E), Hex(0x9B3FA8), Hex(0xE04A24)};
  return kDrinks[static_cast<int>(meal)];
}

}  // namespace

DishKind KindOf(DishType type) {
  // Has to come before the test for the letter P, or the pot would count as a plate.
  if (type == DishType::Pot) return DishKind::Pot;
  if (IsGlass(type)) return DishKind::Glass;
  // Goes by the first letter of the name. PotCap becomes a plate this way and takes a place in the
  // plate rack; any new type that starts with P would do the same, and one that does not is
  // cutlery unless IsGlass knows it.
  return NameOf(type).starts_with('P') ? DishKind::Plate : DishKind::Cutlery;
}

namespace {

Model DishShape(DishType type) {
  using enum DishType;
  // Plump, so that they are easy to see and to take.
  constexpr Vec3 kCutlery{1.75f, 1.5f, 1.4f};
  // The last argument of Cup is how far the handle stands out; 0 leaves it off.
  switch (type) {
    case Fork01: return Props::Fork(kPink).Scaled(kCutlery);
    case Fork02: return Props::Fork(kTeal).Scaled(kCutlery);
    case Spoon01: return Props::Spoon(kViolet).Scaled(kCutlery);
    case Spoon02: return Props::Spoon(kOrange).Scaled(kCutlery);
    // Mugs, a teacup, a beaker and a bowl: all go upside down in the middle of the basket.
    case Glass01:
      return Cup(kViolet,
                 {{.046f, 0}, {.058f, .012f}, {.06f, .06f, kWhite}, {.06f, .076f, kViolet}, {.061f, .12f}},
                 .038f);
    case Glass02: return Cup(kPink, {{.036f, 0}, {.058f, .026f}, {.072f, .085f}}, .032f);
    case Glass03:
      return Cup(kYellow,
                 {{.042f, 0}, {.046f, .012f}, {.05f, .05f, kWhite}, {.052f, .066f, kYellow}, {.058f, .148f}},
                 0);
    case Glass04: return Cup(kBlue, {{.04f, 0}, {.064f, .024f}, {.08f, .07f}}, 0);
    case Glass05:
      return Cup(kGreen,
                 {{.05f, 0}, {.058f, .012f}, {.058f, .1f, kWhite}, {.058f, .112f, kGreen}, {.057f, .124f}},
                 .04f);
    case Plate01: return Plate(kBlue, "🌼");
    case Plate02: return Plate(kTeal, "💗");
    case Plate03: return Plate(kOrange, "🐟");
    case Plate04: return Plate(kPink, "⭐");
    case Plate05: return Plate(kViolet, "🍀");
    case PotCap: return PotLid();
    // Qualified, because the using enum above makes a bare Pot mean the enumerator. A type without
    // a case of its own ends up here as well.
    default: return Dishwasher::Pot();
  }
}

}  // namespace

// Footprint and MiddleHeight read the bounds of this model, so a new shape or detail also moves
// the dish's place on the mat and its slot.
Model DishModel(DishType type) { return DishShape(type).WithDetail(.7f); }

namespace {

/// Where the stains lie on a dish that stands on the table.
Model Food(DishType type, Meal meal) {
  // Taken from the model, so that the stains on cutlery and cups follow a change of shape.
  const Vec3 size = DishModel(type).Bounds().Size();
  const Color drink = Drink(meal);
  switch (KindOf(type)) {
    case DishKind::Plate:
      // The lid is domed, so its leftovers are smaller and tipped by 22 degrees to follow the
      // slope down to the front.
      if (type == DishType::PotCap)
        return Model().Add(Leftovers(meal, .06f), {-.02f, .034f, -.05f}, {-22, 0, 0}).WithDetail(.4f);
      // The height of .017 lies just above the plate's well at .016.
      return Model().Add(Leftovers(meal, .1f), {-.014f, .017f, -.014f}).WithDetail(.5f);
    case DishKind::Cutlery:
      return Model().Add(Leftovers(meal, .04f), {0, size.y * .8f, .09f}).WithDetail(.4f);
    case DishKind::Pot:
      // The ring is a tube of .006 at radius .093, about where the inside of the wall is, so part
      // of it shows as a line round the pot.
      return Model()
          .Add(Leftovers(meal, .12f), {0, .012f, 0})
          .Add(Torus({0, .1f, 0}, .093f, .006f, drink), Finishes::kFood)
          .WithDetail(.4f);
    default: break;
  }
  // Dregs at the bottom, a ring where the drink stood, and a drip down the front.
  const float bottom = size.z / 2 - .026f;
  const float radius = size.z / 2 - .007f;
  Model dregs(Finishes::kFood);
  dregs.Add(Cylinder({0, .012f, 0}, bottom - .014f, .006f, drink, .003f))
      .Add(Ellipsoid({0, size.y - .003f, -radius - .002f}, {.024f, .008f, .01f}, drink));
  // Each pair is a place across the front and the share of the cup's height that the drip runs
  // down. On a cup .12 tall the first ends at .06 and the second at about .082. The cones widen
  // downwards, like a drop.
  for (const auto& [x, length] : {std::pair(.01f, .5f), {-.016f, .32f}}) {
    dregs.Add(Cone({x, size.y - .008f, -radius - .003f}, {x, size.y * (1 - length), -radius * .96f - .003f},
                   .0065f, .0095f, drink));
  }
  return dregs.WithDetail(.4f);
}

}  // namespace

// How far the middle of the dish lies above the point that it stands on, before it is turned for
// the basket.
float MiddleHeight(DishType type) { return DishModel(type).Bounds().Center().y; }

// With the origin in its middle, a dish can be turned upside down for the basket without leaving
// its place.
Model HeldDish(DishType type) { return DishModel(type).Moved({0, -MiddleHeight(type), 0}); }

// Uses the height of the dish's model and not that of the food, so both shift by the same amount
// and turn as one.
Model Stains(DishType type, Meal meal) { return Food(type, meal).Moved({0, -MiddleHeight(type), 0}); }

Model Cabinet(Color color) {
  // The tub's lining overlaps the inner faces of the side walls, at x .4, so no gap shows between
  // them. The dark panel is the ground for the timer. The counter's centre is half its thickness
  // below kCounterTop, which puts its upper face exactly at that height.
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
  // Puts the origin at the bottom edge of the inner face, so that turning the door swings it about
  // its hinge.
  const Vec3 middle{0, kDoorSize.y / 2, -kDoorSize.z / 2};
  // The pale inner panel is centred on z 0, so half of its .016 stands out towards the tub. The
  // bubbles' picture, at -.081, is just in front of the window, which bulges to -.078.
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
  // The origin is at the middle of the floor, and y 0 is where the wires lie.
  const Vec3 half = kBasketSize / 2.0f;
  Model basket(Finishes::kPlastic);
  // A thick rail round the top and a thinner one round the floor.
  for (const auto& [y, radius] : {std::pair(kBasketSize.y, .016f), {0.0f, .01f}}) {
    // The path starts and ends halfway along the front, so all four corners are bends that get
    // rounded, and the ends meet on a straight stretch.
    basket.Add(Pipe({{0, y, -half.z},
                     {half.x, y, -half.z},
                     {half.x, y, half.z},
                     {-half.x, y, half.z},
                     {-half.x, y, -half.z},
                     {0, y, -half.z}},
                    radius, color, .05f));
  }
  // Each wire is a U: down from the top rail, across the floor and up to the rail on the other
  // side.
  const auto addWire = [&](Vec3 from, Vec3 to) {
    basket.Add(Pipe({WithY(from, kBasketSize.y), from, to, WithY(to, kBasketSize.y)}, .0065f, color, .02f));
  };
  // Seven wires from front to back, the outer ones at .81 of the half width, and then five across,
  // the outer ones at .7 of the half depth.
  for (int i = -3; i <= 3; ++i) addWire({half.x * .27f * i, 0, -half.z}, {half.x * .27f * i, 0, half.z});
  for (int i = -2; i <= 2; ++i) addWire({-half.x, 0, half.z * .35f * i}, {half.x, 0, half.z * .35f * i});

  // Rows of tines between the plates, leaning as they do.
  const Vec3 lean = Euler(Vec3(kPlateLean, 0, 0)) * Vec3(0, 0, 1);
  // A plate's own z axis lies in its disc, so the seated plate's z axis gives the slant. It is
  // flipped when it points down, so the tines stand up whichever sign kPlateLean has.
  const Vec3 tine = (lean.y > 0 ? lean : -lean) * .1f;
  // One row more than there are places, so that each plate has tines on both sides. The rows lie
  // half a step behind each place, and the extra one half a step in front of the last.
  for (int row = 0; row <= kPlaces; ++row) {
    const float z = row < kPlaces ? kRowZ[row] + kRowStep / 2 : kRowZ[kPlaces - 1] - kRowStep / 2;
    for (const float x : {-.34f, -.25f, -.16f}) {
      basket.Add(Capsule({x, 0, z}, Vec3(x, 0, z) + tine * .75f, .0075f, Lighter(color, .25f)));
    }
  }
  // Two rods from front to back, .12 to either side of the plates' line and so just within a
  // plate's radius of .126.
  basket.Add(Rod({kPlateX - .12f, .01f, -half.z}, {kPlateX - .12f, .01f, half.z}, .008f, color))
      .Add(Rod({kPlateX + .12f, .01f, -half.z}, {kPlateX + .12f, .01f, half.z}, .008f, color));
  // A peg under each cup, and a ring round it; and a ring for the pot. Fine, so that they stay round.
  Model rings(Finishes::kPlastic);
  // The same kCupX and kRowZ place the slots for the cups, so pegs and cups move together.
  for (const float z : kRowZ) {
    rings.Add(Cone({kCupX, 0, z}, {kCupX, .05f, z}, .012f, .007f, Lighter(color, .25f)))
        .Add(Torus({kCupX, .006f, z}, .058f, .0055f, Lighter(color, .25f)));
  }
  // A radius of .1 lies right under the rim of the upturned pot, whose own is .102.
  rings.Add(Torus(kPotPlace + Vec3(0, .006f, 0), .1f, .006f, Lighter(color, .25f)));
  basket.Add(rings.WithDetail(1.6f));

  // A pale floor, against which the dishes and their ghosts stand out.
  basket.Add(
      Box({0, -.008f, 0}, {kBasketSize.x - .02f, .012f, kBasketSize.z - .02f}, Lighter(color, .72f), .005f),
      Finishes::kFloor);
  // The pull sits on the front rail.
  return basket.Add(Box({0, kBasketSize.y, -half.z - .008f}, {.24f, .045f, .05f}, kWhite, .02f))
      .WithDetail(0.5f);
}

Model CutleryTray(Color color) {
  const Color wall = Lighter(color, .25f);
  Model tray(Box({0, .02f, 0}, {.29f, .022f, .31f}, Lighter(color, .85f), .01f), Finishes::kFloor);
  for (const float x : {-.145f, .145f}) tray.Add(Box({x, .04f, 0}, {.016f, .05f, .31f}, wall, .007f));
  for (const float z : {-.155f, .155f}) tray.Add(Box({0, .04f, z}, {.29f, .05f, .016f}, wall, .007f));
  // Three dividers make four compartments .0725 wide. SlotPosition spaces the cutlery by the same
  // number, written out there too, so change both.
  for (const float x : {-.0725f, 0.0f, .0725f}) tray.Add(Box({x, .036f, 0}, {.008f, .03f, .3f}, wall, .004f));
  return tray.WithDetail(0.5f);
}

Model SprayArm() {
  // Built about its hub, because the spin turns the arm round its origin.
  Model arm(Ellipsoid(kZero, {.28f, .018f, .04f}, kBlue));
  for (const float x : {.1f, .19f}) arm.AddPair(Sphere({x, .014f, 0}, .011f, kWhite));
  return arm.Add(Sphere(kZero, .035f, kWhite)).WithDetail(0.5f);
}

Model PowerButton() {
  // Centred on the origin, so that the pulse of the wash animation grows evenly. The ring is
  // turned by 90 degrees to face the front.
  return Model(Ellipsoid(kZero, {.03f, .03f, .016f}, kGreen))
      .Add(Torus(kZero, .033f, .006f, kSteel).Turned({90, 0, 0}));
}

Model DetergentCup() { return Model(Vessel({{.085f, 0}, {.095f, .035f}}, .014f, kBlue, kSky)); }

Model DetergentCap() {
  // The disc has radius .1 and its centre at z -.1, so the origin is on its back edge and works as
  // the hinge. The door places it at z .1 in the cup, which brings the disc back over the cup's
  // middle.
  return Model(Cylinder({0, .01f, -.1f}, .1f, .02f, kYellow))
      .Card(EmojiArt("🫧"), {0, .022f, -.1f}, .12f, kFaceUp);
}

Model DetergentCarton() {
  const Artwork label = Artwork(200, 260)
                            .Circle({100, 105}, 82, kWhite)
                            .Emoji("🫧", {100, 105}, 120)
                            .Text("SOAP", {100, 222}, 58, kYellow, kNavy);
  // The cap is sunk a little into the top of the box, and the label lies .002 in front of the face
  // at z -.045.
  return Model(Box(kZero, {.2f, .27f, .09f}, kNavy, .02f))
      .Add(Cylinder({-.05f, .148f, 0}, .032f, .04f, kYellow))
      .Card(label, {0, 0, -.047f}, .19f);
}

Model Mat(Color color, Vec2 size) {
  // The outline is drawn upright and then turned to lie flat. The pattern repeats every .12, so
  // its checks keep their size on a smaller mat.
  return Model().Add(Extrude(kZero, RoundedRectOutline(size, .05f), .008f, kWhite).Turned(kFaceUp),
                     Tiled(Gingham(Darker(color, 0.08f), false), .12f), Finishes::kFloor);
}

}  // namespace Hometide::Dishwasher
