/*
 * Plays tweens and sequences on one box over simulated time and checks where it stands and which
 * callbacks ran. Slide makes a linear move, so positions can be worked out in the head, and Note
 * appends to a string whose final text shows both the number and the order of the calls. Positions
 * on the way are compared with a tolerance, but end values exactly, because a finished tween has
 * to land on its target.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

class TweenTest : public EngineTest {
protected:
  float X() const { return box.Position().x; }

  Tween Slide(float to, float seconds) { return TweenMoveX(box, to, seconds).SetEase(Ease::Linear); }

  // The callback writes to the fixture through this, so it must not run after the test has ended.
  Tween::Callback Note(std::string text) {
    return [this, text] { notes += text; };
  }

  Object& box = NewObject("Box");
  std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = TweenMove(box, {10.1f, 0, 0}, 1).SetDelay(0.5f);
  tween.OnStart(Note("start ")).OnComplete(Note("complete ")).OnKill(Note("kill"));
  RunSeconds(0.25f);
  // Moved while the delay still runs, so the tween has to start from 2.1. Halfway it is at 2.1 + 8
  // * 0.75 = 8.1.
  box.SetPosition({2.1f, 0, 0});
  RunSeconds(0.75f);
  EXPECT_NEAR(X(), 8.1f, 1e-3f) << "out-quad is three quarters there at half time";
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 10.1f);
  EXPECT_EQ(notes, "start complete kill");
  EXPECT_FALSE(tween.IsActive());
  // A handle may outlive its tween; completing it again must not repeat any callback.
  tween.Complete();
  EXPECT_EQ(notes, "start complete kill");
}

TEST_F(TweenTest, LoopsByEachRule) {
  const struct {
    LoopType type;
    float inSecondLoop;
    // At a quarter of the second loop, Restart is at 1 again, Yoyo has come back from 4 to 3, and
    // Incremental goes on from 4 to 5.
    float atEnd;
  } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};

  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    box.SetPosition(kZero);
    notes.clear();
    Slide(4, 1).SetLoops(2, type).OnStepComplete(Note("s")).OnComplete(Note("c"));
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), inSecondLoop, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(X(), atEnd);
    // The last loop reports its step as well, before the completion.
    EXPECT_EQ(notes, "ssc");
  }
}

TEST_F(TweenTest, RelativeFromAndSpeedBased) {
  box.SetPosition({1, 0, 0});
  // Relative makes the target 1 + 6 = 7, and From swaps the ends, which moves the box at once.
  // Speed-based reads the 3 as units per second, so the way of 6 takes 2 seconds.
  const Tween tween = Slide(6, 3).SetRelative().From().SetSpeedBased();
  EXPECT_EQ(X(), 7);
  RunSeconds(1);
  EXPECT_NEAR(X(), 4, 1e-3f);
  RunSeconds(1);
  EXPECT_EQ(X(), 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyUnpausedRealTimeTweensPlayAtTimeScaleZero) {
  Time::SetScale(0);
  Color color = kBlack;
  Slide(1, 1);
  // The tween writes through the pointer, so color must live until it has ended.
  const Tween real =
      TweenValue(box, &color, kWhite, 1).SetEase(Curve::Linear({{0, 0}, {1, 1}})).SetRealTime();
  RunSeconds(0.5f);
  real.Pause();
  // The paused second doesn't count: half a second before it and half a second after it make up
  // the whole duration.
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_NEAR(color.g, 0.5f, 1e-3f);
  real.Play();
  RunSeconds(0.5f);
  EXPECT_EQ(color, kWhite);
}

TEST_F(TweenTest, KillsAndCompletesByOwner) {
  Object& other = NewObject("Other");
  TweenScale(other, 2, 1);
  Slide(4, 1).OnComplete(Note("complete ")).OnKill(Note("kill "));
  RunSeconds(0.25f);
  KillTweens(box);
  RunSeconds(0.25f);
  EXPECT_NEAR(X(), 1, 1e-3f);
  EXPECT_EQ(notes, "kill ");

  // Completing skips the delay of 5 seconds too. The slide that the callback starts must not be
  // completed by the same call.
  Slide(9, 1).SetDelay(5).OnComplete([this] { Slide(0, 1); });
  CompleteTweens(box);
  EXPECT_EQ(X(), 9);
  EXPECT_TRUE(IsTweening(box)) << "what the callback started plays on";
  EXPECT_TRUE(IsTweening(other));
  KillAllTweens();
  EXPECT_FALSE(IsTweening(box) || IsTweening(other));
}

TEST_F(TweenTest, DiesSilentlyWithAnyOfItsOwners) {
  Object& other = NewObject("Other");
  TweenScale(other, 2, 1).OnComplete(Note("a")).OnKill(Note("b"));
  // The box lives on, but the tie to other ends this slide at about 2, and no callback is told,
  // not even OnKill.
  Slide(4, 1).TieTo(other).OnComplete(Note("c"));
  NewSequence(box).Append(TweenScale(other, 3, 1)).AppendCallback(Note("d"));
  RunSeconds(0.5f);
  other.Destroy();
  RunSeconds(1);
  EXPECT_LT(X(), 2.1f);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, SurvivesCallbacksThatThrowKillAndStart) {
  TweenValue(box, 0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
  // The completion still runs after the callback has thrown. It kills and adds tweens while they
  // are being updated, so the update must withstand a list that shrinks and grows under it.
  DelayedCall(box, 0.1f, [] { throw std::runtime_error("bad callback"); }).OnComplete([this] {
    KillAllTweens();
    for (int i = 0; i < 100; ++i) Slide(5, 0.1f);
  });
  // Due at the same moment but created later, so it is killed before its turn comes.
  DelayedCall(box, 0.1f, Note("killed first"));
  RunSeconds(0.3f);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(notes, "");
  // A setter that throws is reported once, not again with each frame.
  EXPECT_EQ(LoggedCount("bad setter"), 1);
  ExpectError("bad setter");
  ExpectError("bad callback");
}

TEST_F(TweenTest, IsCompleteWhenAnEqualWaitEndsAndCanBeAwaited) {
  // A coroutine lambda reads its captures from the closure object, so that has to live as long as
  // the routine.
  const auto script = [this]() -> Routine {
    // Rounding differs between these durations; with each of them the tween must be over when a
    // wait of equal length returns.
    for (const float seconds : {0.05f, 0.1f, 0.2f, 0.25f, 0.7f}) {
      const Tween tween = Slide(seconds, seconds);
      co_await Wait(seconds);
      EXPECT_FALSE(tween.IsActive()) << seconds;
    }
    co_await Slide(3, 0.5f);
    EXPECT_EQ(X(), 3);
    // An endless tween never completes, so being killed has to release the routine that awaits it.
    DelayedCall(box, 0.1f, KillAllTweens);
    co_await Slide(4, 1).SetLoops(kEndlessLoops);
    notes = "done";
  };
  RunRoutine(&box, AsRoutine(script));
  RunSeconds(3);
  EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
  const auto yawHalfWay = [this](float to, RotateMode mode) {
    box.SetEulerAngles({0, 10, 0});
    const Tween tween = TweenRotate(box, {0, to, 0}, 1, mode).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    tween.Kill();
    return box.EulerAngles().y;
  };
  // From 10 to 310 the short way is -60, and half of it leads to -20, which reads as 340.
  EXPECT_NEAR(yawHalfWay(310, RotateMode::Shortest), 340, 0.1f);
  // The whole way is 410 - 10 = 400, so halfway the yaw is 10 + 200 = 210.
  EXPECT_NEAR(yawHalfWay(410, RotateMode::Beyond360), 210, 0.1f);
}

TEST_F(TweenTest, JumpsAndFollowsPathsByDistance) {
  TweenJump(box, {4, 2, 0}, 3, 1);
  RunSeconds(0.5f);
  // Halfway along the straight line y is 1, and the jump adds its height of 3.
  EXPECT_THAT(box.Position(), IsNear({2, 4, 0}));
  RunSeconds(0.5f);
  EXPECT_EQ(box.Position(), Vec3(4, 2, 0));

  TweenPath(box, {{4, 2, 1}, {1, 2, 1}}, 1, {.lookAhead = true}).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  // The path is 1 + 3 = 4 long. Half of it is the whole first leg and 1 of the second.
  EXPECT_THAT(box.Position(), IsNear({3, 2, 1}));
  EXPECT_THAT(box.Forward(), IsNear(kLeft));
  RunSeconds(0.5f);
  EXPECT_EQ(box.Position(), Vec3(1, 2, 1));
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeBackToRest) {
  box.SetEulerAngles({0, 30, 0});
  const Tween punch = TweenPunchScale(box, Vec3(0.5f), 1).SetLoops(kEndlessLoops);
  TweenShakeRotation(box, Vec3(10), 1);
  float smallest = 1, largest = 1, widestTurn = 0;
  for (int frame = 0; frame < 65; ++frame) {
    RunFrames();
    smallest = std::min(smallest, box.LocalScale().x);
    largest = std::max(largest, box.LocalScale().x);
    widestTurn = std::max(widestTurn, Angle(box.Rotation(), Euler(0, 30, 0)));
  }
  EXPECT_NEAR(largest, 1.5f, 0.02f);
  EXPECT_NEAR(smallest, 0.56f, 0.03f);
  EXPECT_NEAR(widestTurn, 10, 1);
  // An endless punch has no last loop to run to, yet completing it must put the scale back to
  // rest. The shake isn't completed here and has to end by itself within the frames above.
  punch.Complete();
  EXPECT_EQ(box.LocalScale(), kOne);
  EXPECT_THAT(box.EulerAngles().y, testing::FloatNear(30, 1e-3f));
}

TEST_F(TweenTest, SequenceLaysOutItsStepsInTime) {
  NewSequence(box)
      .Append(Slide(2, 1).OnComplete(Note("a")))
      .AppendInterval(1)
      .Append(Slide(6, 1))
      .Join(TweenMoveY(box, 8, 2).SetEase(Ease::Linear))
      .AppendCallback(Note("c"))
      .InsertCallback(1.5f, Note("b"))
      .OnComplete(Note("d"));
  RunSeconds(2.5f);
  // The second slide starts at 2 seconds from x = 2 and is half done: 2 + 4 * 0.5 = 4. The joined
  // move starts with it but takes twice as long: 8 * 0.25 = 2.
  EXPECT_THAT(box.Position(), IsNear({4, 2, 0}));
  EXPECT_EQ(notes, "ab");
  CompleteTweens(box);
  EXPECT_EQ(box.Position(), Vec3(6, 8, 0));
  EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, SequenceLoopsReplayItsStepsAndCallbacks) {
  const struct {
    LoopType type;
    float inSecondLoop;
    // Restart puts the box back to 0 and is at 1 after half a second. Yoyo plays the last step
    // backwards, from 6 towards 2, and is at 4; its way back runs no callbacks, so only the first
    // and third loops leave notes.
    const char* notes;
  } cases[] = {{LoopType::Restart, 1, "<><><>"}, {LoopType::Yoyo, 4, "<><>"}};

  for (const auto& [type, inSecondLoop, expectedNotes] : cases) {
    box.SetPosition(kZero);
    notes.clear();
    const Sequence sequence =
        NewSequence(box).AppendCallback(Note("<")).Append(Slide(2, 1)).Append(Slide(6, 1));
    sequence.AppendCallback(Note(">")).SetLoops(3, type);
    RunSeconds(2.5f);
    EXPECT_NEAR(X(), inSecondLoop, 1e-3f);
    RunSeconds(3.5f);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(notes, expectedNotes);
  }
}

TEST_F(TweenTest, AStepMayKillItsSequence) {
  Object& owner = NewObject("Owner");
  const Tween later = Slide(9, 0.1f);
  // The sequence belongs to owner but its steps to the box, so KillTweens(box) reaches them from
  // inside a step's own callback. The later slide must then never play.
  NewSequence(owner).Append(Slide(1, 0.1f).OnComplete([this] { KillTweens(box); })).Append(later);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 1);
  EXPECT_FALSE(later.IsActive());
}

}  // namespace
}  // namespace Hometide
