/*
 * Plays levels of the battery game by tapping parts found by name, and checks the order in which
 * parts give way, when the level may go on and when the helping hand is in view. The tests share
 * TapPart, which lets time run after the tap so that a motion can play before the next step looks
 * at the result.
 */
#include "engine/input/haptics.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/household/battery/object_listener.h"
#include "minigames/kit/helping_hand.h"
#include "tests/game_support/game_test.h"

namespace Hometide::Battery {
namespace {

class BatteryTest : public GameTest {
protected:
  static ObjectHandler& Part(const char* name) { return FindObject(name)->Require<ObjectHandler>(); }

  void TapPart(const ObjectHandler& part) {
    // The collider's centre is local to the part, so it goes through the part's transform first; a
    // part that has moved is then tapped where it is now.
    Tap(OnScreen(part.object().TransformPoint(part.object().Require<Collider>().centre)));
    RunSeconds(0.55f);
  }
};

TEST_F(BatteryTest, AFreshBatteryWaitsForTheLatchTheLidAndTheFlatOne) {
  StartLevel("Battery", 3);
  ObjectHandler& fresh = Part("FreshBattery");
  TapPart(Part("Lid"));
  EXPECT_FALSE(Part("Lid").IsOpen());
  // Each pass tries the fresh battery before it works the next part, so it is refused three times:
  // at the start, after the latch and after the lid. The flat one comes last, and the next tap
  // fixes it.
  for (const char* name : {"Latch", "Lid", "FlatBattery"}) {
    TapPart(fresh);
    EXPECT_FALSE(fresh.IsFixed) << "before " << name;
    TapPart(Part(name));
  }
  TapPart(fresh);
  EXPECT_TRUE(fresh.IsFixed);
}

TEST_F(BatteryTest, TheLidMustBeClosedAgainAndThenStaysClosed) {
  StartLevel("Battery", 0);
  TapPart(Part("Lid"));
  // Everything but the cover gets one tap while the lid is open; IsContinue then holds until the
  // lid is shut.
  for (const auto& part : FindAll<ObjectHandler>()) {
    if (!part->IsCover()) TapPart(*part);
  }
  EXPECT_TRUE(LevelManager::Instance->IsContinue);
  TapPart(Part("Lid"));
  EXPECT_FALSE(LevelManager::Instance->IsContinue);
  TapPart(Part("Lid"));
  EXPECT_FALSE(Part("Lid").IsOpen());
}

TEST_F(BatteryTest, TheChildsHandComesOnlyForATapThatMovesAPartAndThenLeavesTheScreen) {
  StartLevel("Battery", 3);
  const Handle<MiniGame::HelpingHand> helper = FindObject("HelpingHand")->Require<MiniGame::HelpingHand>();
  const auto grip = [&] { return helper->hand->Grip().Position(); };
  const auto seen = [&] {
    const Vec3 at = Camera::Main()->WorldToViewportPoint(grip());
    return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
  };
  EXPECT_FALSE(seen()) << "It waits out of sight.";
  TapPart(Part("FreshBattery"));
  EXPECT_FALSE(helper->IsHelping()) << "The latch is still shut: nothing moved.";
  EXPECT_FALSE(seen());

  const ObjectHandler& latch = Part("Latch");
  // Tapped directly, as TapPart would let 0.55 seconds pass and the hand must be caught at the
  // latch after 0.25.
  Tap(OnScreen(latch.object().TransformPoint(latch.object().Require<Collider>().centre)));
  RunSeconds(0.25f);
  EXPECT_TRUE(helper->IsHelping());
  EXPECT_LT(Distance(grip(), latch.object().TransformPoint(latch.object().Require<Collider>().centre)), 0.1f);
  RunSeconds(1.5f);
  EXPECT_FALSE(helper->IsHelping());
  EXPECT_FALSE(seen()) << "It has gone again.";
}

TEST_F(BatteryTest, APartWithoutMotionsIgnoresTaps) {
  StartLevel("Battery", 0);
  Part("Lid").Motions.clear();
  // Only the difference across the tap counts, so earlier haptics do not matter.
  const int impacts = Haptics::PlayCount(Haptic::MediumImpact);
  TapPart(Part("Lid"));
  EXPECT_EQ(Haptics::PlayCount(Haptic::MediumImpact), impacts);
}

}  // namespace
}  // namespace Hometide::Battery
