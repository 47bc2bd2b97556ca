#include "minigames/household/cooking/scene.h"

#include "art/art.h"
#include "art/effects.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "minigames/household/cooking/character_move_controller.h"
#include "minigames/household/cooking/customers.h"
#include "minigames/household/cooking/level_manager.h"
#include "minigames/household/cooking/levels.h"
#include "minigames/household/cooking/menu.h"
#include "minigames/household/cooking/player_controller.h"
#include "minigames/household/cooking/props.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Cooking {

using namespace Art;

namespace {

constexpr View kView{.lookAt = {0, 0.4f, 0.62f}, .width = 3.55f, .pitch = 42};
constexpr float kMachineRow = -1.5f;  // The z of each row.
constexpr float kTableRow = 1.5f;
constexpr float kWall = 2.95f;
constexpr Vec3 kWishPlace{0.2f, 2.18f, 0.45f};  // From the table: above the tallest customer.
constexpr Vec3 kCratePlaces[] = {
    {-1.32f, 0, -0.45f}, {1.32f, 0, -0.45f}, {-1.38f, 0, 0.35f}, {1.38f, 0, 0.35f}};

/// Lays out the stations, and remembers what the walkers must go round.
class Cafe {
public:
  std::vector<Bounds> obstacles;

  Object& AddStation(const std::string& name, const Model& model, Vec3 position, Vec3 cookStandsAt) {
    Object& station = Place(name, model, position);
    const Vec3 size = model.Bounds().Size();
    obstacles.push_back(Bounds::Around(position, WithY(size, 1)));
    station.Add<BoxCollider>(size + Vec3(0.08f, 0.4f, 0.08f), kUp * (size.y / 2 + 0.2f));
    station.Add<TakeController>().DetectPosition = position + cookStandsAt;
    return station;
  }

  void AddCrate(const Ingredient& ingredient) {
    const Vec3 position = kCratePlaces[_crates++];
    Object& crate = AddStation(ingredient.Name, Crate(), position, kRight * -Sign(position.x) * 0.56f);
    crate.Add<IngredientContainer>().ingredient = ingredient;
    for (const Vec3 place :
         {Vec3(-0.13f, 0.34f, -0.1f), Vec3(0.14f, 0.34f, -0.06f), Vec3(-0.02f, 0.36f, 0.12f)}) {
      Instantiate(ingredient.Model, &crate)
          .SetLocalPosition(place)
          .SetLocalEuler({0, place.x * 200, 0})
          .SetLocalScale(0.95f);
    }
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
    Object& body = Place(stand, "Appliance", appliance.model.WithDetail(0.5f), kUp * kStationSize.y);
    machine.contents = body.AddChild("Contents", appliance.contents);
    Object& clock = Ui::AddWorldCanvas(stand, "Clock", {0.25f, 0.98f, -0.15f}, 0.28f, {100, 100})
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
    const Vec3 position{static_cast<float>(number - 1) * 1.17f, 0, kTableRow};
    Object& object = AddStation(fmt::format("Table{}", number), CafeTable(cloth), position, kBack * 0.68f);
    auto& table = object.Add<Service>();
    table.ServicePosition = position + kForward * 0.72f;
    table.SpawnPoint = {number == 0 ? -2.9f : 2.9f, 0, kWall - 0.3f};
    table.foodPositionContainer = object.AddChild("Dish", kUp * (kTableHeight + 0.03f));
    table.WishFoodContainer = Place(object, "Wish", Bubble(), kWishPlace, {32, 0, 0}).SetActive(false);
    table.PutFoodEvent +=
        [](Service& served) { PlayEffect(Effect::Hearts, served.foodPositionContainer->Position(), 0.7f); };
    return table;
  }

private:
  size_t _crates = 0;
};

/// Gives the kitchen what the orders need, and the player a card of the dishes that take several steps.
void Equip(Cafe& cafe, const Level& level, Color color) {
  std::set<std::string> dishes;
  std::map<std::string, Ingredient> crates;
  std::map<RecipeType, Ingredient> machines;
  for (const Level::Order& order : level.orders) dishes.insert(order.dish);
  std::string card;
  for (const std::string& dish : dishes) {
    std::string steps;
    for (const Ingredient& ingredient : RecipeOf(dish).Ingredients) {
      if (ingredient.recipeType != RecipeType::None) machines[ingredient.recipeType] = ingredient;
      if (Cafe::HoldsItsOwn(ingredient.recipeType)) continue;
      crates[ingredient.Name] = ingredient;
      steps += EmojiOf(ingredient.Name) + (ingredient.recipeType == RecipeType::Furnace ? "🔥" : "");
    }
    if (!steps.empty()) card += fmt::format("{}{} = {}", card.empty() ? "" : "    ", steps, EmojiOf(dish));
  }
  for (const auto& [name, ingredient] : crates) cafe.AddCrate(ingredient);
  float x = -0.38f * static_cast<float>(machines.size() - 1);
  for (const auto& [type, ingredient] : machines)
    cafe.AddMachine(ingredient, std::exchange(x, x + 0.76f), color);

  Object& menu = Ui::AddPicture(Ui::AddCanvas("Menu"), "Card", Ui::RoundedRect(),
                                {{0, 205}, {1000, 100}, Anchor::kBottom})
                     .object();
  Ui::AddText(menu, "Recipes", card, {.size = {950, 90}}, 60).wrap = false;
}

Person& AddWalker(NavMesh& mesh, const Look& look, float speed) {
  Person& person = AddPerson(look, kZero, kFacingCamera);
  person.object().Add<NavMeshAgent>(mesh, speed);
  person.object().Add<CharacterMoveController>();
  return person;
}

void AddCook(NavMesh& mesh, int outfit) {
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
}

}  // namespace

void BuildScene(int levelIndex) {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const Level& level = Levels().at(levelIndex);
  const Theme& theme = RoomTheme(levelIndex);
  AddStage(kView);
  Place("Room",
        RoomShell(Tiled(Stripes(theme.wall, Lighter(theme.wall)), 0.5f),
                  Tiled(Checks(kCream, Lighter(theme.wall)), 0.9f)),
        kForward * (kWall - kWallZ));
  Place("Decor", WallDecor(theme.accent), kForward * kWall);

  Cafe cafe;
  Equip(cafe, level, theme.furniture);
  cafe.AddStation("Bin", Bin(), {0, 0, -0.1f}, kLeft * 0.45f).Add<Garbage>();
  auto& customers = NewObject("AIManager").Add<AIManager>();
  std::vector<Handle<Service>> tables;
  for (int number = 0; number < 3; ++number)
    customers.Watch(*tables.emplace_back(cafe.AddTable(number, ToyColor(levelIndex + 2 * number))));

  auto& mesh =
      NewObject("NavMesh").Add<NavMesh>(Bounds{{-3.2f, -1, -2}, {3.2f, 0, kWall}}, cafe.obstacles, 0.18f);
  AddCook(mesh, levelIndex);
  for (const Look look : {Look{.who = Who::Girl, .outfit = levelIndex + 2, .hair = HairStyle::Buns},
                          {.who = Who::Father, .outfit = levelIndex},
                          {.who = Who::Mother, .outfit = levelIndex}}) {
    Object& customer = AddWalker(mesh, look, 1.5f).object().SetActive(false);
    customers.AIs.emplace_back(customer.SetLocalScale(look.who == Who::Girl ? 1 : 0.85f).Add<AIBehaviour>());
  }

  auto& manager = NewObject("LevelManager").Add<LevelManager>();
  for (const auto& [table, dish] : level.orders)
    manager.orders.push_back({tables.at(table), RecipeOf(dish).food});
}

}  // namespace Hometide::Cooking
