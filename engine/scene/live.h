#pragma once

#include <vector>

#include "engine/core/per_run.h"

namespace Hometide {

/// The running components of one kind, in the order they were enabled, for the system that serves them.
/// A component calls `Add` from its `OnEnable` and `Remove` from its `OnDisable`.
template <class T>
class Live {
public:
  static void Add(T& component) { PerRun<Live>()._all.push_back(&component); }

  static void Remove(T& component) { std::erase(PerRun<Live>()._all, &component); }

  /// Copy the list before a loop that runs game code; the pointers stay valid until the frame ends.
  static const std::vector<T*>& All() { return PerRun<Live>()._all; }

private:
  std::vector<T*> _all;
};

}  // namespace Hometide
