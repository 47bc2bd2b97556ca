/*
 * Builds the dishes and ingredients out of simple solids and lists them as recipes, with the
 * machine and the seconds that each ingredient takes. The small model functions are passed on as
 * pointers, and a template calls them when an object is made from it. Names are the keys that tie
 * it together: the levels name a dish, RecipeOf() finds its recipe, and EmojiOf() finds its
 * picture.
 */
#include "minigames/household/cooking/menu.h"

#include "art/art.h"
#include "art/props/props.h"

namespace Hometide::Cooking {

using namespace Art;

namespace {

constexpr Color kCrust = Hex(0xEDA955);
constexpr Color kMeat = Hex(0x9A5036);
constexpr float kIconDiagonal = 0.64f;

// Keeps the function rather than its model, so the shape is built each time the template is
// applied.
ObjectTemplate Showing(Model (*model)()) {
  return [model](Object& object) { SetModel(object, model().WithDetail(0.45f)); };
}

Food Dish(const std::string& name, Model (*model)()) {
  const auto icon = [model](Object& object) {
    const Model dish = model().WithDetail(0.45f);
    const Vec3 size = dish.Bounds().Size();
    // Fits the width and height by their diagonal, so that flat and tall dishes look equally big:
    // a dish .3 wide and .4 high has a diagonal of .5 and is scaled by 1.28.
    const float scale = kIconDiagonal / Length(Vec2(size.x, size.y));
    Object& tilted = object.AddChild("Tilt").SetLocalEuler({-22, 0, 0});  // to show what is in a cup
    // Dishes stand on their origins, so the centre is moved back to the pivot. The offset is
    // multiplied by the scale because the model is scaled before it is moved.
    Place(tilted, "Dish", dish, -dish.Bounds().Center() * scale, kZero, scale);
  };
  return {name, Showing(model), icon};
}

Model Leaves(float y, float radius = .08f) {
  return Extrude({0, y, 0}, StarOutline(radius), .025f, kGreen).Turned(kFaceUp);
}

Model Beans() {
  Model beans;
  // Each bean is made .06 off the axis, so a third of a turn between them spreads the three round
  // the middle.
  for (const float turn : {0.0f, 120.0f, 240.0f})
    beans.Add(Model(Ellipsoid({.06f, .035f, 0}, {.04f, .035f, .055f}, kBrown)), kZero, {0, turn, 0});
  return beans;
}

Model Potato() { return Ellipsoid({0, .07f, 0}, {.12f, .075f, .085f}, kButter); }

/// Pointed below, with seeds, and a small crown: not to be taken for a tomato.
Model Strawberry() {
  return Model()
      .Add(Lathe({{0, 0}, {.07f, .06f}, {.115f, .17f}, {.1f, .22f}, {0, .23f}}, kWhite, .05f),
           Tiled(Dots(Hex(0xE8254A), kButter, .09f), .07f, Mapping::Around))
      .Add(Leaves(.225f, .065f))
      .Add(Cylinder({0, .25f, 0}, .012f, .05f, kGreen));
}

Model Tomato() {
  return Model(Ellipsoid({0, .085f, 0}, {.125f, .085f, .125f}, Hex(0xF04A2A)), Finishes::kChina)
      .Add(Leaves(.168f, .06f));
}

/// Minced, so that it reads as meat from above.
Model Patty() {
  return Model().Add(Cylinder({0, .03f, 0}, .135f, .06f, kWhite, .025f),
                     Tiled(Dots(kMeat, Lighter(kMeat, .3f), .14f), .05f, Mapping::Top), Finishes::kFood);
}

Model Sausage() {
  return Tube({{-.15f, .045f, .02f}, {0, .045f, -.02f}, {.15f, .045f, .02f}}, .045f, Hex(0xD9593D));
}

Model Bun() {
  return Model().Add(Lathe({{.135f, 0}, {.14f, .06f}, {.08f, .115f}, {0, .12f}}, kWhite, .04f),
                     Tiled(Dots(kCrust, kCream, .06f), .09f, Mapping::Top), Finishes::kFood);
}

Model Coffee() { return Props::Mug(kViolet, kBrown).Scaled(2.1f); }

Model Smoothie() {
  // The white ball is centred at the rim, .26 high, and closes the open glass; the straw starts
  // inside it.
  return Model(Lathe({{.07f, 0}, {.1f, .26f}}, kPink), Finishes::kChina)
      .Add(Ellipsoid({0, .26f, 0}, {.095f, .06f, .095f}, kWhite))
      .Add(Pipe({{.02f, .26f, 0}, {.04f, .39f, 0}, {.11f, .42f, 0}}, .013f, kTeal));
}

Model Fries() {
  Model fries(Box({0, .08f, 0}, {.22f, .16f, .13f}, kRed));
  for (int i = 0; i < 8; ++i) {
    // Gives -1.5 to 1.5 across a row of four. The outer fries thus stand .075 from the middle and
    // lean outwards by 9 degrees, the inner ones by 3.
    const auto x = static_cast<float>(i % 4) - 1.5f;
    fries.Add(Box({x * .05f, .19f + .025f * static_cast<float>(i % 3), i < 4 ? -.025f : .025f},
                  {.036f, .17f, .036f}, kYellow)
                  .Turned({0, 0, -6 * x}));
  }
  return fries;
}

Model Soup() {
  // The surface reaches .11, where the leaves lie, and stays under the bowl's rim at .13.
  return Model(Cylinder({0, .1f, 0}, .135f, .02f, Hex(0xF0603C)))
      .Add(Vessel({{.07f, 0}, {.14f, .06f}, {.16f, .13f}}, .018f, kBlue, kWhite))
      .Add(Leaves(.11f).Scaled({.6f, 1, .6f}));
}

Model Burger() {
  // The layers overlap slightly, so that no gap shows: the base ends at .05 and the patty starts
  // at .045 and ends at .105. A thicker patty means raising what lies above it.
  return Model(Cylinder({0, .025f, 0}, .135f, .05f, kCrust, .022f), Finishes::kFood)
      .Add(Patty(), kUp * .045f)
      .Add(Extrude({0, .115f, 0}, FlowerOutline(.165f, 8), .022f, kGreen).Turned(kFaceUp))
      .Add(Bun(), kUp * .12f);
}

Model HotDog() {
  Model hotDog(Finishes::kFood);
  // The two halves touch along the middle, and the sausage lies in the groove between them. Its
  // top comes to .11 + .045 = .155, the height at which the yellow line runs.
  for (const float z : {-.05f, .05f}) hotDog.Add(Capsule({-.11f, .05f, z}, {.11f, .05f, z}, .055f, kCrust));
  return hotDog.Add(Sausage(), kUp * .065f)
      .Add(Tube(
          {{-.12f, .15f, 0}, {-.06f, .155f, -.03f}, {0, .155f, 0}, {.06f, .155f, -.03f}, {.12f, .15f, .01f}},
          .012f, kYellow));
}

}  // namespace

const std::vector<FoodRecipe>& Menu() {
  using enum RecipeType;
  // With no time and no machine it counts as ready from the start. Both recipes that need a bun
  // copy this one.
  static const Ingredient bun{"Bun", 0, None, Showing(Bun)};
  // The order matters where two recipes fit, since the searches run from the end.
  static const std::vector<FoodRecipe> menu{
      {Dish("Coffee", Coffee), {{"Beans", 2, CoffeeMachine, Showing(Beans)}}},
      {Dish("Fries", Fries), {{"Potato", 3, DeepFryer, Showing(Potato)}}},
      {Dish("Smoothie", Smoothie), {{"Strawberry", 2, Blender, Showing(Strawberry)}}},
      {Dish("Soup", Soup), {{"Tomato", 3, Furnace, Showing(Tomato)}}},
      {Dish("Burger", Burger), {{"Patty", 3, Furnace, Showing(Patty)}, bun}},
      {Dish("HotDog", HotDog), {{"Sausage", 2.5f, Furnace, Showing(Sausage)}, bun}},
  };
  return menu;
}

// The reference points into the static menu, so it stays valid after the call. An unknown name
// throws.
const FoodRecipe& RecipeOf(const std::string& dish) {
  const auto found =
      std::ranges::find_if(Menu(), [&dish](const FoodRecipe& recipe) { return recipe.food.Name == dish; });
  if (found == Menu().end()) throw std::invalid_argument("There is no recipe for " + dish + ".");
  return *found;
}

std::string EmojiOf(const std::string& name) {
  static const std::map<std::string, std::string> emoji{
      {"Beans", "☕"},   {"Potato", "🍟"}, {"Strawberry", "🍓"}, {"Tomato", "🍅"}, {"Patty", "🥩"},
      {"Sausage", "🥓"}, {"Bun", "🍞"},    {"Coffee", "☕"},     {"Fries", "🍟"},  {"Smoothie", "🥤"},
      {"Soup", "🍲"},    {"Burger", "🍔"}, {"HotDog", "🌭"}};
  // at() throws for a name that is not listed, so a new dish needs a row above as well.
  return emoji.at(name);
}

}  // namespace Hometide::Cooking
