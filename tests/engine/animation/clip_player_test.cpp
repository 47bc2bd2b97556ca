/*
 * Plays clips on a small hierarchy and checks what they leave behind: poses, field values, active
 * flags and the order of events. Play shows the first pose and time then moves by frames, or by
 * direct calls to Advance where the size of the step matters. Events are joined into one string,
 * so a lost, repeated or misplaced one shows up.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

struct Fader : Component {
  float alpha = 1;
};

class ClipPlayerTest : public EngineTest {
protected:
  ClipPlayerTest() {
    player.onEvent += [this](const std::string& name) { events += name; };
  }

  Object& root = NewObject("Root");
  Object& title = root.AddChild("Panel").AddChild("Title", {0, 5, 0});
  ClipPlayer& player = root.Add<ClipPlayer>();
  std::string events;
};

TEST_F(ClipPlayerTest, DrivesEveryKindOfTrackAndHoldsTheEnd) {
  const Fader& fader = title.Add<Fader>();
  // Targets are found by path, by bare name at any depth, or as the player's own object for the
  // empty path.
  player.AddClip(Clip("Show", 1)
                     .Scale("Panel/Title", {{0, 0}, {1, 2}})
                     .MoveBy("Title", {{0, 0}, {1, {4, 0, 0}}})
                     .Float("Title", &Fader::alpha, {{0, 0}, {1, 0.5f}})
                     .Active("Panel", {{0, true}, {0.9f, false}})
                     .Interpolate(Interpolation::Linear)
                     .Rotation("", {{0, 0}, {1, {0, 540, 0}}}));
  player.Play();
  EXPECT_EQ(title.LocalScale(), kZero) << "the first pose shows at once";
  RunSeconds(0.5f);
  EXPECT_THAT(title.LocalScale(), IsNear(kOne));
  EXPECT_THAT(title.LocalPosition(), IsNear({2, 5, 0}));
  // Halfway to 540 is 270 degrees, which faces left. The angle itself is interpolated, so turns of
  // more than half a circle survive.
  EXPECT_THAT(root.Forward(), IsNear(kLeft));
  EXPECT_NEAR(fader.alpha, 0.25f, 1e-3f);
  EXPECT_TRUE(title.IsActiveInHierarchy());
  RunSeconds(0.6f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(title.IsActiveInHierarchy());
  // The last pose is written although the panel went inactive at 0.9 s.
  EXPECT_EQ(title.LocalScale(), Vec3(2));
}

TEST_F(ClipPlayerTest, OffsetsDoNotBuildUpButFollowAMovedObject) {
  player.AddClip(Clip("Nudge", 0.1f).MoveBy("Title", {{0, 0}, {0.1f, {1, 0, 0}}}));
  const auto nudge = [this] {
    player.Play();
    RunSeconds(0.2f);
    return title.LocalPosition();
  };
  nudge();
  // The second play adds its offset to the resting place, not to where the first one ended, which
  // would give x = 2.
  EXPECT_EQ(nudge(), Vec3(1, 5, 0));
  // A position set from outside becomes the new resting place.
  title.SetLocalPosition({0, 0, 7});
  EXPECT_EQ(nudge(), Vec3(1, 0, 7));
}

TEST_F(ClipPlayerTest, RaisesEachEventOncePerPassHoweverLongTheStep) {
  const std::pair<Wrap, const char*> cases[] = {
      {Wrap::Once, "abc"}, {Wrap::Loop, "abcabcab"}, {Wrap::PingPong, "abcbab"}};
  for (const auto& [wrap, expected] : cases) {
    player.AddClip(Clip("Snip", 1, wrap).Event(1, "c").Event(0, "a").Event(0.5f, "b"));
    // One step spans several passes; eleven steps of 0.25 s land exactly on the events.
    for (const int steps : {1, 11, 200}) {
      events.clear();
      player.Play();
      for (int i = 0; i < steps; ++i) player.Advance(2.75f / static_cast<float>(steps));
      EXPECT_EQ(events, expected) << steps;
    }
  }
}

TEST_F(ClipPlayerTest, ResumesWhereItStoppedAtItsOwnSpeedInRealTime) {
  Time::SetScale(0);
  player.realTime = true;
  player.speed = 2;
  player.AddClip(Clip("Snip", 2).Loop().Event(1, "x")).Play();
  RunSeconds(1.75f);
  player.Stop();
  RunSeconds(1);
  // 1.75 s at double speed is 3.5 s of a 2 s clip, and whole passes are counted.
  EXPECT_NEAR(player.NormalizedTime(), 1.75f, 1e-3f);
  player.Play("Snip", player.NormalizedTime());
  RunSeconds(0.5f);
  // The events at 1 s and 3 s came before the stop. Resuming runs from 3.5 s to 4.5 s, so it must
  // add none.
  EXPECT_EQ(events, "xx");
}

TEST_F(ClipPlayerTest, ReportsUnknownClipsAndPathsAndOutlivesItsTargets) {
  player.AddClip(Clip("Show", 1).Scale("Nowhere", {{0, 1}}).Scale("Title", {{0, 3}}));
  player.Play("Hide");
  ExpectError("no clip \"Hide\"");
  player.Play("Show");
  EXPECT_EQ(title.LocalScale(), Vec3(3));
  title.Destroy();
  RunFrames(3);
  // The missing path is logged once, not again in each frame.
  EXPECT_EQ(LoggedCount("Nowhere"), 1);
  ExpectError("Nowhere");
}

}  // namespace
}  // namespace Hometide
