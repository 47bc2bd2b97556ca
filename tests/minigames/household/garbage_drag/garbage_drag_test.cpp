/*
 * Checks the game in which pieces are dragged into boxes by kind: a wrong box throws the piece
 * back, the right one takes it off the count, and a piece let go elsewhere returns to the area.
 * The fixture starts level 0 and keeps its first piece, a glass one, so box 0 is a wrong drop for
 * it and box 2 the right one. The remaining tests cover the area's trigger, the kinds of pieces
 * and boxes, and the area width chosen from the screen's shape.
 */
#include "engine/scene/resources.h"
#include "minigames/household/garbage_drag/garbage_area.h"
#include "minigames/household/garbage_drag/garbage_controller.h"
#include "minigames/household/garbage_drag/recycle_box.h"
#include "tests/game_support/game_test.h"

namespace Hometide::GarbageSeparate {
namespace {

class GarbageDragTest : public GameTest {
protected:
  void SetUp() override {
    StartLevel("GarbageDrag", 0);
    bottle = FindFirst<Garbage>();
  }

  void DropInto(int box) {
    Drag(OnScreen(bottle->object()), OnScreen(FindAll<RecycleBox>()[box]->fallDownPoints[0]));
  }

  // Both conditions are needed: the distance to the area's collider finds a piece that is off to
  // the side, and the height limit one that is still up in the air.
  bool LiesInArea() const {
    const Vec3 position = bottle->object().Position();
    return position.y < 1.5f &&
           Distance(FindFirst<GarbageArea>()->object().Require<Collider>().ClosestPoint(position), position) <
               0.5f;
  }

  Handle<Garbage> bottle;
};

TEST_F(GarbageDragTest, AWrongBoxThrowsThePieceBackToBeSortedAgain) {
  DropInto(0);
  RunSeconds(0.4f);
  // At 0.4 seconds the piece is still on its way back. The tap must leave it in the free layer and
  // not spoil its return.
  Tap(OnScreen(bottle->object()));
  EXPECT_EQ(bottle->object().layer, kFreeLayer);
  RunSeconds(3);
  EXPECT_TRUE(LiesInArea());
  EXPECT_THAT(bottle->object().LocalScale(), IsNear(kOne));
  EXPECT_EQ(GarbageController::instance->GarbageCount(), 6);

  DropInto(2);
  RunSeconds(2);
  EXPECT_EQ(GarbageController::instance->GarbageCount(), 5);
  EXPECT_FALSE(LiesInArea());
}

TEST_F(GarbageDragTest, APieceCarriedOffComesBackOnlyAfterItsRelease) {
  Press(OnScreen(bottle->object()));
  MoveTo(ScreenShare(0.5f, 0.02f));
  RunSeconds(2);
  // After two seconds near the bottom edge the piece is still at carrying height, so the return
  // has not begun under the finger.
  EXPECT_FLOAT_EQ(bottle->object().Position().y, GarbageController::kCarryHeight);
  Release();
  RunSeconds(0.7f);
  // Still away at 0.7 seconds and back by 2.7: the two checks bound the delay of the return from
  // both sides.
  EXPECT_FALSE(LiesInArea());
  RunSeconds(2);
  EXPECT_TRUE(LiesInArea());
}

TEST_F(GarbageDragTest, OnlyAFreePieceThatEntersTheAreaIsMarkedAsInIt) {
  GarbageArea& area = *FindFirst<GarbageArea>();
  Collider& piece = bottle->object().Require<Collider>();
  for (const auto& [layer, marked] : {std::pair{kHeldLayer, false}, std::pair{kFreeLayer, true}}) {
    // Cleared on each pass, so that a mark can only come from the call below.
    bottle->isOnTheArea = false;
    bottle->object().layer = layer;
    area.OnTriggerEnter(piece);
    EXPECT_EQ(bottle->isOnTheArea, marked) << "layer " << layer;
  }
}

TEST_F(GarbageDragTest, EachPieceAndBoxHasTheKindOfItsOwnGame) {
  // Pins the numbers at compile time, so that reordering the kinds stops the build.
  static_assert(static_cast<int>(GarbageType::DEFAULT) == 0 && static_cast<int>(GarbageType::PLASTIC) == 1 &&
                static_cast<int>(GarbageType::PAPER) == 2 && static_cast<int>(GarbageType::GLASS) == 3 &&
                static_cast<int>(GarbageType::METAL) == 4 && static_cast<int>(GarbageType::ELECTRONIC) == 5);
  for (const auto& box : FindAll<RecycleBox>()) EXPECT_NE(box->recycleBoxType, GarbageType::DEFAULT);
  // The first level is bottle, jug, newspaper, carton, jar and bottle, for the plastic, paper and glass
  // boxes.
  EXPECT_EQ(bottle->garbageType, GarbageType::GLASS);
  EXPECT_EQ(FindAll<RecycleBox>()[0]->recycleBoxType, GarbageType::PLASTIC);
}

TEST_F(GarbageDragTest, TheAreaWidthsAreTheDataAssetOfThatName) {
  struct Case {
    LevelTypes levelType;
    Vec2i screen;
    float builtIn;
  };

  // Height over width picks the width of the area. For the first type, 1281 / 800 = 1.60125 gives
  // 3.9 while exactly 1.6 gives 4.2, so one pixel changes the band.
  const Case cases[] = {
      {LevelTypes::TYPE_ONE, {540, 1200}, 3.6f},        // 2.22: the tallest
      {LevelTypes::TYPE_TWO, {540, 960}, 5.4f},         // 1.78
      {LevelTypes::TYPE_ONE, {800, 1281}, 3.9f},        // just above 1.6
      {LevelTypes::TYPE_TWO, {800, 1280}, 6.0f},        // 16:10
      {static_cast<LevelTypes>(2), {800, 1280}, 4.2f},  // no such type: the first
      {LevelTypes::TYPE_ONE, {800, 1000}, 4.5f},        // squatter than 3:2
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GarbageAreaScale(c.levelType, c.screen), c.builtIn);

  // Added only after the built-in widths were checked, because the asset takes their place. Its
  // twelve numbers all differ, so a result tells which entry was read: the second case, 960 / 540
  // with TYPE_TWO, must give 4, the second number of scaleTwo.
  Resources<GarbageAreaScales>::Add(GarbageAreaScales::kName, {.scaleOne = {1, 2},
                                                               .scaleTwo = {3, 4},
                                                               .scaleThree = {5, 6},
                                                               .scaleFour = {7, 8},
                                                               .scaleFive = {9, 10},
                                                               .scaleSix = {11, 12}});
  const float fromAsset[] = {1, 4, 5, 8, 7, 11};
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FLOAT_EQ(GarbageAreaScale(cases[i].levelType, cases[i].screen), fromAsset[i]) << i;
}

// A squatter screen gets a wider area, and at a width of 800 a single pixel above or below 1280
// must already fall into another band.
TEST(GarbageAreaScaleTest, SixteenByTenHasAWidthOfItsOwn) {
  const auto scale = [](int height) { return GarbageAreaScale(LevelTypes::TYPE_ONE, {800, height}); };
  EXPECT_LT(scale(1281), scale(1280));
  EXPECT_LT(scale(1280), scale(1279));
}

}  // namespace
}  // namespace Hometide::GarbageSeparate
