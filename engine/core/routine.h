#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/handle.h"

namespace Hometide {

/// What a routine waits for. Anything can be awaited by returning one from an `operator co_await`.
struct Waiting {
  /// The point of the frame at which the routine may go on.
  enum class Point { Routines, FixedStep, EndOfFrame };

  std::function<bool()> isOver;
  Point point = Point::Routines;
  /// Whether the routine goes straight on if there is nothing to wait for.
  bool maySkip = false;

  bool await_ready() const { return maySkip && isOver(); }

  void await_suspend(std::coroutine_handle<> waiter);

  void await_resume() const {}
};

/// Waits for game time, and for at least one frame.
Waiting Wait(float seconds);
Waiting WaitReal(float seconds);
Waiting WaitFrames(int count);

inline Waiting NextFrame() { return WaitFrames(1); }

Waiting NextFixedStep();
Waiting EndOfFrame();
/// Goes straight on if the condition holds already.
Waiting WaitUntil(std::function<bool()> condition);
Waiting WaitWhile(std::function<bool()> condition);

namespace Detail {

template <class T>
struct TaskResult {
  std::optional<T> value;

  void return_value(T result) { value = std::move(result); }

  T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
  void return_void() {}

  void Take() {}
};

struct RunningRoutine;

}  // namespace Detail

/// A coroutine that yields a `T`. It does nothing until another routine awaits it or it is started.
/// Take parameters by value: a reference would not outlive the first wait.
template <class T>
class [[nodiscard]] Task {
public:
  struct promise_type : Detail::TaskResult<T> {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }

    std::suspend_always initial_suspend() { return {}; }

    ResumeCaller final_suspend() noexcept { return {}; }

    void unhandled_exception() { error = std::current_exception(); }
  };

  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

  ~Task() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return _frame.done(); }

  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    _frame.promise().caller = caller;
    return _frame;
  }

  T await_resume() {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    return _frame.promise().Take();
  }

private:
  explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

/// Timed behaviour as straight-line code. See `Component::StartRoutine`.
using Routine = Task<void>;

/// Names a started routine, and knows when it has ended.
class RoutineId {
public:
  RoutineId() = default;

  explicit RoutineId(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

  bool IsRunning() const;
  /// The routine never goes on from its current, or next, wait.
  void Stop() const;
  Waiting operator co_await() const;

private:
  std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// Runs a routine up to its first wait. It ends with `owner`, or with the run if that is null.
RoutineId RunRoutine(const Tracked* owner, Routine routine);
void StopRoutines(const Tracked* owner);

/// Makes a routine of a coroutine lambda, whose captures then live as long as it runs.
Routine AsRoutine(std::function<Routine()> body);

/// Resumes the routines that wait at this point of the frame. Only the application calls it.
void ResumeRoutines(Waiting::Point point);
/// Ends every routine, at the end of the run.
void DropAllRoutines();

}  // namespace Hometide
