/*
 * Checks when coroutine routines start, resume and end, and how they share a frame with their
 * owner component. The tests start routines on components of a fresh object, advance the engine by
 * whole frames and read counters that the routines write through references. The last test turns
 * to Slot, whose list of callbacks changes in the middle of a call.
 */
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using RoutineTest = EngineTest;

Task<int> Answer() {
  co_await Wait(0.5f);
  co_return 42;
}

// Counts once before its first wait, so the total is one more than the number of frames it lived
// through.
Routine CountFrames(int* count) {
  for (;; co_await NextFrame()) ++*count;
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndAwaitsOtherTasks) {
  int step = 0;
  const RoutineId routine = NewObject("Owner").Add<Component>().StartRoutine([&]() -> Routine {
    step = 1;
    step = co_await Answer();
  });
  // The half-second wait ends on the 30th frame, so after 29 the step must still be 1.
  RunFrames(29);
  EXPECT_EQ(step, 1);
  RunFrames();
  EXPECT_EQ(step, 42);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsWithItsOwnerButNotWhenTheOwnerIsOnlyDisabled) {
  // Out of 1 count at the start and 3 frames, a disabled owner keeps all 4. A deactivated object
  // or an explicit stop leaves 1, and a destroyed component's routine still counts one more frame.
  const std::tuple<std::function<void(Component&)>, int> cases[] = {
      {[](Component& owner) { owner.SetEnabled(false); }, 4},
      {[](Component& owner) { owner.object().SetActive(false).SetActive(true); }, 1},
      {[](Component& owner) { owner.StopAllRoutines(); }, 1},
      {[](Component& owner) { owner.DestroyComponent(); }, 2},
  };
  for (const auto& [act, expected] : cases) {
    int count = 0;
    auto& owner = NewObject("Owner").Add<Component>();
    const RoutineId routine = owner.StartRoutine(CountFrames(&count));
    act(owner);
    RunFrames(3);
    EXPECT_EQ(count, expected);
    // The disabled owner's routine is still running here and would go on writing to count after
    // this pass of the loop ends.
    routine.Stop();
  }
}

TEST_F(RoutineTest, AThrowEndsOnlyTheRoutineThatThrew) {
  int count = 0;
  auto& owner = NewObject("Owner").Add<Component>();
  owner.After(0, [] { throw std::runtime_error("slip"); });
  owner.StartRoutine([]() -> Routine {
    // The empty handle throws while the condition is being polled. One log entry shows that the
    // routine ended instead of being polled again.
    co_await WaitUntil([] { return Time::FrameCount() > 0 && Handle<Object>()->IsActive(); });
  });
  owner.StartRoutine(CountFrames(&count));
  RunFrames(3);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(LoggedCount("empty handle"), 1);
  ExpectError("slip");
  ExpectError("empty handle");
}

// Each hand-over between tasks must be a tail call, which instrumented builds have been known to lose.
TEST_F(RoutineTest, AMillionTasksThatNeverWaitDoNotFillTheStack) {
  const auto one = []() -> Task<int> { co_return 1; };
  int sum = 0;
  NewObject("Counter").Add<Component>().StartRoutine([&]() -> Routine {
    for (int i = 0; i < 1'000'000; ++i) sum += co_await one();
  });
  // No frame is run: without a wait, the whole loop finishes inside StartRoutine.
  EXPECT_EQ(sum, 1'000'000);
}

TEST_F(RoutineTest, ASlotMayChangeWhileItRuns) {
  Slot<int> slot;
  std::string calls;
  auto& leaver = NewObject("Leaver").Add<Component>();
  auto& mortal = NewObject("Mortal").Add<Component>();
  // Round 1 gives "ac": b is removed before its turn, and d, added during the call, waits for the
  // next. Round 2 gives "ad", as c went with its owner.
  slot += [&](int round) {
    calls += 'a';
    slot.Remove(&leaver);
    if (round == 1) slot += [&](int) { calls += 'd'; };
  };
  slot.Add(&leaver, [&](int) { calls += 'b'; });
  slot.Add(&mortal, [&](int) { calls += 'c'; });

  slot(1);
  mortal.DestroyComponent();
  RunFrames();
  slot(2);
  EXPECT_EQ(calls, "acad");
}

}  // namespace
}  // namespace Hometide
