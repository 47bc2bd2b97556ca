/*
 * Tests the packing rules that the lunchbox and suitcase games share: which places light up for an
 * item, where it lands or returns, and how the helping hand follows it. Tests find items by name,
 * drag them to a free place of the same type and read the count of items left. Others pack whole
 * levels in random order, measure the closing view on two screen shapes, and check that no two
 * levels of a game share a setting.
 */
#include <set>

#include "art/family/person.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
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

  // The list is a snapshot: a place taken later stays in it, so callers that pack several items
  // ask again for each one.
  static std::vector<Handle<Placeholder>> FreePlacesFor(const Item& item) {
    auto places = FindAll<Placeholder>();
    std::erase_if(places,
                  [&](const auto& place) { return !place->isEmpty || place->itemType != item.itemType; });
    return places;
  }

  // A place counts as lit when its collider is enabled, whatever of it is drawn. The border and
  // the mesh are checked separately.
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
  // The sandwich's place is free but of another type, so the drop must be refused and the apple
  // must fly back to where it lay.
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
  // Reads the position anew on each call, since the hand moves between the checks.
  const auto grip = [&] { return helper.hand->Grip().Position(); };
  const auto seen = [&] {
    // Viewport coordinates run from 0 to 1 across the screen, so anything outside that range on
    // either axis is out of sight.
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
  // Stored before the level starts, so that the game finds it there whenever it reads it.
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
  // Follows the first drop with no wait between. The places were looked up beforehand, so
  // places[1] still means the second one, which must stay empty.
  DragTo(sock, places[1]);
  RunSeconds(1);
  EXPECT_EQ(ItemsLeft(), before - 1);
  EXPECT_TRUE(places[1]->isEmpty);
  EXPECT_THAT(sock.object().Position(), IsNear(places[0]->object().Position()));
}

class LunchboxOrderTest : public PackingTest, public testing::WithParamInterface<int> {};

TEST_P(LunchboxOrderTest, AnyOrderOfLegalMovesFillsTheBox) {
  // The parameters 0 to 7 visit levels 3 to 6 twice, each time with a different seed: 5 gives
  // level 3 + 1 = 4 and seed 6.
  StartLevel("Lunchbox", 3 + GetParam() % 4);
  RandomStream random(GetParam() + 1);
  auto items = FindAll<Item>();
  random.Shuffle(items);
  for (const auto& item : items) {
    auto places = FreePlacesFor(*item);
    // An empty list would mean that earlier moves, each of them allowed, had used up the places
    // this item needs.
    ASSERT_FALSE(places.empty()) << item->object().name;
    random.Shuffle(places);
    DragTo(*item, places[0]);
    RunSeconds(0.4f);
  }
  EXPECT_EQ(ItemsLeft(), 0);
  for (const auto& a : items) {
    // An item is not compared with itself; any two others must lie more than 1.2 apart, so no two
    // share a place.
    for (const auto& b : items)
      EXPECT_TRUE(a == b || Distance(a->object().Position(), b->object().Position()) > 1.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LunchboxOrderTest, testing::Range(0, 8));

// Both games close on the girl standing up behind the table, seen from the table's width. Once the result
// note is up, her head, hair included, must show whole between the day's label and the note, and large enough
// to read her smile, on a 9:16 screen and a taller one, wherever the level is packed.
TEST_F(PackingTest, ThePackedTableEndsOnHerFaceFillingTheStripAboveTheNote) {
  struct Case {
    const char* game;
    int level;
  };

  for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200)}) {
    for (const auto& [game, level] :
         {Case{"Lunchbox", 0}, Case{"Lunchbox", 6}, Case{"SuitcaseSorting", 0}, Case{"SuitcaseSorting", 4}}) {
      SCOPED_TRACE(testing::Message() << game << " " << level << ", " << screen.y << " high");
      // The size is set before the restart and the level is started after it, so that each round
      // is laid out for its own screen.
      config.screenSize = screen;
      Restart();
      StartLevel(game, level);
      // The closing view only comes once the level is won, so the whole level is packed first.
      for (const auto& item : FindAll<Item>()) {
        const auto places = FreePlacesFor(*item);
        ASSERT_FALSE(places.empty()) << item->object().name;
        DragTo(*item, places[0]);
        RunSeconds(0.4f);
      }
      ASSERT_TRUE(RunUntil([this] { return Outcome() == Result::Win; }, 6));
      // The win may be reported before the view and the note have come to rest, so measuring waits
      // a little longer.
      RunSeconds(1.5f);
      const Object* note = FindObject("PostIt");
      ASSERT_NE(note, nullptr);
      ASSERT_TRUE(note->IsActiveInHierarchy());
      const Rect card = note->Require<RectTransform>().ScreenRect();
      const Camera& camera = *Camera::Main();
      const Object& head = FindFirst<Art::Person>()->GetHead().object();
      const Vec3 middle = camera.WorldToScreenPoint(head.Position());
      // One head unit is the skull's radius; her hair stands out a little beyond it.
      const float skull = Length(
          Vec2(camera.WorldToScreenPoint(head.Position() + camera.object().Up() * head.WorldScale().y)) -
          Vec2(middle));
      // A skull of 60 pixels is thus given 72 to leave room for the hair.
      const float radius = 1.2f * skull;
      EXPECT_GT(middle.y - radius, card.max.y) << "her chin is under the note";
      // Screen y grows upwards, and the label's share of 170 canvas units is taken off the top. At
      // half a pixel per unit on a screen 960 high, the limit is 960 - 85 = 875.
      EXPECT_LT(middle.y + radius, screen.y - 170 * Canvas::PixelsPerUnit()) << "her hair is under the label";
      EXPECT_GT(middle.x - radius, 0);
      EXPECT_LT(middle.x + radius, screen.x);
      // The strip above the note is about a seventh of a 9:16 screen: her head fills most of it.
      EXPECT_GT(2 * radius, 0.75f * (screen.y - 170 * Canvas::PixelsPerUnit() - card.max.y))
          << "her head is " << 2 * radius << " px high";
    }
  }
}

// A level that repeats another's place with other things to pack is the same level again.
TEST(PackingLevelsTest, EachLevelIsPackedSomewhereOfItsOwn) {
  // Inserting a value that the set already holds reports false, so the second level on the same
  // table fails, with its name in the message.
  std::set<Lunchbox::Table> tables;
  for (const Lunchbox::Level& level : Lunchbox::Levels())
    EXPECT_TRUE(tables.insert(level.table).second) << level.name;
  std::set<SuitcaseSorting::Surface> surfaces;
  for (const SuitcaseSorting::Level& level : SuitcaseSorting::Levels())
    EXPECT_TRUE(surfaces.insert(level.surface).second) << level.trip;
}

}  // namespace
}  // namespace Hometide::Packing
