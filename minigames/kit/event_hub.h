#pragma once

#include "engine/core/slot.h"
#include "engine/scene/find.h"

namespace Hometide::MiniGame {

/// The base of a game's `EventManager`: a component whose fields are the game's slots, and which appends
/// the game's handlers to them in its `OnFirstFrame`.
template <class T>
class EventHub : public Component {
public:
  /// The hub on the object named "EventManager", which is made if there is none. Empty if that object
  /// carries no hub.
  static Handle<T> Instance() {
    static Handle<T> instance;
    if (!instance) {
      const Object* holder = FindObject("EventManager");
      instance = holder ? holder->Get<T>() : &NewObject("EventManager").Add<T>();
    }
    return instance;
  }
};

}  // namespace Hometide::MiniGame
