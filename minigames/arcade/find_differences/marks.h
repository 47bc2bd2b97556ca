#pragma once

#include "engine/canvas/picture.h"
#include "engine/tween/tweens.h"

namespace Hometide::RiddleGame {

/// One of the two things that make a difference. Its object has a collider.
class SelectableObject : public Component {
public:
  Handle<Picture> image;  ///< The ring that marks it, not yet drawn.

  void Selected();
};

/// The cross that answers a miss.
class CrossSignAnim : public Component {
public:
  Handle<Picture> cross1;
  Handle<Picture> cross2;

  /// Draws one stroke and then the other.
  Tween DoAnim();

protected:
  void OnDisable() override;
};

}  // namespace Hometide::RiddleGame
