#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Hometide {

/// A finger on the screen, as the host reports it. The mouse is a finger while its button is down.
struct Finger {
  int id = 0;
  Vec2 position{0};

  bool operator==(const Finger&) const = default;
};

enum class Key { F1, Escape, Space, Left, Right, Up, Down, R, T };

/// What the host gives one frame: the fingers that are down now, and the keys pressed since the last.
struct InputFrame {
  std::vector<Finger> fingers;
  std::vector<Key> keys;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  ///< Pixels from the bottom left.
  Vec2 delta{0};     ///< Since the last frame.
};

namespace Input {

/// This frame's touches, oldest first, including those that have just ended.
const std::vector<Touch>& Touches();

/// The pointer is the finger that came down while no other was the pointer.
bool Pressed();
/// True from the frame of the press until the frame before the release.
bool Held();
bool Released();
/// Where the pointer is, or last was.
Vec2 Position();
Vec2 Delta();

bool KeyPressed(Key key);

/// Takes the current fingers from the game until they lift: new ones never begin, and the others end.
void SwallowTouches();
/// The fingers as the host gave them, swallowed or not.
const std::vector<Finger>& RawFingers();

/// Only the application calls it.
void BeginFrame(const InputFrame& frame);

}  // namespace Input
}  // namespace Hometide
