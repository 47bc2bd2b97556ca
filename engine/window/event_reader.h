#pragma once

#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace Hometide {

/// Turns SDL's mouse, finger and key events into the input of frames. A finger that comes down or lifts
/// is seen that way, where it did so, by at least one frame, however quickly the next event follows.
class EventReader {
public:
  /// `windowSize` is in the units of mouse events, which may not be pixels.
  void Read(const SDL_Event& event, Vec2 windowSize);
  void LiftAllFingers();
  InputFrame NextFrame();

private:
  enum class Change { Down, Move, Up };

  struct FingerEvent {
    Change change;
    int64_t source;
    Vec2 position;
  };

  /// `share` runs from 0 to 1 over the window, from the top left.
  void Queue(Change change, int64_t source, Vec2 share);
  int FreeId() const;

  std::vector<FingerEvent> _queue;
  std::vector<std::pair<int64_t, Finger>> _down;  // By SDL's name for each.
  std::vector<Key> _keys;
};

}  // namespace Hometide
