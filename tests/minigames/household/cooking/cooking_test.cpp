/*
 * Checks the cooking game from its recipe matching up to customers who walk, sit, eat and leave,
 * and the navigation that steers an agent round a wall. Most tests start a level, let its orders
 * arrive and then act on stations directly instead of tapping. The waits matter: a table's wish
 * and a customer's destination can be read only once the order has been placed.
 */
#include "art/family/person.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"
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

/// The top of the chair's seat: its highest point near its middle, clear of the back behind it.
float SeatTop(const Object& chair) {
  constexpr float kAroundTheMiddle = 0.12f;
  // Stays 0 when no vertex lies near the middle; the callers assert a top above 0.2 so that such a
  // chair cannot pass unnoticed.
  float top = 0;
  for (const auto& part : chair.GetAllInChildren<MeshRenderer>()) {
    for (const Vertex& vertex : part->mesh->Data().vertices) {
      const Vec3 point = part->object().TransformPoint(vertex.position);
      const Vec3 off = point - chair.Position();
      if (std::hypot(off.x, off.z) < kAroundTheMiddle) top = std::max(top, point.y);
    }
  }
  return top;
}

TEST_F(CookingTest, IngredientsAreComparedWithTheirCounts) {
  // AB needs one A and one B: B with A matches in either order, while two of A do not, although A
  // is in the recipe.
  const std::vector<FoodRecipe> recipes{{{"AB"}, {{"A"}, {"B"}}}};
  EXPECT_TRUE(MatchRecipe(recipes, {{"B"}, {"A"}}));
  EXPECT_FALSE(MatchRecipe(recipes, {{"A"}, {"A"}}));
}

TEST_F(CookingTest, TheRecipeHolderIsMadeFromTheTemplateOfItsName) {
  StartLevel("Dishwasher");
  ASSERT_NE(FindObject(GameManager::kTemplateName), nullptr);
  EXPECT_FALSE(GameManager::Instance->FoodRecipes.empty());

  // The template gets a marker child, and only then does Initialize run, so the holder found in
  // the next level can be told from the one made before.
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
  // No time runs between these calls, so the patty has no chance to cook.
  for (const char* station : {"Patty", "Bun"}) cook.Extecute(*FindObject(station));
  EXPECT_TRUE(cook.OwnedFoods().empty());

  // Starts again from the bin and carries the result to the table: one food is still held
  // afterwards, and the customer's Fail is set.
  for (const char* station : {"Bin", "Bun", "Patty", "Table0"}) cook.Extecute(*FindObject(station));
  EXPECT_EQ(cook.OwnedFoods().size(), 1);
  EXPECT_TRUE(FindFirst<AIBehaviour>()->object().Require<CharacterMoveController>().Fail);
}

TEST_F(CookingTest, AnOrderWaitsForItsTableWhichIsServedOnceEvenWithoutACustomer) {
  StartLevel("Cooking", 3);
  // With the list empty no customer is there to be sent, yet the orders must still reach the
  // tables.
  FindFirst<AIManager>()->AIs.clear();
  // Long enough for all three tables to have a wish, which the loop below dereferences without a
  // check.
  RunSeconds(20);
  for (const char* name : {"Table0", "Table1", "Table2"}) {
    auto& table = FindObject(name)->Require<Service>();
    const Food wish = *table.WishFood();
    ASSERT_TRUE(table.IsCorrectFood(wish));
    table.PutFood(wish);
    // The same food is refused the second time, so one order cannot be served twice.
    EXPECT_FALSE(table.IsCorrectFood(wish));
  }
  RunSeconds(6);
  EXPECT_EQ(Outcome(), Result::None);
  EXPECT_EQ(FindObject("Table0")->Require<Service>().WishFood()->Name, "Burger");
}

TEST_F(CookingTest, ACustomerEatsOnTheChairAndSetsOffForTheNextOrderFromTheFloor) {
  StartLevel("Cooking", 0);
  RunSeconds(4);  // the first order, at the first table, is placed after a second
  auto& table = FindObject("Table0")->Require<Service>();
  Object* customer = nullptr;
  for (const auto& ai : FindFirst<AIManager>()->AIs) {
    // The customer is known by the table it is bound for, compared by address, as the list holds
    // the others too.
    if (ai->DestinationService.Get() == &table) customer = &ai->object();
  }
  ASSERT_NE(customer, nullptr);
  const auto& person = customer->Require<Art::Person>();
  const float seatTop = SeatTop(*FindObject("Chair"));
  ASSERT_GT(seatTop, 0.2f);
  // The height of the hips in the world: the person's own seat height carried through the
  // customer's transform, to be compared with the chair's seat top.
  const auto seat = [&] { return customer->TransformPoint(kUp * person.Measurements().SeatHeight()).y; };
  EXPECT_EQ(person.GetAnimator().CurrentState().name, "Sit");
  EXPECT_NEAR(seat(), seatTop, 0.02f);

  ASSERT_TRUE(table.IsCorrectFood(*table.WishFood()));
  table.PutFood(*table.WishFood());
  RunSeconds(1);
  EXPECT_EQ(person.GetAnimator().CurrentState().name, "SitClap") << "Glad, and still seated.";
  EXPECT_NEAR(seat(), seatTop, 0.02f);

  RunSeconds(4);
  ASSERT_FALSE(customer->IsActive()) << "Gone once the table is cleared.";
  // Sent by hand, so that the check does not hang on when the next order comes.
  customer->Require<AIBehaviour>().GoDestination(FindObject("Table1")->Require<Service>());
  RunFrames(2);
  EXPECT_NEAR(customer->Position().y, 0, 1e-4f) << "Not where they sat, nor below the floor.";
}

TEST_F(CookingTest, ACustomerStopsBesideTheChairAndClimbsOverItsEdge) {
  StartLevel("Cooking", 0);
  // Just after the first order, so the customer has a table but is still on the way, and the
  // frames below cover the whole approach.
  RunSeconds(1.2f);
  auto& table = FindObject("Table0")->Require<Service>();
  Object* customer = nullptr;
  for (const auto& ai : FindFirst<AIManager>()->AIs) {
    if (ai->DestinationService.Get() == &table) customer = &ai->object();
  }
  ASSERT_NE(customer, nullptr);
  const auto& person = customer->Require<Art::Person>();
  const float seatTop = SeatTop(*FindObject("Chair"));
  ASSERT_GT(seatTop, 0.2f);
  constexpr float kSeatRadius = 0.18f;
  bool overTheSeat = false;
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    const Vec3 off = customer->Position() - table.ServicePosition;
    // Measured on the floor plane only, so the climb itself does not change whether a frame counts
    // as over the seat.
    if (std::hypot(off.x, off.z) >= kSeatRadius) continue;
    overTheSeat = true;
    // Above the seat, the hips are already at its top: the legs never pass through it.
    ASSERT_GE(customer->TransformPoint(kUp * person.Measurements().SeatHeight()).y, seatTop - 0.02f)
        << "at frame " << frame;
  }
  // Without this the test would pass for a customer who never came near the chair.
  EXPECT_TRUE(overTheSeat);
  EXPECT_EQ(person.GetAnimator().CurrentState().name, "Sit");
}

TEST_F(CookingTest, AnAgentWalksRoundWhatIsInItsWay) {
  // The wall stands on the origin, right across the straight line from -2 to 2 along x that the
  // walker would otherwise take.
  const Bounds wall = Bounds::Around(kZero, {0.4f, 1, 2});
  auto& mesh = NewObject("Mesh").Add<NavMesh>(Bounds{{-3, -1, -3}, {3, 0, 3}}, std::vector{wall}, 0.2f);
  Object& walker = NewObject("Walker", {-2, 0, 0});
  walker.Add<NavMeshAgent>(mesh, 2.0f).SetDestination({2, 0, 0});
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    // Inside the wall the closest point is the walker's own position, so cutting through gives a
    // distance of 0 and fails too.
    ASSERT_GT(Distance(wall.ClosestPoint(walker.Position()), walker.Position()), 0.1f);
  }
  EXPECT_THAT(walker.Position(), IsNear({2, 0, 0}));
  // The origin is covered by the wall, so the sampled point must lie off to one side in x.
  EXPECT_GT(std::abs(mesh.SamplePosition(kZero, 1)->x), 0.3f);
}

}  // namespace
}  // namespace Hometide::Cooking
