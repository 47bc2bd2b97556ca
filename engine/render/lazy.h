#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Hometide {

/// Work that is put off until its result is asked for or a frame is drawn. It runs once, on any thread.
class LazyJob {
public:
  /// Starts a job that `RunAllPending` will find for as long as somebody holds it.
  static std::shared_ptr<LazyJob> Create(std::function<void()> work);
  /// Runs every unfinished job, side by side on all cores. Rethrows the first exception of any.
  static void RunAllPending();

  explicit LazyJob(std::function<void()> work) : _work(std::move(work)) {}

  /// Does the work now, or waits for the thread that is doing it.
  void Finish();

  bool IsDone() const { return _done; }

private:
  std::function<void()> _work;
  std::mutex _mutex;
  std::atomic<bool> _done = false;
};

/// A value that is either given or made by a producer when first needed.
template <class T>
class Lazy {
public:
  explicit Lazy(T value) : _value(std::make_shared<T>(std::move(value))) {}

  explicit Lazy(std::function<T()> producer)
      : _value(std::make_shared<T>()),
        _job(LazyJob::Create([value = _value, producer = std::move(producer)] { *value = producer(); })) {}

  T& Get() const {
    if (IsPending()) _job->Finish();
    return *_value;
  }

  bool IsPending() const { return _job && !_job->IsDone(); }

private:
  std::shared_ptr<T> _value;
  std::shared_ptr<LazyJob> _job;
};

}  // namespace Hometide
