#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/per_run.h"

namespace Hometide {

/// The base of an interface `T` to something outside the game. A run has one implementation of each: the one
/// that a port or a test installs before the first use, and otherwise `T::MakeLocal()`. Every callback of
/// every service arrives on the main thread.
template <class T>
class OutsideService : public Tracked {
public:
  static T& Instance() {
    if (!Current()) Current() = T::MakeLocal();
    return *Current();
  }

  template <class Implementation, class... Args>
  static Implementation& Install(Args&&... args) {
    Current() = std::make_unique<Implementation>(std::forward<Args>(args)...);
    return static_cast<Implementation&>(*Current());
  }

private:
  static std::unique_ptr<T>& Current() { return PerRun<std::unique_ptr<T>>(); }
};

}  // namespace Hometide
