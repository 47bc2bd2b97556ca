/*
 * Plays level 0 of the dishwasher with simulated touches and checks how dishes are picked up, fly
 * back, seat and lock. The fixture starts the level and insists that dragging is allowed, so its
 * tests begin with four dirty dishes. They press and drag in screen coordinates, let game time run
 * for the flights, and then read the dirty count, the slot markers and the positions. The rule
 * that matches slot names to dish names is tested apart, with no level running.
 */
#include "minigames/household/dishwasher/dish_controller.h"
#include "minigames/household/dishwasher/dish_placeholders_controller.h"
#include "minigames/household/dishwasher/game_manager.h"
#include "minigames/kit/helping_hand.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Dishwasher {
namespace {

class DishwasherTest : public GameTest {
protected:
  void SetUp() override {
    StartLevel("Dishwasher", 0);
    RunSeconds(1.5f);
    ASSERT_TRUE(GameManager::instance->canDrag);
  }

  // The name must exist in the running level, since the found object is used at once.
  static Dish& DishNamed(const char* name) { return FindObject(name)->Require<Dish>(); }

  static int DishesLeft() { return DishController::instance->GetDirtyDishesCount(); }

  static int MarkersShown() {
    return static_cast<int>(std::ranges::count_if(
        FindAll<DishPlace>(), [](const auto& place) { return place->marker->IsActive(); }));
  }
};

TEST_F(DishwasherTest, ADishShowsItsOwnSlotsAndFliesBackFromAnywhereElseToBeDraggedAgain) {
  Dish& plate = DishNamed("Plate01_0");
  Press(OnScreen(plate.object()));
  EXPECT_EQ(MarkersShown(), 2);
  MoveTo(OnScreen(*FindObject("Tray")) + Vec2(80, 0));
  // Set between the move and the release, so that the drop meets a dish already marked as placed.
  // It must still fly home, and the second drag below must still be able to pick it up.
  plate.isPlaced = true;  // As after brushing a shelf.
  Release();
  RunSeconds(0.3f);
  EXPECT_EQ(MarkersShown(), 0);
  EXPECT_THAT(plate.object().Position(), IsNear(plate.initialPosition));
  EXPECT_EQ(DishesLeft(), 4);

  Drag(OnScreen(plate.object()), OnScreen(*FindObject("Plate01Place")));
  RunSeconds(0.3f);
  EXPECT_EQ(DishesLeft(), 3);
}

TEST_F(DishwasherTest, HerHandHoldsADishForAsLongAsItIsCarriedAndThenGoes) {
  const auto& helper = FindObject("HelpingHand")->Require<MiniGame::HelpingHand>();
  const Object& plate = DishNamed("Plate01_0").object();
  EXPECT_FALSE(helper.IsHelping());
  Press(OnScreen(plate));
  // The carry is stretched to 1.5 seconds to show that the hand does not let go by itself on a
  // long drag.
  MoveTo(OnScreen(*FindObject("Plate01Place")), 1.5f);
  EXPECT_TRUE(helper.IsHelping());
  EXPECT_TRUE(helper.hand->Skin().IsEnabled());
  EXPECT_LT(Distance(helper.hand->Grip().Position(), plate.Position()), 0.08f);
  Release();
  RunSeconds(1);
  EXPECT_FALSE(helper.IsHelping());
  EXPECT_GT(Distance(helper.hand->Grip().Position(), plate.Position()), 0.5f) << "It has gone back,";
  EXPECT_FALSE(helper.hand->Skin().IsEnabled()) << "and is not drawn where a closing view could see it.";
}

TEST_F(DishwasherTest, DishAndSlotAreLockedFromTheStartOfTheFlight) {
  Dish& first = DishNamed("Plate01_0");
  Dish& second = DishNamed("Plate01_3");
  const Vec2 slot = OnScreen(*FindObject("Plate01Place"));
  Drag(OnScreen(first.object()), slot);
  Tap(OnScreen(first.object()));
  // This drag is made very short so that it reaches the slot soon after the first dish was dropped
  // there.
  Drag(OnScreen(second.object()), slot, 0.05f);
  RunSeconds(0.5f);

  EXPECT_GT(Distance(first.object().Position(), second.object().Position()), 0.1f);
  // The number of seated dishes is left open; what must agree is the count. One filled slot has to
  // leave 3 dirty dishes, two have to leave 2.
  const auto seated =
      std::ranges::count_if(FindAll<DishPlace>(), [](const auto& place) { return !place->isEmpty; });
  EXPECT_EQ(DishesLeft(), 4 - seated);
  EXPECT_TRUE(first.isPlaced);
}

TEST(DishPlaceNames, ASlotLightsForItsOwnDishTypeOnly) {
  struct Case {
    const char* place;
    const char* dish;
    bool lit;
  };

  // The near misses rule out loose matching: a search for "Plate01" would also find it inside
  // "Plate010Place", and dropping underscores would turn "Plate0_1" into "Plate01".
  for (const Case& c : std::initializer_list<Case>{
           {"PotPlace", "Pot_4", true},
           {"PotCapPlace", "Pot_4", false},  // "Pot" is inside the lid's name
           {"PotCapPlace", "PotCap_6", true},
           {"PotPlace", "PotCap_6", false},
           {"Plate01Place", "Plate01 (2)", true},
           {"Plate01Place", "Plate01", true},
           {"Plate01Place", "Plate0_1", false},
           {"Plate010Place", "Plate01_0", false},
           {"Plate01", "Plate01_0", false},  // not a slot's name
       }) {
    EXPECT_EQ(DishPlaceholdersController::IsPlaceFor(c.place, c.dish), c.lit) << c.place << " for " << c.dish;
  }
}

}  // namespace
}  // namespace Hometide::Dishwasher
