#include "art/family/person.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "minigames/hair/plug_in/game_manager.h"
#include "minigames/hair/plug_in/levels.h"
#include "minigames/hair/plug_in/props.h"
#include "shell/game_master.h"
#include "template/tessary.h"
#include "template/ui/post_it.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"
#include "tests/game_support/game_test.h"

namespace Hometide::PlugIn {
namespace {

class PlugInTest : public GameTest {
protected:
  static GameManager& Game() { return *GameManager::Instance; }

  static Object& SlotAt(int index) { return *Game().socket->slots[index]; }

  bool RunUntilPlayable() {
    return RunUntil([] { return Game().TakesInput(); });
  }

  void StartSetLevel() {
    StartLevel("PlugIn", 0);
    ASSERT_TRUE(RunUntilPlayable());
  }

  /// Every level lays its tangle out; this one is whirled instead. Stops before the level's first frame.
  void LoadWhirledLevel() {
    StartLevel("PlugIn", 4);
    const Handle<GameManager> old = GameManager::Instance;
    GameMaster::LevelRestarted();
    ASSERT_TRUE(RunUntil([&] { return !old && GameManager::Instance; }));
    Game().cablePositions.reset();
  }
};

TEST_F(PlugInTest, TapsTakeAPlugSwapItForAnotherAndPutItDown) {
  StartSetLevel();
  CableHandle& left = *Game().handles[1];
  CableHandle& right = *Game().handles[0];
  ASSERT_EQ(left.pluggedSocket, &SlotAt(1));
  Tap(ScreenShare(0.5f, 0.7f));
  EXPECT_EQ(Game().GetHeldCable(), nullptr);
  Tap(OnScreen(SlotAt(1)));
  EXPECT_EQ(Game().GetHeldCable(), &left);
  Tap(OnScreen(SlotAt(2)));
  EXPECT_EQ(Game().GetHeldCable(), &right);
  EXPECT_EQ(left.pluggedSocket, &SlotAt(1));
  Tap(OnScreen(SlotAt(3)));
  RunSeconds(2);
  EXPECT_THAT(right.object().Position(), IsNear(SlotAt(3).Position()));
}

/// A half-faded arm reads as a ghost's: the mother's arms reach in and out whole, or are not drawn.
TEST_F(PlugInTest, TheArmsAreSolidOrHiddenAsTheyReachInAndOut) {
  StartSetLevel();
  int seenShown = 0;
  const auto check = [&] {
    for (const Art::Side side : {Art::Side::Left, Art::Side::Right}) {
      SkinnedMeshRenderer& skin = Game().mommyHands->HandOn(side).Skin();
      if (!skin.IsEnabled()) continue;
      ++seenShown;
      EXPECT_EQ(skin.OwnMaterial().GetColor(Material::kColor).a, 1);
    }
  };
  Tap(OnScreen(SlotAt(1)));
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    check();
  }
  Tap(OnScreen(SlotAt(1)));
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    check();
  }
  EXPECT_GT(seenShown, 0);
}

/// A lifted plug never hangs in the air by itself: the hand that put it down stays on it until it is home.
TEST_F(PlugInTest, AHandStaysOnAPlugPutDownUntilItIsHome) {
  StartSetLevel();
  CableHandle& plug = *Game().handles[1];
  const auto handShown = [] {
    return std::ranges::any_of(std::array{Art::Side::Left, Art::Side::Right}, [](Art::Side side) {
      return Game().mommyHands->HandOn(side).Skin().IsEnabled();
    });
  };
  Tap(OnScreen(SlotAt(1)));
  RunSeconds(0.6f);
  ASSERT_TRUE(handShown());
  Tap(OnScreen(SlotAt(3)));
  const auto isHome = [&] { return std::abs(plug.X() - SlotAt(3).Position().x) < 0.02f; };
  for (int frame = 0; frame < 120 && !isHome(); ++frame) {
    RunFrames();
    if (!isHome()) EXPECT_TRUE(handShown()) << "frame " << frame;
  }
  ASSERT_TRUE(isHome());
  EXPECT_TRUE(RunUntil([&] { return !handShown(); }, 1.5f));
}

/// A safety cap closes a hole: no plug can go there, and the open holes keep their places along the strip.
TEST_F(PlugInTest, ACappedHoleIsNoSlot) {
  for (int index = 0; index < std::ssize(Levels()); ++index) {
    const Level& level = Levels()[index];
    if (level.capped.empty()) continue;
    SCOPED_TRACE(index);
    StartLevel("PlugIn", index);
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_EQ(std::ssize(Game().socket->slots), level.slots - std::ssize(level.capped));
    const float stripX = Game().socket->object().Position().x;
    for (const int hole : level.capped) {
      const float x = stripX + SlotX(hole, level.slots);
      for (const auto& slot : Game().socket->slots) EXPECT_GT(std::abs(slot->Position().x - x), 0.01f);
    }
    // A dragged plug reaches the open slots at either end.
    for (const auto& slot : Game().socket->slots) {
      const float range = Game().handlesXRange * (Game().socket->slots.size() >= 6 ? 1.25f : 1);
      EXPECT_LE(std::abs(slot->Position().x), range);
    }
  }
}

TEST_F(PlugInTest, APlugTakesTheNearestFreeSlotWithinTheSquareOfTheReach) {
  StartSetLevel();
  const CableHandle& left = *Game().handles[1];
  const float nearTakenSlot = SlotAt(2).Position().x + 0.01f;
  EXPECT_EQ(Game().FindSocketForHandle(left, nearTakenSlot), &SlotAt(3));
  Game().cableSocketCalculationMaxDistance = 0.5f;
  EXPECT_EQ(Game().FindSocketForHandle(left, nearTakenSlot), nullptr);
}

TEST_F(PlugInTest, AfterTheWhirlEveryPlugHasASlotHoweverFarAway) {
  LoadWhirledLevel();
  Game().cableSocketCalculationMaxDistance = 0.01f;
  ASSERT_TRUE(RunUntilPlayable());
  for (const auto& plug : Game().handles) EXPECT_TRUE(plug->pluggedSocket);
  EXPECT_GE(Game().Score(), 1);
}

TEST_F(PlugInTest, AWhirlThatTanglesNothingIsGivenUp) {
  LoadWhirledLevel();
  Game().cablesShuffleSpeed = 0;
  EXPECT_TRUE(RunUntil([this] { return LoggedCount("not tangled") == 1; }));
  EXPECT_TRUE(RunUntil([this] { return Outcome() == Result::Win; }));
}

/// The result card comes over the middle of the screen: the closing view keeps her cheering face above it.
TEST_F(PlugInTest, TheWinCardLeavesHerFaceClear) {
  LoadWhirledLevel();
  Game().cablesShuffleSpeed = 0;
  ASSERT_TRUE(RunUntil([this] { return Outcome() == Result::Win; }));
  const PostIt& card = *Tessary::UI().Views().postIt;
  ASSERT_TRUE(RunUntil([&card] { return card.object().IsActiveInHierarchy(); }, 4));
  RunSeconds(1);
  const Rect covered = card.object().Require<RectTransform>().ScreenRect();
  const Object& girl = *FindObject("Girl");
  const Vec2 face = OnScreen(girl.GetInChildren<Art::Person>()->GetHead().object().Position());
  EXPECT_FALSE(covered.Contains(face)) << "her face at " << face.x << ", " << face.y;
}

/// The goal shows under the top bar as the scene opens: the opening view keeps her eyes and brows below it,
/// on a 9:16 screen and a taller one, on every day.
TEST_F(PlugInTest, TheOpeningGoalLeavesHerFaceClear) {
  for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200)}) {
    config.screenSize = screen;
    Restart();
    for (int level = 0; level < std::ssize(Levels()); ++level) {
      SCOPED_TRACE(testing::Message() << screen.y << " high, level " << level);
      StartLevel("PlugIn", level);
      ASSERT_TRUE(RunUntil([] { return Time::SinceSceneLoad() >= 0.6f; }));
      ASSERT_TRUE(Tessary::UI().IsVisible(UIElementType::CalloutText));
      const Object* callout = FindObject("Callout");
      ASSERT_NE(callout, nullptr);
      const Rect covered = callout->Require<RectTransform>().ScreenRect();
      const Object& head = FindObject("Girl")->GetInChildren<Art::Person>()->GetHead().object();
      // Her brows lie about half the head's size above its middle.
      const Vec2 brows = OnScreen(head.Position() + kUp * (0.5f * head.WorldScale().y));
      EXPECT_LT(brows.y, covered.min.y) << "her brows at " << brows.y << ", the goal from " << covered.min.y;
    }
  }
}

// Not only her face's middle: her whole head, hair included, shows between the day's label and the card, on a
// 9:16 screen and a taller one, and the lit devices are still in the picture below the card.
TEST_F(PlugInTest, TheWinCardLeavesHerWholeHeadClearOnEitherScreen) {
  for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200)}) {
    SCOPED_TRACE(screen.y);
    config.screenSize = screen;
    Restart();
    LoadWhirledLevel();
    Game().cablesShuffleSpeed = 0;
    ASSERT_TRUE(RunUntil([this] { return Outcome() == Result::Win; }));
    const PostIt& card = *Tessary::UI().Views().postIt;
    ASSERT_TRUE(RunUntil([&card] { return card.object().IsActiveInHierarchy(); }, 4));
    RunSeconds(1);
    const Rect covered = card.object().Require<RectTransform>().ScreenRect();
    const Camera& camera = *Camera::Main();
    const Object& head = FindObject("Girl")->GetInChildren<Art::Person>()->GetHead().object();
    const Vec3 middle = camera.WorldToScreenPoint(head.Position());
    const float radius =
        1.2f *
        Length(Vec2(camera.WorldToScreenPoint(head.Position() + camera.object().Up() * head.WorldScale().y)) -
               Vec2(middle));
    EXPECT_GT(middle.y - radius, covered.max.y) << "her chin is under the card";
    EXPECT_LT(middle.y + radius, screen.y - 170 * Canvas::PixelsPerUnit()) << "her hair is under the label";
    EXPECT_GT(middle.x - radius, 0);
    EXPECT_LT(middle.x + radius, screen.x);
    EXPECT_GT(radius, 0.07f * screen.x) << "her face is too small to read";
    for (const auto& lit : Game().poweredEffects) {
      const Vec3 device = camera.WorldToViewportPoint(lit->Position());
      EXPECT_TRUE(device.x > 0 && device.x < 1 && device.y > 0 && device.y < 1)
          << "a lit device is out of the picture, at " << device.x << ", " << device.y;
    }
  }
}

TEST_F(PlugInTest, AWhirlThatOutlastsTheGoalShowsItAgainOnceTheScreenClears) {
  LoadWhirledLevel();
  // The shell shows the goal for a second and a half from the scene's start, behind the whirl's black.
  ASSERT_TRUE(RunUntil([] { return Time::SinceSceneLoad() >= 2.5f; }));
  EXPECT_TRUE(Tessary::UI().IsVisible(UIElementType::CalloutText));
  EXPECT_TRUE(RunUntil([] { return !Tessary::UI().IsVisible(UIElementType::CalloutText); }, 2));
}

TEST_F(PlugInTest, LeavingMidWhirlRestoresTheFixedStepAndThePace) {
  LoadWhirledLevel();
  RunSeconds(0.15f);
  ASSERT_LT(Time::FixedDelta(), Time::kDefaultFixedDelta);
  ASSERT_GT(Time::Scale(), 1) << "The whirl behind the black runs fast.";
  Game().object().Destroy();
  for (const auto& plug : Game().handles) plug->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(Time::FixedDelta(), Time::kDefaultFixedDelta);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlugInTest, PlayBeginsAtTheGamesOwnPace) {
  LoadWhirledLevel();
  ASSERT_TRUE(RunUntil([&] { return Game().TakesInput(); }));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::FixedDelta(), Time::kDefaultFixedDelta);
}

/// Every level opens on its laid-out tangle at once, with the goal up, and not on a dimmed whirl.
TEST_F(PlugInTest, EveryLevelOpensTangledWithItsGoalShowing) {
  for (int level = 0; level < std::ssize(Levels()); ++level) {
    SCOPED_TRACE(level);
    StartLevel("PlugIn", level);
    ASSERT_TRUE(Game().cablePositions);
    // Five frames and a quarter-second fade: the tangle is laid and the screen clear, and the goal still up.
    ASSERT_TRUE(RunUntil([] { return Time::SinceSceneLoad() >= 0.6f; }));
    EXPECT_EQ(Game().GameState(), GameManager::State::Playing);
    EXPECT_TRUE(Tessary::UI().IsVisible(UIElementType::CalloutText));
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_LT(Time::SinceSceneLoad(), 2.5f);
    EXPECT_GE(Game().CalculateScore(), 1);
    EXPECT_FALSE(Game().IsWinScenario());
  }
}

TEST(PlugInLevels, ATwistBeyondTheCablesIsNamed) {
  Level level = Levels().front();
  level.setTangle = {{1, 2, 3}};
  EXPECT_THAT([&] { Validate(level); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("from place 1")));
}

TEST(PlugInLevels, ASetTangleWithTooShortACableIsNamed) {
  const LevelData layout{{{.positions = {kZero, kDown}}, {.positions = {kZero}}}};
  EXPECT_THAT([&] { layout.Validate(); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Cable 1")));
}

TEST(PlugInLevels, CapsOffTheStripOrTooManyAreNamed) {
  struct Case {
    std::vector<int> capped;
    const char* named;
  };

  for (const auto& [capped, named] : {Case{{5}, "hole 5"}, Case{{-1}, "hole -1"}, Case{{0, 0}, "hole 0"},
                                      Case{{0, 4}, "3 slots for 2 plugs"}}) {
    Level level = Levels()[1];
    level.capped = capped;
    EXPECT_THAT([&] { Validate(level); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(named)))
        << named;
  }
}

TEST(PlugInLevels, AStripWithNoSlotToSpareIsNamed) {
  Level level = Levels().back();
  level.slots = 4;
  EXPECT_THAT([&] { Validate(level); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("4 slots for 4 plugs")));
}

}  // namespace
}  // namespace Hometide::PlugIn
