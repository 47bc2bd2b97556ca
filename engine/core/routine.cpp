/*
 * Runs coroutines in step with the frame. RunRoutine starts one at once, and a `co_await` of a
 * Waiting notes itself in the scheduler's current routine, even from a nested task. ResumeRoutines
 * then tests the waits that belong to its point of the frame and resumes the routines whose wait
 * is over. Stopping only sets a flag; the coroutine frames are destroyed later, in DropEnded.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Hometide {

struct Detail::RunningRoutine {
  Routine body;
  Handle<const Tracked> owner;
  bool owned = false;
  bool ended = false;
  /// The innermost awaited task, which is where the routine goes on.
  std::coroutine_handle<> waiter;
  /// Lives in the waiter's frame.
  const Waiting* waiting = nullptr;

  // `owned` tells a routine that never had an owner from one whose owner is gone.
  bool IsRunning() const { return !ended && (!owned || owner); }
};

namespace {

using Detail::RunningRoutine;

/// Sums of frame times fall a hair short of the round figures that routines wait for.
constexpr double kTimeSlack = 1e-5;

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  RunningRoutine* current = nullptr;

  // Saves and restores `current`, since a routine may start another while it runs. An exception
  // that ended the body is kept in its task and surfaces in `await_resume`, within Guarded.
  void Resume(RunningRoutine& routine) {
    RunningRoutine* const outer = std::exchange(current, &routine);
    routine.waiting = nullptr;
    routine.waiter.resume();
    current = outer;
    if (!routine.body.await_ready()) return;
    routine.ended = true;
    Guarded([&] { routine.body.await_resume(); });
  }

  /// A frame's locals may start or stop routines as they are destroyed, so the list is settled first.
  void DropEnded() {
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
      if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
  }
};

// The frame test makes even Wait(0) last until the next frame. Wait(0.5) called at 2.0 is due at
// 2.49999.
Waiting WaitOn(double Clock::* hand, float seconds) {
  const Clock& clock = PerRun<Clock>();
  return {[&clock, hand, frame = clock.frame, due = clock.*hand + seconds - kTimeSlack] {
    return clock.frame > frame && clock.*hand >= due;
  }};
}

}  // namespace

void Waiting::await_suspend(std::coroutine_handle<> waiter) {
  RunningRoutine& routine = *PerRun<Scheduler>().current;
  routine.waiter = waiter;
  routine.waiting = this;
}

Waiting Wait(float seconds) { return WaitOn(&Clock::now, seconds); }

Waiting WaitReal(float seconds) { return WaitOn(&Clock::realNow, seconds); }

Waiting WaitFrames(int count) {
  return {[due = Time::FrameCount() + count] { return Time::FrameCount() >= due; }};
}

// The condition always holds; since `maySkip` is off, the routine still suspends until the next
// pass at this point.
Waiting NextFixedStep() {
  return {[] { return true; }, Waiting::Point::FixedStep};
}

Waiting EndOfFrame() {
  return {[] { return true; }, Waiting::Point::EndOfFrame};
}

Waiting WaitUntil(std::function<bool()> condition) {
  return {.isOver = std::move(condition), .maySkip = true};
}

Waiting WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineId::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && routine->IsRunning();
}

// Sets just a flag, so a routine may stop itself: its frame is not destroyed while it runs.
void RoutineId::Stop() const {
  if (const auto routine = _routine.lock()) routine->ended = true;
}

Waiting RoutineId::operator co_await() const {
  return WaitWhile([id = *this] { return id.IsRunning(); });
}

RoutineId RunRoutine(const Tracked* owner, Routine routine) {
  auto running = std::make_shared<RunningRoutine>(std::move(routine), owner, owner != nullptr);
  // The body has not begun, so its own frame is the first to resume. When it ends, the no-op
  // coroutine hands control back to Scheduler::Resume.
  running->waiter = running->body.await_suspend(std::noop_coroutine());
  Scheduler& scheduler = PerRun<Scheduler>();
  // Listed before it runs, so StopRoutines finds it even when called before its first wait.
  scheduler.routines.push_back(running);
  scheduler.Resume(*running);
  return RoutineId(running);
}

void StopRoutines(const Tracked* owner) {
  for (const auto& routine : PerRun<Scheduler>().routines) routine->ended |= routine->owner == owner;
}

Routine AsRoutine(std::function<Routine()> body) { co_await body(); }

void ResumeRoutines(Waiting::Point point) {
  Scheduler& scheduler = PerRun<Scheduler>();
  // The count is fixed first: routines started during the pass wait for a later one.
  for (size_t i = 0, count = scheduler.routines.size(); i < count; ++i) {
    RunningRoutine& routine = *scheduler.routines[i];
    if (!routine.IsRunning() || !routine.waiting || routine.waiting->point != point) continue;
    // A condition that throws ends its routine, or it would log on every frame.
    std::optional<bool> isOver;
    Guarded([&] { isOver = routine.waiting->isOver(); });
    if (!isOver) routine.ended = true;
    if (isOver == true) scheduler.Resume(routine);
  }
  scheduler.DropEnded();
}

void DropAllRoutines() {
  Scheduler& scheduler = PerRun<Scheduler>();
  // All are flagged before the first frame is destroyed, so destructors find none of them running.
  for (const auto& routine : scheduler.routines) routine->ended = true;
  scheduler.DropEnded();
}

}  // namespace Hometide
