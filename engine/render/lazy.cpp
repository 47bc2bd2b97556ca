#include "engine/render/lazy.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace Hometide {
namespace {

/// Process-wide, like the meshes and textures that outlive a run in caches.
class PendingJobs {
public:
  void Add(const std::shared_ptr<LazyJob>& job) {
    const std::scoped_lock lock(_mutex);
    // A run that never draws would otherwise collect dead entries for ever.
    if (_jobs.size() == _jobs.capacity()) std::erase_if(_jobs, [](const auto& old) { return old.expired(); });
    _jobs.push_back(job);
  }

  std::vector<std::shared_ptr<LazyJob>> Take() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::shared_ptr<LazyJob>> unfinished;
    for (const auto& entry : _jobs) {
      if (auto job = entry.lock(); job && !job->IsDone()) unfinished.push_back(std::move(job));
    }
    _jobs.clear();
    return unfinished;
  }

private:
  std::mutex _mutex;
  std::vector<std::weak_ptr<LazyJob>> _jobs;
};

PendingJobs& Pending() {
  static PendingJobs jobs;
  return jobs;
}

}  // namespace

std::shared_ptr<LazyJob> LazyJob::Create(std::function<void()> work) {
  auto job = std::make_shared<LazyJob>(std::move(work));
  Pending().Add(job);
  return job;
}

void LazyJob::Finish() {
  const std::scoped_lock lock(_mutex);
  if (_done) return;
  // A job that throws is done too: it leaves an empty value and is not tried again every frame.
  try {
    std::exchange(_work, nullptr)();
  } catch (...) {
    _done = true;
    throw;
  }
  _done = true;
}

void LazyJob::RunAllPending() {
  const auto jobs = Pending().Take();
  if (jobs.empty()) return;
  std::vector<std::exception_ptr> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]->Finish();
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  {
    const size_t threadCount = std::min<size_t>(jobs.size(), std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < threadCount; ++i) helpers.emplace_back(drain);
    drain();
  }
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace Hometide
