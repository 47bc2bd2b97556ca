#include "engine/navigation/nav_mesh.h"
#include "engine/scene/resources.h"
#include "minigames/household/cooking/character_move_controller.h"
#include "minigames/household/cooking/customers.h"
#include "minigames/household/cooking/game_manager.h"
#include "minigames/household/cooking/menu.h"
#include "minigames/household/cooking/player_controller.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Cooking {
namespace {

using CookingTest = GameTest;

TEST_F(CookingTest, IngredientsAreComparedWithTheirCounts) {
  const std::vector<FoodRecipe> recipes{{{"AB"}, {{"A"}, {"B"}}}};
  EXPECT_TRUE(MatchRecipe(recipes, {{"B"}, {"A"}}));
  EXPECT_FALSE(MatchRecipe(recipes, {{"A"}, {"A"}}));
}

TEST_F(CookingTest, TheRecipeHolderIsMadeFromTheTemplateOfItsName) {
  StartLevel("Dishwasher");
  ASSERT_NE(FindObject(GameManager::kTemplateName), nullptr);
  EXPECT_FALSE(GameManager::Instance->FoodRecipes.empty());

  Resources<ObjectTemplate>::Add(GameManager::kTemplateName, [](Object& holder) {
    GameManager::BuildRecipeHolder(holder);
    holder.AddChild("FromTheTemplate");
  });
  GameManager::Initialize();
  StartLevel("Lunchbox");
  EXPECT_NE(FindObject("FromTheTemplate"), nullptr) << "It is kept across scenes.";
}

TEST_F(CookingTest, ARawPattyMakesNoBurgerAndAWrongDishStaysInHand) {
  StartLevel("Cooking", 3);
  RunSeconds(4);
  PlayerController& cook = *PlayerController::Instance;
  for (const char* station : {"Patty", "Bun"}) cook.Extecute(*FindObject(station));
  EXPECT_TRUE(cook.OwnedFoods().empty());

  for (const char* station : {"Bin", "Bun", "Patty", "Table0"}) cook.Extecute(*FindObject(station));
  EXPECT_EQ(cook.OwnedFoods().size(), 1);
  EXPECT_TRUE(FindFirst<AIBehaviour>()->object().Require<CharacterMoveController>().Fail);
}

TEST_F(CookingTest, AnOrderWaitsForItsTableWhichIsServedOnceEvenWithoutACustomer) {
  StartLevel("Cooking", 3);
  FindFirst<AIManager>()->AIs.clear();
  RunSeconds(20);
  for (const char* name : {"Table0", "Table1", "Table2"}) {
    auto& table = FindObject(name)->Require<Service>();
    const Food wish = *table.WishFood();
    ASSERT_TRUE(table.IsCorrectFood(wish));
    table.PutFood(wish);
    EXPECT_FALSE(table.IsCorrectFood(wish));
  }
  RunSeconds(6);
  EXPECT_EQ(Outcome(), Result::None);
  EXPECT_EQ(FindObject("Table0")->Require<Service>().WishFood()->Name, "Burger");
}

TEST_F(CookingTest, AnAgentWalksRoundWhatIsInItsWay) {
  const Bounds wall = Bounds::Around(kZero, {0.4f, 1, 2});
  auto& mesh = NewObject("Mesh").Add<NavMesh>(Bounds{{-3, -1, -3}, {3, 0, 3}}, std::vector{wall}, 0.2f);
  Object& walker = NewObject("Walker", {-2, 0, 0});
  walker.Add<NavMeshAgent>(mesh, 2.0f).SetDestination({2, 0, 0});
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    ASSERT_GT(Distance(wall.ClosestPoint(walker.Position()), walker.Position()), 0.1f);
  }
  EXPECT_THAT(walker.Position(), IsNear({2, 0, 0}));
  EXPECT_GT(std::abs(mesh.SamplePosition(kZero, 1)->x), 0.3f);
}

}  // namespace
}  // namespace Hometide::Cooking
