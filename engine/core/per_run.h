#pragma once

#include <functional>

namespace Hometide {

/// Runs `cleanup` when the application ends, after every scene object is gone; the latest first.
void AtEndOfRun(std::function<void()> cleanup);

/// The run's one `T`: made on first use and destroyed with the application, so that a second run in the
/// same process starts afresh. It takes the place of a static variable. Main thread only.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace Hometide
