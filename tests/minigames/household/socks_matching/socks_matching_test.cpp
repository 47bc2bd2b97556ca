/*
 * Plays one level of the sock game through simulated touches, with tapping or with dragging as the
 * way to choose, and checks where the items and the helping hand end up. Start comes first in a
 * test: it loads the level and fills the item handles and home positions that the checks compare
 * against. Touch points are worked out from an object's position at the moment of the call, so a
 * test has to let game time run before it can aim at an item's new place.
 */
#include "engine/render/camera.h"
#include "minigames/household/socks_matching/game_manager.h"
#include "minigames/household/socks_matching/item_controller.h"
#include "minigames/kit/helping_hand.h"
#include "tests/game_support/game_test.h"

namespace Hometide::SocksMatching {
namespace {

class SocksMatchingTest : public GameTest {
protected:
  void Start(bool dragMode) {
    // The value is served before the level starts, and the assertion below confirms that the
    // manager took it up. Otherwise a drag test could run in tap mode unnoticed.
    if (dragMode) ServeRemoteConfig(R"("drag_socksmatch": "1")");
    StartLevel("SocksMatching", 0);
    ASSERT_EQ(GameManager::instance->HasDragMechanic, dragMode);
    for (const auto& item : FindAll<Item>()) {
      // While first is empty the conditional picks first, afterwards twin, so the two socks of a
      // pair land in separate handles.
      if (item->itemType == ItemTypes::Sock_1) (first ? twin : first) = item;
      if (item->itemType == ItemTypes::Sock_2) other = item;
    }
    // Recorded before any touch, because a rejected item has to return exactly here.
    firstHome = first->object().Position();
    otherHome = other->object().Position();
  }

  static Vec2 At(const Handle<Item>& item) { return OnScreen(item->object()); }

  static Vec2 BasketPoint() { return OnScreen(*GameManager::instance->basket->centerPoint); }

  static const MiniGame::HelpingHand& Helper() {
    return FindObject("HelpingHand")->Require<MiniGame::HelpingHand>();
  }

  static Vec3 Grip() { return Helper().hand->Grip().Position(); }

  static bool HandSeen() {
    // Viewport coordinates run from 0 to 1 across the screen, so a grip at x = 1.1 counts as gone.
    // The grip point alone decides, not the rest of the hand.
    const Vec3 at = Camera::Main()->WorldToViewportPoint(Grip());
    return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
  }

  Handle<Item> first, twin, other;
  Vec3 firstHome, otherHome;
};

TEST_F(SocksMatchingTest, AMismatchFliesBackAndATapEmptiesTheBasket) {
  Start(false);
  // The first item goes into the empty basket and stays. The other has a different type, so it is
  // turned away and is home again within its 0.7 seconds.
  for (const auto& item : {first, other}) {
    Tap(At(item));
    RunSeconds(0.7f);
  }
  EXPECT_TRUE(first->isPlaced);
  EXPECT_THAT(other->object().Position(), IsNear(otherHome));

  // At reads the current position, so this tap lands on the sock where it lies in the basket and
  // sends it back.
  Tap(At(first));
  RunSeconds(0.7f);
  EXPECT_FALSE(GameManager::instance->Holds(*first));
  EXPECT_THAT(first->object().Position(), IsNear(firstHome));
}

TEST_F(SocksMatchingTest, TheChildsHandCarriesATappedItemToTheBasketAndThenLeavesTheScreen) {
  Start(false);
  EXPECT_FALSE(HandSeen()) << "It waits out of sight.";
  Tap(At(first));
  // Partway through the flight, while the hand still has hold. The further second covers the
  // landing and the hand's departure.
  RunSeconds(0.3f);
  EXPECT_TRUE(Helper().IsHelping());
  EXPECT_LT(Distance(Grip(), first->object().Position()), 0.3f) << "It holds the sock on its way.";
  RunSeconds(1);
  EXPECT_TRUE(first->isPlaced);
  EXPECT_FALSE(Helper().IsHelping());
  EXPECT_FALSE(HandSeen()) << "It has gone again.";
}

TEST_F(SocksMatchingTest, InDragModeTheHandHoldsTheItemForAsLongAsTheDragLasts) {
  Start(true);
  Press(At(first));
  MoveTo(BasketPoint(), 1.5f);
  // The finger is still down here, so these checks see a drag in progress.
  EXPECT_TRUE(Helper().IsHelping());
  EXPECT_LT(Distance(Grip(), first->object().Position()), 0.3f);
  Release();
  RunSeconds(1.2f);
  EXPECT_TRUE(first->isPlaced);
  EXPECT_FALSE(HandSeen());
}

TEST_F(SocksMatchingTest, TapsThatArriveJustAfterAMatchLeaveItAlone) {
  Start(false);
  Tap(At(first));
  RunSeconds(0.7f);
  // The twin completes the pair, and two more touches follow with no waiting in between: one on a
  // sock of that pair, one on an odd item. Neither may disturb the match.
  Press(At(twin), 0);
  Press(At(first), 1);
  Press(At(other), 2);
  RunSeconds(2);
  EXPECT_FALSE(first->object().IsActive());
  EXPECT_FALSE(twin->object().IsActive());
  EXPECT_THAT(other->object().Position(), IsNear(otherHome));
  EXPECT_EQ(ItemController::instance->itemCount, 3);
}

TEST_F(SocksMatchingTest, InDragModeOnlyADropOnTheBasketChooses) {
  Start(true);
  Tap(At(first));
  RunSeconds(0.5f);
  EXPECT_THAT(first->object().Position(), IsNear(firstHome));

  Drag(At(first), BasketPoint());
  RunSeconds(0.5f);
  EXPECT_TRUE(first->isPlaced);
  // A drop somewhat off the centre still counts as on the basket. The later drop, well away from
  // it, sends the item home.
  Drag(At(first), BasketPoint() + Vec2(60, -40));
  RunSeconds(0.5f);
  EXPECT_TRUE(first->isPlaced);

  Drag(At(first), ScreenShare(0.5f, 0.6f));
  RunSeconds(0.5f);
  EXPECT_FALSE(GameManager::instance->Holds(*first));
  EXPECT_THAT(first->object().Position(), IsNear(firstHome));
}

}  // namespace
}  // namespace Hometide::SocksMatching
