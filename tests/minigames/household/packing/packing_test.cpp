#include <set>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/household/lunchbox/levels.h"
#include "minigames/household/packing/item_controller.h"
#include "minigames/household/suitcase_sorting/levels.h"
#include "minigames/kit/helping_hand.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Packing {
namespace {

class PackingTest : public GameTest {
protected:
  static Item& Named(const char* name) { return FindObject(name)->Require<Item>(); }

  static int ItemsLeft() { return ItemController::instance->ItemsLeft(); }

  static std::vector<Handle<Placeholder>> FreePlacesFor(const Item& item) {
    auto places = FindAll<Placeholder>();
    std::erase_if(places,
                  [&](const auto& place) { return !place->isEmpty || place->itemType != item.itemType; });
    return places;
  }

  static int LitPlaces() {
    return static_cast<int>(std::ranges::count_if(
        FindAll<Placeholder>(),
        [](const Handle<Placeholder>& place) { return place->object().Require<Collider>().IsEnabled(); }));
  }

  void DragTo(const Item& item, const Handle<Placeholder>& place) {
    Drag(OnScreen(item.object()), OnScreen(place->object()));
  }
};

TEST_F(PackingTest, AFoodLightsItsOwnSizeAndGoesBackFromAnother) {
  StartLevel("Lunchbox", 0);
  Item& apple = Named("Apple");
  const Vec3 start = apple.object().Position();
  Press(OnScreen(start));
  EXPECT_EQ(LitPlaces(), 2);
  EXPECT_TRUE(FreePlacesFor(apple)[0]->borderLine->IsActive());
  EXPECT_FALSE(FreePlacesFor(apple)[0]->mesh->IsActive());
  MoveTo(OnScreen(FreePlacesFor(Named("Sandwich"))[0]->object()));
  Release();
  RunSeconds(0.3f);
  EXPECT_EQ(LitPlaces(), 0);
  EXPECT_THAT(apple.object().Position(), IsNear(start));
  EXPECT_EQ(ItemsLeft(), 3);
}

TEST_F(PackingTest, HerHandHoldsAnItemWhileItIsCarriedAndLeavesTheScreenOnceItHasLanded) {
  StartLevel("SuitcaseSorting", 0);
  const auto& helper = FindObject("HelpingHand")->Require<MiniGame::HelpingHand>();
  const auto grip = [&] { return helper.hand->Grip().Position(); };
  const auto seen = [&] {
    const Vec3 at = Camera::Main()->WorldToViewportPoint(grip());
    return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
  };
  EXPECT_FALSE(seen()) << "It waits out of sight.";
  const Item& shirt = Named("Shirt");
  Press(OnScreen(shirt.object()));
  MoveTo(OnScreen(FreePlacesFor(shirt)[0]->object()), 1.5f);
  EXPECT_TRUE(helper.IsHelping()) << "however long the drag";
  EXPECT_LT(Distance(grip(), shirt.object().Position()), 0.6f);
  Release();
  RunSeconds(1.2f);
  EXPECT_FALSE(helper.IsHelping());
  EXPECT_FALSE(seen()) << "It has gone again.";
}

TEST_F(PackingTest, TheStoredSettingShowsTheMeshesOfLitPlaces) {
  Settings::SetInt("SHOW_PLACEHOLDERS", 1);
  StartLevel("SuitcaseSorting", 0);
  Press(OnScreen(Named("Shirt").object()));
  EXPECT_TRUE(FreePlacesFor(Named("Shirt"))[0]->mesh->IsActive());
  EXPECT_FALSE(FreePlacesFor(Named("Sock"))[0]->mesh->IsActive());
}

TEST_F(PackingTest, APieceInFlightCannotBeTakenToASecondPlace) {
  StartLevel("SuitcaseSorting", 2);
  Item& sock = Named("Sock");
  const auto places = FreePlacesFor(sock);
  const int before = ItemsLeft();
  DragTo(sock, places[0]);
  DragTo(sock, places[1]);
  RunSeconds(1);
  EXPECT_EQ(ItemsLeft(), before - 1);
  EXPECT_TRUE(places[1]->isEmpty);
  EXPECT_THAT(sock.object().Position(), IsNear(places[0]->object().Position()));
}

class LunchboxOrderTest : public PackingTest, public testing::WithParamInterface<int> {};

TEST_P(LunchboxOrderTest, AnyOrderOfLegalMovesFillsTheBox) {
  StartLevel("Lunchbox", 3 + GetParam() % 4);
  RandomStream random(GetParam() + 1);
  auto items = FindAll<Item>();
  random.Shuffle(items);
  for (const auto& item : items) {
    auto places = FreePlacesFor(*item);
    ASSERT_FALSE(places.empty()) << item->object().name;
    random.Shuffle(places);
    DragTo(*item, places[0]);
    RunSeconds(0.4f);
  }
  EXPECT_EQ(ItemsLeft(), 0);
  for (const auto& a : items) {
    for (const auto& b : items)
      EXPECT_TRUE(a == b || Distance(a->object().Position(), b->object().Position()) > 1.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LunchboxOrderTest, testing::Range(0, 8));

// A level that repeats another's place with other things to pack is the same level again.
TEST(PackingLevelsTest, EachLevelIsPackedSomewhereOfItsOwn) {
  std::set<Lunchbox::Table> tables;
  for (const Lunchbox::Level& level : Lunchbox::Levels())
    EXPECT_TRUE(tables.insert(level.table).second) << level.name;
  std::set<SuitcaseSorting::Surface> surfaces;
  for (const SuitcaseSorting::Level& level : SuitcaseSorting::Levels())
    EXPECT_TRUE(surfaces.insert(level.surface).second) << level.trip;
}

}  // namespace
}  // namespace Hometide::Packing
