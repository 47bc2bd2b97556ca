#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Hometide::HairCuttingGame {

/// Lets cut pieces drop for a while, and then hides them.
class FallingHair : public Component {
public:
  FallingHair(float gravity, float lifetime) : _gravity(gravity), _lifetime(lifetime) {}

  void Drop(Object& piece);

  /// Hides the piece and keeps it for `TakeFallen`.
  void AddFallen(Object& piece) { _fallen.emplace_back(piece.SetActive(false)); }

  /// A piece that has finished its fall, to be used again; empty if there is none.
  Handle<Object> TakeFallen();

protected:
  void OnFrame() override;

private:
  struct Falling {
    Handle<Object> piece;
    float endTime;
    float speed = 0;
  };

  float _gravity;   // Metres a second squared, upward.
  float _lifetime;  // Seconds.
  std::vector<Falling> _falling;
  std::vector<Handle<Object>> _fallen;
};

}  // namespace Hometide::HairCuttingGame
