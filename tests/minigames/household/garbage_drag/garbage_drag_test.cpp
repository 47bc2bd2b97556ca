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
  EXPECT_FLOAT_EQ(bottle->object().Position().y, GarbageController::kCarryHeight);
  Release();
  RunSeconds(0.7f);
  EXPECT_FALSE(LiesInArea());
  RunSeconds(2);
  EXPECT_TRUE(LiesInArea());
}

TEST(GarbageAreaScaleTest, SixteenByTenHasAWidthOfItsOwn) {
  const auto scale = [](int height) { return GarbageAreaScale(LevelTypes::TYPE_ONE, {800, height}); };
  EXPECT_LT(scale(1281), scale(1280));
  EXPECT_LT(scale(1280), scale(1279));
}

}  // namespace
}  // namespace Hometide::GarbageSeparate
