/*
 * Runs the water rings scenes in simulated time and checks how rings are counted, how a level is
 * won, what a tap does and where the physics may carry a ring. The counting tests place rings with
 * Put, let time pass with RunSeconds and read the total from LevelManagement. Put stops the ring
 * and levels it, so what follows comes from the scene and not from earlier motion. Rings are
 * picked by their index in the first AddForceToRings, hooks by the order in which FindAll gives
 * them.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "minigames/arcade/water_rings/add_force_to_rings.h"
#include "minigames/arcade/water_rings/background_sound.h"
#include "minigames/arcade/water_rings/hook.h"
#include "minigames/arcade/water_rings/level_management.h"
#include "minigames/arcade/water_rings/levels.h"
#include "minigames/arcade/water_rings/props.h"
#include "minigames/arcade/water_rings/ring.h"
#include "tests/game_support/game_test.h"

namespace Hometide::WaterRing {
namespace {

class WaterRingsTest : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    StartLevel("WaterRings");
  }

  /// Lets go of a ring, level and at rest, at an offset from the middle of a hook.
  static RigidBody& Put(int ring, int hook, Vec3 offset = kZero) {
    // Both indexes go unchecked into the lists, so the scene must have that many rings and hooks.
    RigidBody& body = *FindAll<AddForceToRings>()[0]->ringsInfluencedByPushing[ring];
    body.object().SetPosition(FindAll<Hook>()[hook]->object().Position() + offset).SetRotation(kNoRotation);
    // A moved body would keep its speed, so a second Put in the same test has to clear both
    // velocities.
    body.velocity = body.angularVelocity = kZero;
    return body;
  }

  static int Counted() { return LevelManagement::Instance->rings; }
};

// The ring spends 0.4 s on the hook, then 0.4 s below it. A timer that ran on after the ring left
// would reach 0.8 s and count it.
TEST_F(WaterRingsTest, ARingCountsFromHalfASecondOnAHookUntilItComesOff) {
  const LevelManagement& level = *LevelManagement::Instance;
  RigidBody& ring = Put(0, 0);
  // Read before the ring counts, as the blink that follows must end on this colour.
  const Color color = ring.object().Require<MeshRenderer>().GetColor();
  RunSeconds(0.4f);
  // The mass changes before the ring counts: at 0.4 s it is already the hooked one.
  EXPECT_EQ(ring.mass, Hook::kHookedMass);
  Put(0, 0, kDown * 1.2f);
  RunSeconds(0.4f);
  EXPECT_EQ(Counted(), 0);

  Put(0, 0);
  // Long enough for the half second and for the blink after it.
  RunSeconds(2);
  EXPECT_EQ(Counted(), 1);
  EXPECT_EQ(level.checkmarks[0]->sprite, level.greenTorusSprite);
  EXPECT_EQ(ring.object().Require<MeshRenderer>().GetColor(), color) << "The blink ends on its own colour.";

  Put(0, 0, kDown * 1.2f);
  // Coming off takes effect without the half second's delay, so 0.1 s is enough.
  RunSeconds(0.1f);
  EXPECT_EQ(Counted(), 0);
  EXPECT_EQ(ring.mass, kRingMass);
  EXPECT_EQ(level.checkmarks[0]->sprite, level.blueTorusSprite);
}

TEST_F(WaterRingsTest, ARingThatLeansOnAHookDoesNotCount) {
  // Without gravity the ring does not sink away from the hook's side during the 1.5 s, three times
  // what a hooked ring needs.
  Put(0, 0, kRight * 0.47f).useGravity = false;
  RunSeconds(1.5f);
  EXPECT_EQ(Counted(), 0);
}

TEST_F(WaterRingsTest, FourRingsInOneFrameWinAndStopTheButton) {
  // Rings 0 and 2 go to hook 0, rings 1 and 3 to hook 1, the second pair 0.2 higher so that it
  // starts above the first. No time passes between the placings, so all four fall due together.
  for (int ring = 0; ring < 4; ++ring) Put(ring, ring % 2, ring < 2 ? kZero : kUp * 0.2f);
  RunSeconds(0.6f);
  ASSERT_EQ(Counted(), 4);
  // Tapped after the fourth ring has counted and before the result is checked: the jet must stay
  // off in between.
  Tap(ScreenShare(0.5f, 0.5f));
  EXPECT_FALSE(FindAll<AddForceToRings>()[0]->particleSystem->IsAlive());
  RunSeconds(2);
  EXPECT_EQ(Outcome(), Result::Win);
}

TEST_F(WaterRingsTest, EachTapBringsBothThumbsDownAndTheyRiseAgain) {
  const auto& thumbs = FindAll<AddForceToRings>()[0]->thumbs;
  // An assertion, since the loops below would pass on an empty list.
  ASSERT_EQ(thumbs.size(), 2u) << "Two hands hold the toy.";
  for (const auto& hand : thumbs) EXPECT_EQ(hand->GetBlendShapeWeight(0), 0);
  Tap(ScreenShare(0.5f, 0.3f));
  // Short enough to catch the thumbs on their way down, before they rise again.
  RunSeconds(0.05f);
  for (const auto& hand : thumbs) EXPECT_GT(hand->GetBlendShapeWeight(0), 50);
  RunSeconds(1);
  for (const auto& hand : thumbs) EXPECT_EQ(hand->GetBlendShapeWeight(0), 0);
}

TEST_F(WaterRingsTest, RingsPushedHardStayInTheWindowOfTheCase) {
  // The case's pillars and top panel stand just inside the water's box; a ring reaching past their inner
  // edges would be drawn into them.
  constexpr float kPillarInside = kTank.x / 2 - 0.03f;
  constexpr float kPanelUnderside = kTank.y - 0.05f;
  // How far a ring reaches along a world axis, from its middle, at its present tilt.
  const auto reach = [](const Object& ring, int axis) {
    const float along = ring.Up()[axis];
    // A level ring has Up (0, 1, 0): it reaches radius plus tube along x, but just the tube along
    // y. The max keeps a rounding error, with along a hair above 1, from giving the root of a
    // negative number.
    return kRingRadius * std::sqrt(std::max(0.0f, 1 - along * along)) + kRingTube;
  };
  const auto& rings = FindAll<AddForceToRings>()[0]->ringsInfluencedByPushing;
  float highest = 0;
  for (int frame = 0; frame < 240; ++frame) {
    // One tap every 12 steps of 1/30 s, or 0.4 s, makes 20 taps in all, so the pushes add up.
    if (frame % 12 == 0) Tap(ScreenShare(0.5f, 0.5f));
    RunSeconds(1 / 30.0f);
    for (const auto& ring : rings) {
      const Vec3 middle = ring->object().Position();
      ASSERT_LE(std::abs(middle.x) + reach(ring->object(), 0), kPillarInside) << "frame " << frame;
      ASSERT_LE(middle.y + reach(ring->object(), 1), kPanelUnderside) << "frame " << frame;
      highest = std::max(highest, middle.y + reach(ring->object(), 1));
    }
  }
  // Rings that never left the bottom would pass the checks above, so the highest point must come
  // within 0.6 of the panel.
  EXPECT_GT(highest, kPanelUnderside - 0.6f) << "The jets must drive the rings up to the top.";
}

TEST_F(WaterRingsTest, NoRockKeepsARingOutOfPlay) {
  // A ring let go over a rock, as near its crown as the walls allow, slides off by itself. A free-standing
  // rock would keep it sitting round its crown like a hat.
  constexpr float kNearestWall = kTank.x / 2 - 0.2f - kRingRadius - kRingTube;
  int rocks = 0;
  for (size_t index = 0; index < Levels().size(); ++index) {
    Scenes::Load(fmt::format("WaterRings{}", index));
    RunSeconds(0.2f);
    for (const Vec3 rock : Levels()[index].rocks) {
      ++rocks;
      for (const float aside : {0.0f, 0.15f, -0.15f}) {
        // Beside a wall the shift is cut back, so that the whole ring still fits between the
        // walls.
        const float x = Clamp(rock.x + aside, -kNearestWall, kNearestWall);
        // The rock's z is added to its height, so it stands for the way up to the crown and not
        // for depth. The ring starts 0.05 clear of it.
        const Vec3 over(x, rock.y + rock.z + kRingTube + 0.05f, 0);
        RigidBody& ring = *FindAll<AddForceToRings>()[0]->ringsInfluencedByPushing[0];
        ring.object().SetPosition(over).SetRotation(kNoRotation);
        ring.velocity = ring.angularVelocity = kZero;
        RunSeconds(2.5f);
        // A ring still sitting on the crown would be above the rock's middle; this one must be 0.3
        // below it.
        EXPECT_LT(ring.object().Position().y, rock.y - 0.3f)
            << "level " << index << ", rock at " << rock.x << ", " << rock.y << ", let go at " << x;
      }
    }
  }
  // Guards against levels without rocks, where the loops would check nothing.
  EXPECT_GT(rocks, 0);
}

TEST_F(WaterRingsTest, TheWaterIsHeardButNotFeltInLaterGames) {
  // Taken before the scenes change, so the checks below show that this same source lives on and
  // plays.
  const Handle<AudioSource> sound = BackgroundSound::Instance->object().Require<AudioSource>();
  for (const char* scene : {"WaterRings1", "DishwasherGame", "WaterRings2"}) {
    Scenes::Load(scene);
    RunSeconds(0.2f);
    ASSERT_TRUE(sound) << scene;
    EXPECT_EQ(FindAll<BackgroundSound>().size(), 1u) << scene;
    EXPECT_TRUE(sound->IsPlaying()) << scene;
    // Both sides must agree: gravity is weaker than 5 in the rings scenes and at least that strong
    // in the other.
    EXPECT_EQ(Physics::Gravity().y > -5, std::string_view(scene).starts_with("WaterRings")) << scene;
  }
  // The loop ended in a rings scene, so this load must bring back the exact default.
  Scenes::Load("DishwasherGame");
  RunSeconds(0.2f);
  EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
}

}  // namespace
}  // namespace Hometide::WaterRing
