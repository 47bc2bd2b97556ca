/*
 * Models the café's furniture, machines and wall, and draws the pictures on their labels. Each
 * builder puts simple solids together and returns a fresh model, with its front towards -z and,
 * for what stands on the floor, its foot at y 0. The sizes in the header are shared with the code
 * that places things, so that a dish meets the table top and a machine its stand. Nothing is kept
 * between calls but constant tables of pictures.
 */
#include "minigames/household/cooking/props.h"

#include <fmt/core.h>

#include <map>

#include "art/art.h"
#include "art/props/props.h"
#include "minigames/household/cooking/menu.h"

namespace Hometide::Cooking {

using namespace Art;

namespace {

constexpr Color kBeans = Hex(0x7A4328);

Artwork Sign(const std::string& emoji, Color rim) {
  // The white disc is 8 pixels smaller in radius than the one beneath it, which leaves a ring of
  // the rim colour.
  return Artwork(128, 128).Circle({64, 64}, 62, rim).Circle({64, 64}, 54, kWhite).Emoji(emoji, {64, 64}, 80);
}

/// A knob on a front that faces -z.
Shape Knob(Vec3 center, Color color) {
  // The cylinder is made upright; a quarter turn about x lays its axis along z, so that its flat
  // end faces the front.
  return Cylinder(center, .034f, .03f, color, .012f).Turned({90, 0, 0});
}

Model Flames(float y, float radius) {
  // The finish glows by itself. The yellow flower is smaller and .012 higher, so the orange one
  // shows round it as an edge: .144 against .2 under the pan.
  return Model(Finishes::kEmissive)
      .Add(Extrude({0, y, 0}, FlowerOutline(radius, 9), .015f, kOrange).Turned(kFaceUp))
      .Add(Extrude({0, y + .012f, 0}, FlowerOutline(radius * .72f, 9), .015f, kYellow).Turned(kFaceUp));
}

}  // namespace

Model Stand(Color color, const std::string& emoji) {
  // The body ends at .38 and the cream top runs from .36 to .42, which is exactly the station's
  // height, where the machine is set down. The sign sits .005 in front of the body; flush with it,
  // the two surfaces would flicker.
  return Model(Box(kUp * (kStationSize.y / 2 - .02f), kStationSize - .04f, color, .04f))
      .Add(Box(kUp * (kStationSize.y - .03f), WithY(kStationSize, .06f), kCream, .025f))
      .Add(Box({0, .02f, 0}, {kStationSize.x - .1f, .04f, kStationSize.z - .1f}, Darker(color, .25f), .015f))
      .Card(Sign(emoji, Darker(color, .15f)), {0, .2f, -kStationSize.z / 2 + .015f}, .34f);
}

std::string IngredientSvg(const std::string& name) {
  // Minced, with a darker side; round and soft on top; curved, with a shine; roasted beans with their crease;
  // a lumpy potato with its eyes.
  static const std::map<std::string, std::string> pictures{
      {"Beans",
       "<g transform='rotate(-25 34 56)'><ellipse cx='34' cy='56' rx='20' ry='27' fill='#5A2E1C'/>"
       "<path d='M34 32 Q24 56 34 80' fill='none' stroke='#2E140B' stroke-width='5' stroke-linecap='round'/>"
       "</g><g transform='rotate(20 66 46)'><ellipse cx='66' cy='46' rx='20' ry='27' fill='#7A4128'/>"
       "<path d='M66 22 Q56 46 66 70' fill='none' stroke='#3E1D10' stroke-width='5' stroke-linecap='round'/>"
       "</g>"},
      {"Potato",
       "<path d='M14 56 Q12 26 46 24 Q84 20 88 48 Q92 76 56 80 Q18 84 14 56 Z' fill='#C98E4E'/>"
       "<path d='M22 54 Q22 32 48 30 Q78 28 80 46' fill='none' stroke='#E2B27A' stroke-width='6' "
       "stroke-linecap='round'/>"
       "<g fill='#8E5B2C'><circle cx='36' cy='58' r='3.5'/><circle cx='60' cy='64' r='3'/>"
       "<circle cx='68' cy='44' r='3'/></g>"},
      {"Patty",
       "<ellipse cx='50' cy='58' rx='44' ry='24' fill='#7A3B26'/>"
       "<ellipse cx='50' cy='50' rx='44' ry='24' fill='#A65A3C'/>"
       "<g fill='#C77A58'><circle cx='32' cy='46' r='5'/><circle cx='52' cy='40' r='4'/>"
       "<circle cx='66' cy='52' r='5'/><circle cx='44' cy='58' r='4'/><circle cx='72' cy='42' r='3'/></g>"},
      {"Bun",
       "<rect x='8' y='58' width='84' height='18' rx='9' fill='#F6D29A'/>"
       "<path d='M8 62 Q8 22 50 22 Q92 22 92 62 Z' fill='#EDA955'/>"
       "<g fill='#FFF6E2'><ellipse cx='34' cy='40' rx='4' ry='2.5'/><ellipse cx='52' cy='33' rx='4' "
       "ry='2.5'/>"
       "<ellipse cx='66' cy='44' rx='4' ry='2.5'/><ellipse cx='46' cy='50' rx='4' ry='2.5'/></g>"},
      {"Sausage",
       "<path d='M16 62 Q50 30 84 62' fill='none' stroke='#B8432B' stroke-width='30' stroke-linecap='round'/>"
       "<path d='M16 58 Q50 26 84 58' fill='none' stroke='#D9593D' stroke-width='24' stroke-linecap='round'/>"
       "<path d='M32 44 Q50 34 66 42' fill='none' stroke='#F39A80' stroke-width='6' "
       "stroke-linecap='round'/>"},
  };
  // A missing name is a normal answer: Tomato and Strawberry have no drawing here, and callers
  // fall back on the emoji.
  const auto found = pictures.find(name);
  return found == pictures.end() ? "" : found->second;
}

Model Crate(const std::string& ingredient, Color label) {
  const Vec3 size = kCrateSize;
  Model crate(Box({0, size.y / 2, 0}, size - Vec3(.06f, .02f, .06f), Darker(kOak, .1f), .03f),
              Finishes::kWood);
  const float x = size.x / 2;
  const float z = size.z / 2;
  // The top rail is measured from the crate's height, the lower two from the floor.
  for (const float y : {.06f, .16f, size.y - .03f}) {
    // The path starts and ends in the middle of the front, so that all four corners are bends
    // inside it and none is a loose join.
    crate.Add(
        Pipe({{0, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}, {-x, y, -z}, {0, y, -z}}, .035f, kPine, .04f));
  }
  Artwork card =
      Artwork(192, 104).Rectangle({96, 52}, {188, 100}, label, 26).Rectangle({96, 52}, {172, 84}, kWhite, 20);
  if (const std::string svg = IngredientSvg(ingredient); !svg.empty()) {
    // Brings the 100-wide drawing to 80 and centres it on the 192 by 104 card: 56 + 40 = 96
    // across, 12 + 40 = 52 down.
    card.Svg(fmt::format("<g transform='translate(56 12) scale(0.8)'>{}</g>", svg));
  } else {
    card.Emoji(EmojiOf(ingredient), {96, 52}, 76);
  }
  // The card lies .005 in front of the plate, whose face is at -z - .03.
  return crate.Add(Box({0, .15f, -z - .02f}, {.3f, .17f, .02f}, kWhite, .02f))
      .Card(card, {0, .15f, -z - .035f}, .29f)
      .WithDetail(0.5f);
}

Model Bin() {
  // A green pedal bin, its lid thrown back on a hinge and marked with the bin's own sign, with rubbish
  // spilling over the rim: a peel hangs out at the front and a crumpled paper sits on top. Seen from above,
  // a grey one with a loose lid read as a steamer.
  constexpr Color kBody = Hex(0x5DB872);
  Model bin(Vessel({{.16f, 0}, {.2f, .46f}}, .03f, kBody, Darker(kBody, .55f)));
  // The lid is built flat round its own origin, so the handle and the sign are placed simply and
  // then tip over with it when it is added to the bin.
  Model lid(Cylinder(kZero, .21f, .04f, Lighter(kBody, .2f), .018f));
  lid.Add(Capsule({-.05f, .03f, .15f}, {.05f, .03f, .15f}, .018f, kWhite))
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji("🗑️", {64, 64}, 92), {0, .02f, -.01f},
               .27f, kFaceUp);
  // Three lumps stick out of the core, to break its smooth outline.
  Model paper(Ellipsoid({0, 0, 0}, {.075f, .06f, .07f}, kWhite));
  for (const Vec3 lump : {Vec3(.05f, .03f, .02f), Vec3(-.04f, .035f, -.03f), Vec3(.01f, .045f, -.05f)})
    paper.Add(Ellipsoid(lump, {.035f, .025f, .03f}, kCream));
  // A dark disc at .4 closes the bin just below its rim at .46, so a few pieces on top look like a
  // full bin.
  return bin.Add(Torus({0, .46f, 0}, .195f, .03f, Lighter(kBody, .35f)))
      .Add(lid, {0, .66f, .25f}, {-78, 0, 0})
      // The hinge joins the lid's edge to the back of the rim.
      .Add(Capsule({-.07f, .47f, .215f}, {.07f, .47f, .215f}, .025f, Darker(kBody, .3f)))
      .Add(Cylinder({0, .4f, 0}, .18f, .04f, Darker(kBody, .45f), .02f))
      .Add(paper, {.06f, .47f, .04f})
      .Add(Sphere({-.07f, .47f, .07f}, .045f, Hex(0xF5E6C8)))
      .Add(Props::Banana(), {-.04f, .44f, -.2f}, {0, 10, 70}, 2.2f)
      .Add(Box({0, .03f, -.2f}, {.16f, .04f, .08f}, kSteel, .015f))
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji("🗑️", {64, 64}, 88), {0, .28f, -.2f}, .2f)
      .WithDetail(0.5f);
}

Model CafeTable(Color cloth) {
  // The top is .1 thick and ends at exactly kTableHeight, where the plate stands and from where
  // the scene measures the dish. The leg stops .06 lower, hidden inside it.
  return Model(Lathe({{.24f, 0}, {.05f, .06f}, {.05f, kTableHeight - .06f}}, kWhite))
      .Add(Cylinder(kUp * (kTableHeight - .05f), .42f, .1f, kWhite, .035f),
           Tiled(Gingham(cloth), .22f, Mapping::Top), Finishes::kCloth)
      .Add(Props::Plate(cloth), kUp * kTableHeight, kZero, 1.8f)
      .Add(Props::Fork(cloth), {-.3f, kTableHeight + .005f, -.05f}, kZero, 1.2f)
      .Add(Props::Spoon(cloth), {.3f, kTableHeight + .005f, -.05f}, kZero, 1.2f)
      .WithDetail(0.5f);
}

Model WallDecor(int level, Color accent) {
  static const char* const kFrames[] = {"🌻", "🍰", "🌈", "🍩", "🌷"};
  static const char* const kSpecials[] = {"🥞", "🍦", "🥐", "🧁", "🍪"};
  // Picks from both lists, so the 5 must match their lengths. Level 5 shows the same pictures as
  // level 0, and a negative level would read outside them.
  const int variant = level % 5;
  Model decor;
  decor.Add(Props::Clock(accent), kUp * 2.5f).Add(Props::Bunting(4.6f, .2f), kUp * 3.05f);
  // A chalk board with the day's treat, between the windows.
  const Artwork board = Artwork(256, 200)
                            .Rectangle({128, 100}, {252, 196}, kOak, 28)
                            .Rectangle({128, 100}, {224, 168}, Hex(0x4E6B5C), 16)
                            .Text("MENU", {128, 48}, 44, kWhite)
                            .Emoji(kSpecials[variant], {128, 124}, 96);
  // High and small enough to stay clear of the wish over the middle table.
  decor.Add(Model(Box({0, 0, -.02f}, {.62f, .48f, .04f}, kWhite, .02f)).Card(board, {0, 0, -.045f}, .62f),
            kUp * 2.0f);
  // Offsets are multiples of x, which mirrors the two sides: .82 and 1.22 put the teapot at 1.03
  // and the cactus at 1.53, either side of the shelf's middle at 1.25, with the teapot always
  // nearer the clock.
  for (const float x : {-1.25f, 1.25f}) {
    decor.Add(Props::Window({.85f, .9f}, accent), {x, 1.65f, 0}).Add(Props::Shelf(1.0f), {x, 2.45f, 0});
    // Variants 0, 2 and 4 get the teapot and cactus, 1 and 3 the jar and vase.
    if (variant % 2 == 0) {
      decor.Add(Props::Teapot(accent), {x * .82f, 2.45f, -.12f}, kZero, 1.4f)
          .Add(Props::Cactus(), {x * 1.22f, 2.45f, -.12f}, kZero, 1.5f);
    } else {
      decor.Add(Props::Jar(kYellow, accent), {x * .8f, 2.45f, -.1f}, kZero, 1.6f)
          .Add(Props::FlowerVase(accent, kYellow), {x * 1.2f, 2.45f, -.12f}, kZero, 1.3f);
    }
  }
  return decor.Add(Props::PictureFrame(kFrames[variant], .45f), kUp * 3.45f).WithDetail(0.4f);
}

Model Bubble(Color rim) {
  constexpr float kRadius = .4f;
  Model bubble(Finishes::kUnlit);
  // One large disc, and two that shrink as they trail down to the left, as thoughts are drawn. All
  // lie .15 behind the origin, which leaves room for the dish in front.
  for (const auto& [center, radius] : {std::pair{Vec3(0, 0, .15f), kRadius},
                                       {Vec3(-.16f, -.5f, .15f), .06f},
                                       {Vec3(-.22f, -.6f, .15f), .035f}}) {
    // The rim is a larger disc set .04 farther back, so just its outer .03 shows round the white.
    const float edge = radius + .03f;
    bubble.Add(Ellipsoid(center, {radius, radius, .03f}, kWhite))
        .Add(Ellipsoid(center + kForward * .04f, {edge, edge, .03f}, rim));
  }
  return bubble;
}

// Sunk by half its thickness, so that its upper face is at the origin and food that stands on its
// own origin rests on it.
Model Tray() { return Cylinder(kDown * .012f, .2f, .025f, kSteel); }

Model ChefHat() {
  Shape hat = Cylinder({0, 1.1f, -.1f}, .6f, .55f, kWhite);
  // Five balls, a fifth of a turn apart and .4 from the axis. With a radius of .42 they overlap
  // well and read as one puffed crown.
  for (const float turn : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
    hat.Add(Sphere(Vec3(0, 1.55f, -.1f) + Euler(0, turn, 0) * kForward * .4f, .42f, kWhite), .1f);
  return Model(hat, Finishes::kCloth).WithDetail(0.5f);
}

// The contents point is in the model's own coordinates and belongs to the vessel drawn in the same
// case; whoever moves the vessel must move the point with it.
Appliance ApplianceOf(RecipeType type) {
  Model model(Finishes::kChina);
  switch (type) {
    case RecipeType::Furnace:
      // A hob with a flame under a frying pan, and its knobs in front.
      model.Add(Box({0, .04f, 0}, {.6f, .08f, .48f}, kWhite, .03f))
          .Add(Box({0, .082f, .02f}, {.5f, .01f, .36f}, Hex(0x5B5470), .004f))
          .Add(Flames(.09f, .2f))
          .Add(Vessel({{.17f, .11f}, {.22f, .19f}}, .022f, kRed, kSlate))
          .Add(Capsule({.2f, .17f, -.02f}, {.36f, .2f, -.2f}, .032f, kInk))
          .Add(Knob({-.16f, .04f, -.24f}, kYellow))
          .Add(Knob({.16f, .04f, -.24f}, kYellow));
      // Between the pan's floor at .11 and its rim at .19, so the food lies in it and is still
      // seen.
      return {model, kUp * .13f};
    case RecipeType::Blender:
      model.Add(Lathe({{.17f, 0}, {.15f, .16f}, {.13f, .17f}}, kPink))
          .Add(Knob({0, .08f, -.155f}, kYellow))
          .Add(Lathe({{.1f, .16f}, {.16f, .46f}}, kWhite), Finishes::kGlass)
          .Add(Cylinder({0, .48f, 0}, .165f, .05f, kPink, .02f))
          .Add(Sphere({0, .52f, 0}, .04f, kPink))
          .Add(Tube({{.15f, .42f, 0}, {.25f, .4f, 0}, {.25f, .24f, 0}, {.14f, .22f, 0}}, .025f, kPink));
      // The jug starts at .16, so this is just above its floor.
      return {model, kUp * .17f};
    case RecipeType::CoffeeMachine: {
      // A body with a bean hopper on top, a spout and its handle, a drip tray and the cup under it.
      model.Add(Box({0, .22f, .12f}, {.46f, .44f, .2f}, kRed, .05f))
          .Add(Box({0, .4f, .02f}, {.46f, .12f, .36f}, kRed, .045f))
          .Add(Box({0, .02f, -.02f}, {.46f, .04f, .42f}, kSteel, .015f))
          .Add(Cylinder({0, .32f, -.09f}, .06f, .06f, kSteel, .015f))
          .Add(Capsule({0, .31f, -.1f}, {0, .3f, -.27f}, .024f, kInk))
          .Add(Knob({.15f, .4f, -.165f}, kYellow))
          .Add(Lathe({{.07f, .46f}, {.12f, .62f}}, kWhite), Finishes::kGlass)
          .Add(Torus({0, .62f, 0}, .12f, .018f, kRed))
          .Add(Vessel({{.07f, .04f}, {.09f, .15f}}, .014f, kWhite, kCream).Moved({0, 0, -.1f}))
          .Add(Torus({.095f, .1f, -.1f}, .035f, .012f, kWhite).Turned({90, 0, 0}));
      // The beans lie between .5 and .56, inside the hopper, which runs from .46 to .62, and keep
      // clear of its sloping glass.
      for (const Vec3 bean : {Vec3(-.04f, .5f, 0), Vec3(.04f, .5f, .02f), Vec3(0, .53f, -.03f),
                              Vec3(-.05f, .55f, .03f), Vec3(.05f, .56f, -.02f)})
        model.Add(Ellipsoid(bean, {.026f, .018f, .036f}, kBeans), Finishes::kFood);
      // Inside the cup, which was moved forward by the same .1 and is open from .04 to .15.
      return {model, {0, .09f, -.1f}};
    }
    // Serves the deep fryer, and would serve None too, which has no case of its own.
    default:
      // A steel fryer of golden oil with its basket, and a heap of potatoes beside it.
      model.Add(Box({-.06f, .11f, 0}, {.46f, .22f, .42f}, kSteel, .04f), Finishes::kMetal)
          .Add(Box({-.06f, .205f, 0}, {.38f, .02f, .34f}, kGold))
          .Add(Box({-.06f, .06f, -.21f}, {.38f, .06f, .01f}, kBlue, .005f))
          .Add(Pipe({{-.06f, .25f, -.14f},
                     {.1f, .25f, -.14f},
                     {.1f, .25f, .14f},
                     {-.22f, .25f, .14f},
                     {-.22f, .25f, -.14f},
                     {-.06f, .25f, -.14f}},
                    .016f, kInk))
          .Add(Capsule({-.06f, .25f, -.14f}, {-.06f, .3f, -.32f}, .03f, kBlue));
      // Two potatoes rest on the stand, as their centres are as high as their half height of .045;
      // the third lies on top, midway between them.
      for (const Vec3 potato : {Vec3(.21f, .045f, -.1f), Vec3(.22f, .045f, .08f), Vec3(.21f, .12f, -.01f)})
        model.Add(Ellipsoid(potato, {.07f, .045f, .055f}, Hex(0xE5B96B)), Finishes::kFood);
      // Just over the oil, whose surface is at .215, and shifted left with the fryer, which makes
      // way for the potatoes.
      return {model, {-.06f, .22f, 0}};
  }
}

}  // namespace Hometide::Cooking
