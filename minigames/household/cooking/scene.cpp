#include "minigames/household/cooking/scene.h"

#include "art/art.h"
#include "art/effects.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/sprites.h"
#include "art/ui/ui.h"
#include "engine/core/screen.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/tween/transform_tweens.h"
#include "minigames/household/cooking/character_move_controller.h"
#include "minigames/household/cooking/customers.h"
#include "minigames/household/cooking/level_manager.h"
#include "minigames/household/cooking/levels.h"
#include "minigames/household/cooking/menu.h"
#include "minigames/household/cooking/player_controller.h"
#include "minigames/household/cooking/props.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Cooking {

using namespace Art;

namespace {

constexpr View kView{.lookAt = {0, 0.6f, 1.0f}, .width = 3.2f, .pitch = 47};
constexpr float kMachineRow = -1.0f;  // The z of each row.
constexpr float kTableRow = 1.35f;
constexpr float kTableGap = 1.0f;
constexpr float kMachineGap = 0.68f;
constexpr float kWall = 2.75f;
constexpr float kApplianceScale = 1.1f;
constexpr Vec3 kWishPlace{0, 1.65f, 0.82f};  // From the table: above the customer's head.
constexpr Vec3 kCratePlaces[] = {
    {-1.22f, 0, 0.02f}, {1.22f, 0, 0.02f}, {-1.22f, 0, 0.56f}, {1.22f, 0, 0.56f}};
constexpr float kDoorX = 1.85f;
constexpr float kSeatHeight = 0.36f;
constexpr float kChairSeat = 0.38f;  // The top of a chair's cushion, at full size.

/// Lays out the stations, and remembers what the walkers must go round.
class Cafe {
public:
  std::vector<Bounds> obstacles;

  /// A tap above it counts up to `reach`: crates, whose neighbours lie close behind, have little.
  Object& AddStation(const std::string& name, const Model& model, Vec3 position, Vec3 cookStandsAt,
                     float reach = 0.4f) {
    Object& station = Place(name, model.Grounded(), position);
    const Vec3 size = model.Bounds().Size();
    obstacles.push_back(Bounds::Around(position, WithY(size, 1)));
    station.Add<BoxCollider>(size + Vec3(0.08f, reach, 0.08f), kUp * ((size.y + reach) / 2));
    station.Add<TakeController>().DetectPosition = position + cookStandsAt;
    return station;
  }

  void AddCrate(const Ingredient& ingredient) {
    static constexpr Color kCrateLabels[] = {kRed, kOrange, kGreen, kBlue};
    const Vec3 position = kCratePlaces[_crates];
    Object& crate = AddStation(ingredient.Name, Crate(ingredient.Name, kCrateLabels[_crates % 4]), position,
                               kRight * -Sign(position.x) * 0.5f, 0.12f);
    crate.Add<IngredientContainer>().ingredient = ingredient;
    const float top = kCrateSize.y - 0.04f;
    for (const Vec3 place : {Vec3(-0.12f, top, -0.1f), Vec3(0.12f, top, -0.09f), Vec3(-0.1f, top, 0.1f),
                             Vec3(0.11f, top, 0.1f), Vec3(0.01f, top + 0.06f, 0)}) {
      Instantiate(ingredient.Model, &crate)
          .SetLocalPosition(place)
          .SetLocalEuler({25, place.x * 300 + place.z * 200, 0})  // leaning back, to show their sides
          .SetLocalScale(1.05f);
    }
    ++_crates;
  }

  void AddMachine(const Ingredient& ingredient, float x, Color color) {
    const RecipeType type = ingredient.recipeType;
    const std::string sign = type == RecipeType::Furnace   ? "🔥"
                             : type == RecipeType::Blender ? "🥤"
                                                           : EmojiOf(ingredient.Name);
    Object& stand = AddStation("Machine", Stand(color, sign), {x, 0, kMachineRow}, kForward * 0.56f);
    if (HoldsItsOwn(type)) stand.Add<IngredientContainer>().ingredient = ingredient;

    const Appliance appliance = ApplianceOf(type);
    auto& machine = stand.Add<CraftMachine>();
    machine.crafterType = type;
    Object& body = Place(stand, "Appliance", appliance.model.WithDetail(0.6f), kUp * kStationSize.y, kZero,
                         kApplianceScale);
    machine.contents = body.AddChild("Contents", appliance.contents);
    Object& clock =
        Ui::AddWorldCanvas(stand, "Clock", {0.22f, 0.66f, -kStationSize.z / 2 - 0.02f}, 0.24f, {100, 100})
            .SetLocalRotation(kView.Rotation());
    Ui::AddPicture(clock, "Face", Ui::Disc());
    machine.clock = Ui::AddPicture(clock, "Time", Ui::Disc(), {.size = {80, 80}}, kGreen);
    machine.clock->fill = Picture::Fill::Clockwise;
    machine.shaker = type == RecipeType::DeepFryer ? clock : body;
    clock.SetActive(false);
  }

  /// The coffee machine and the fryer need no crate.
  static bool HoldsItsOwn(RecipeType type) {
    return type == RecipeType::CoffeeMachine || type == RecipeType::DeepFryer;
  }

  Service& AddTable(int number, Color cloth) {
    const Vec3 position{static_cast<float>(number - 1) * kTableGap, 0, kTableRow};
    // At the end tables the cook stands a little inwards, clear of the crates.
    const Vec3 cookStandsAt{static_cast<float>(1 - number) * 0.28f, 0, -0.62f};
    Object& object = AddStation(fmt::format("Table{}", number), CafeTable(cloth), position, cookStandsAt);
    auto& table = object.Add<Service>();
    table.ServicePosition = position + kForward * 0.64f;  // on a chair, knees under the cloth
    // In a doorway, and far enough back that the way to the middle table passes behind the chair beside it.
    table.SpawnPoint = {number == 0 ? -kDoorX : kDoorX, 0, kWall - 0.2f};
    table.foodPositionContainer = object.AddChild("Dish", kUp * (kTableHeight + 0.03f));
    table.WishFoodContainer =
        Place(object, "Wish", Bubble(cloth), kWishPlace, {kView.pitch - 8, 0, 0}).SetActive(false);
    table.PutFoodEvent +=
        [](Service& served) { PlayEffect(Effect::Hearts, served.foodPositionContainer->Position(), 0.7f); };
    return table;
  }

private:
  size_t _crates = 0;
};

/// The steps of a dish that takes several, and the dish.
struct RecipeCard {
  std::vector<Sprite> steps;  ///< What goes in, and the fire where it is cooked.
  std::string dish;           ///< An emoji.
};

/// The same picture as on the ingredient's crate.
Sprite PictureOf(const std::string& ingredient) {
  const std::string svg = IngredientSvg(ingredient);
  if (svg.empty()) return Ui::Emoji(EmojiOf(ingredient));
  return Ui::SvgSprite(
      fmt::format(
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='128' height='128'>{}</svg>",
          svg),
      {128, 128});
}

/// A pill for each dish that is made from something, in rows along the bottom, below the result screen's
/// buttons.
void AddRecipeCards(const std::vector<RecipeCard>& recipes) {
  constexpr float kRowWidth = 1040;  // Canvas units, as every size here.
  constexpr float kGap = 18;
  constexpr float kEquals = 0.4f;  // Of a picture's pitch.
  constexpr float kPadding = 22;
  // The steps, a narrow '=' and the dish, at full size.
  const auto fullWidthOf = [&](const RecipeCard& recipe) {
    return (static_cast<float>(recipe.steps.size()) + 1 + kEquals) * 74 * 0.88f + 2 * kPadding;
  };
  // On a 9:16 screen they shrink a little rather than wrap onto a second row, which would cover the counter;
  // a taller screen has room below the machines for two rows at full size.
  float all = -kGap;
  for (const RecipeCard& recipe : recipes) all += fullWidthOf(recipe) + kGap;
  const bool tall = static_cast<float>(Screen::Height()) > 2.0f * static_cast<float>(Screen::Width());
  const float scale = tall ? 1.0f : std::clamp(kRowWidth / all, 0.68f, 1.0f);
  const float gap = kGap * scale;
  const float emoji = 74 * scale;
  const float pitch = emoji * 0.88f;
  const auto widthOf = [&](const RecipeCard& recipe) { return fullWidthOf(recipe) * scale; };
  std::vector<std::vector<const RecipeCard*>> rows(1);
  float used = 0;
  for (const RecipeCard& recipe : recipes) {
    const float width = widthOf(recipe);
    if (used > 0 && used + gap + width > kRowWidth) {
      rows.emplace_back();
      used = 0;
    }
    used += (used > 0 ? gap : 0) + width;
    rows.back().push_back(&recipe);
  }
  Object& canvas = Ui::AddCanvas("Menu");
  float y = 118;
  for (const auto& row : rows) {
    float whole = -gap;
    for (const RecipeCard* recipe : row) whole += widthOf(*recipe) + gap;
    float x = -whole / 2;
    for (const RecipeCard* recipe : row) {
      const float width = widthOf(*recipe);
      Object& card =
          Ui::AddCard(canvas, "Recipe", {{x + width / 2, y}, {width, emoji + 40 * scale}, Anchor::kBottom});
      float at = -width / 2 + kPadding * scale + pitch / 2;
      for (const Sprite& step : recipe->steps) {
        Ui::AddPicture(card, "Step", step, {{at, 0}, Vec2(emoji)});
        at += pitch;
      }
      const float equals = pitch * kEquals;
      Ui::AddText(card, "Equals", "=", {{at - pitch / 2 + equals / 2, 0}, {equals, emoji}}, emoji * 0.7f);
      Ui::AddPicture(card, "Dish", Ui::Emoji(recipe->dish), {{at + equals, 0}, Vec2(emoji)});
      x += width + gap;
    }
    y += emoji + 40 * scale + gap;
  }
}

/// Gives the kitchen what the orders need, and the player a card of each dish that is made from something.
void Equip(Cafe& cafe, const Level& level, Color color) {
  std::set<std::string> dishes;
  std::map<std::string, Ingredient> crates;
  std::map<RecipeType, Ingredient> machines;
  for (const Level::Order& order : level.orders) dishes.insert(order.dish);
  std::vector<RecipeCard> recipes;
  for (const std::string& dish : dishes) {
    RecipeCard card{.dish = EmojiOf(dish)};
    for (const Ingredient& ingredient : RecipeOf(dish).Ingredients) {
      if (ingredient.recipeType != RecipeType::None) machines[ingredient.recipeType] = ingredient;
      card.steps.push_back(PictureOf(ingredient.Name));
      // What the machine holds needs no crate, but its card still shows what goes in.
      if (Cafe::HoldsItsOwn(ingredient.recipeType)) continue;
      crates[ingredient.Name] = ingredient;
      if (ingredient.recipeType == RecipeType::Furnace) card.steps.push_back(Ui::Emoji("🔥"));
    }
    if (!card.steps.empty()) recipes.push_back(std::move(card));
  }
  for (const auto& [name, ingredient] : crates) cafe.AddCrate(ingredient);
  float x = -kMachineGap / 2 * static_cast<float>(machines.size() - 1);
  for (const auto& [type, ingredient] : machines)
    cafe.AddMachine(ingredient, std::exchange(x, x + kMachineGap), color);
  AddRecipeCards(recipes);
}

Person& AddWalker(NavMesh& mesh, const Look& look, float speed) {
  Person& person = AddPerson(look, kZero, kFacingCamera);
  person.object().Add<NavMeshAgent>(mesh, speed);
  person.object().Add<CharacterMoveController>();
  return person;
}

Person& AddCook(NavMesh& mesh, int outfit) {
  Person& girl = AddWalker(mesh, {.outfit = outfit}, 2.2f);
  girl.object().SetPosition({0.55f, 0, 0.1f});
  Place(girl.GetHead().object(), "Hat", ChefHat());
  auto& cook = girl.object().Add<PlayerController>();
  cook.servicePlane = Place(girl.object(), "Tray", Tray(), {0, 0.62f, 0.36f}).SetActive(false);
  cook.onCarrying += [&girl, &left = girl.object().AddChild("Grip", {-0.13f, 0.59f, 0.26f}),
                      &right = girl.object().AddChild("Grip", {0.13f, 0.59f, 0.26f})](bool carrying) {
    girl.Reach(Side::Left, left, carrying ? 1 : 0).Reach(Side::Right, right, carrying ? 1 : 0);
  };
  MiniGame::AddInputReceiver().OnPointerDownEvent.Add(&cook, &PlayerController::OnPointerDown);
  return girl;
}

}  // namespace

void BuildScene(int levelIndex) {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const Level& level = Levels().at(levelIndex);
  const Theme& theme = RoomTheme(levelIndex);
  // A tall screen looks farther in, so that no bare band of floor opens between the machines and the recipe
  // cards along the bottom; it still sees the whole wall above the menu board.
  Camera& camera = AddStage(kView);
  const View view = ForThisScreen(kView, kForward * 0.5f);
  camera.object().SetPose(view.Position(), view.Rotation());
  const Color pale = Lighter(theme.wall, 0.45f);
  const Model dado =
      Model()
          .Add(Box({0, 0.5f, kWallZ - 0.01f}, {16, 1, 0.02f}, kWhite, 0),
               Tiled(Stripes(kCream, Lighter(theme.wall, 0.6f), 0.82f), 0.16f), Finishes::kWall)
          .Add(Model(Box({0, 1, kWallZ - 0.03f}, {16, 0.06f, 0.06f}, kWhite, 0.02f), Finishes::kWall));
  Place(
      "Room",
      // Each day the café has its own paper and floor, as well as its own colours.
      RoomShell(levelIndex == 0 ? Tiled(Stripes(pale, Lighter(pale, 0.3f), 0.5f), 0.6f)
                                : KitchenWall(pale, levelIndex + 1),
                levelIndex == 0 ? Tiled(Tiles(Lighter(theme.floor, 0.55f), Lighter(theme.floor, 0.2f)), 0.8f)
                                : KitchenFloor(theme, levelIndex + 2))
          .Add(dado),
      kForward * (kWall - kWallZ));
  Place("Decor", WallDecor(levelIndex, theme.accent), kForward * kWall);
  for (const float x : {-kDoorX, kDoorX})
    Place("Door", Props::Door(Lighter(theme.furniture, 0.3f)), {x, 0, kWall - 0.02f});
  // Off the customers' ways, either side of the menu board. Some forty pixels tall at the back of the room,
  // where the mesh that a prop gets by default spends more than a triangle on every pixel they cover.
  for (const float x : {-0.62f, 0.62f})
    Place("Plant", Props::Plant(ToyColor(levelIndex + 3)).Grounded().WithDetail(0.3f), {x, 0, kWall - 0.22f},
          kZero, 0.9f);

  Cafe cafe;
  Equip(cafe, level, theme.furniture);
  cafe.AddStation("Bin", Bin(), {0, 0, 0.02f}, kLeft * 0.42f).Add<Garbage>();
  auto& customers = NewObject("AIManager").Add<AIManager>();
  std::vector<Handle<Service>> tables;
  for (int number = 0; number < 3; ++number)
    customers.Watch(*tables.emplace_back(cafe.AddTable(number, ToyColor(levelIndex + 2 * number))));
  // A chair behind each table, its back showing round the customer who sits on it.
  for (const auto& table : tables) {
    Place("Chair", Props::Chair(ToyColor(levelIndex + 1), kCream).WithDetail(0.5f), table->ServicePosition,
          kZero, kSeatHeight / kChairSeat);
  }

  auto& mesh =
      NewObject("NavMesh").Add<NavMesh>(Bounds{{-3.2f, -1, -2}, {3.2f, 0, kWall}}, cafe.obstacles, 0.18f);
  Person& cook = AddCook(mesh, levelIndex);
  // Children from the neighbourhood, in other clothes and hair on each level.
  constexpr HairStyle kStyles[] = {HairStyle::Buns, HairStyle::Ponytail, HairStyle::Braids,
                                   HairStyle::Bob,  HairStyle::TopKnot,  HairStyle::Long};
  constexpr Color kHair[] = {HairColors::kHoney, HairColors::kRaven, HairColors::kGinger, HairColors::kCocoa,
                             HairColors::kAuburn};
  for (int i = 0; i < 3; ++i) {
    const int pick = levelIndex + 2 * i;
    const Look look{
        .outfit = levelIndex + i + 1, .hair = kStyles[pick % 6], .hairColor = kHair[(levelIndex + i) % 5]};
    Person& person = AddWalker(mesh, look, 1.5f);
    person.object().Require<CharacterMoveController>().seatHeight = kSeatHeight;
    person.LookAt(cook.GetHead().object(), 0.6f);  // they watch their meal being made
    Object& customer = person.object().SetActive(false);
    customers.AIs.emplace_back(customer.Add<AIBehaviour>());
  }

  auto& manager = NewObject("LevelManager").Add<LevelManager>();
  // The result note comes over the middle of the café: she turns round, cheers, and the view slides to keep
  // her smile clear of it.
  manager.onLastServed.Add(&cook, [&cook] {
    cook.object().Require<CharacterMoveController>().Success = true;
    TweenRotate(cook.object(), Vec3(0, kFacingCamera, 0), 0.3f);
    MiniGame::FrameFaceClearOfResult(cook, 0.6f);
  });
  for (const auto& [table, dish] : level.orders)
    manager.orders.push_back({tables.at(table), RecipeOf(dish).food});
}

}  // namespace Hometide::Cooking
