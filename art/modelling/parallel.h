#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace Hometide::Art {

/// Helper threads that may still be started, for all `ParallelFor`s together: bakes that run side by side
/// each share out their own work, and would otherwise start far more threads than there are cores.
inline std::atomic<int>& SpareHelperThreads() {
  static std::atomic<int> spare = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return spare;
}

/// Calls `work(i)` for every i below `count`, side by side on the machine's cores, in runs of `grain`.
/// Each call must write only what belongs to its own i, so that the results are those of a plain loop.
/// Returns once all are done. With no spare core, or too little work to share, it is a plain loop.
template <class Work>
void ParallelFor(size_t count, size_t grain, const Work& work) {
  const size_t runs = (count + grain - 1) / grain;
  std::atomic<int>& spare = SpareHelperThreads();
  int helpers = 0;
  for (int left = spare.load(); helpers + 1 < static_cast<int>(runs) && left > 0;) {
    if (spare.compare_exchange_weak(left, left - 1)) {
      ++helpers;
      left = spare.load();
    }
  }
  if (helpers == 0) {
    for (size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t run = next++; run < runs; run = next++) {
      for (size_t i = run * grain; i < std::min(count, (run + 1) * grain); ++i) work(i);
    }
  };
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < helpers; ++i) threads.emplace_back(drain);
    drain();
  }
  spare += helpers;
}

}  // namespace Hometide::Art
