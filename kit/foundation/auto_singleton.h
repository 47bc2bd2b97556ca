#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace Hometide::Wexa {

/// The base of a plain object of which a run has one, made on first use.
template <class T>
class AutoSingleton : public Tracked {
public:
  static T& Instance() { return PerRun<T>(); }
};

/// The base of a component of which one is registered: the first to be created, or else one made on first
/// use.
template <class T>
class AutoSingletonComponent : public Component {
public:
  static T& Instance() {
    if (!_instance) {
      const std::string name = TypeName(typeid(T));
      _instance = NewObject("_Wexa_" + name.substr(name.rfind(':') + 1)).template Add<T>();
    }
    return *_instance;
  }

protected:
  /// Overrides call this first.
  void OnCreate() override {
    if (!_instance) _instance = static_cast<T*>(this);
  }

private:
  static inline Handle<T> _instance;
};

}  // namespace Hometide::Wexa
