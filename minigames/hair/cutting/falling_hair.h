#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Hometide::HairCuttingGame {

/// Lets cut pieces drop for a while, and then hides them. A piece that reaches the stool or the floor stops
/// there, slumps into a heap and shrinks away, so nothing falls through the furniture.
class FallingHair : public Component {
public:
  /// The height of the highest thing under a box: the floor, the seat or her lap.
  using Ground = std::function<float(const Bounds&)>;

  FallingHair(float gravity, float lifetime, Ground ground = nullptr)
      : _gravity(gravity), _lifetime(lifetime), _ground(std::move(ground)) {}

  /// The piece is in place and has a mesh renderer.
  void Drop(Object& piece);

  /// Hides the piece and keeps it for `TakeFallen`.
  void AddFallen(Object& piece) { _fallen.emplace_back(piece.SetActive(false)); }

  /// A piece that has finished its fall, to be used again; empty if there is none.
  Handle<Object> TakeFallen();

  /// Pieces still in the air or lying.
  size_t FallingCount() const { return _falling.size(); }

protected:
  void OnFrame() override;

private:
  struct Falling {
    Handle<Object> piece;
    float endTime;
    float speed = 0;
    Vec3 bottom{};          ///< The lowest point of the piece, in its own frame.
    float groundY = -1e9f;  ///< Where it comes to rest.
    float landedTime = -1;  ///< Negative while it falls.
    Vec3 pivot{};           ///< Where it touched down.
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  void Settle(Falling& falling) const;

  float _gravity;   // Metres a second squared, upward.
  float _lifetime;  // Seconds.
  Ground _ground;
  std::vector<Falling> _falling;
  std::vector<Handle<Object>> _fallen;
};

}  // namespace Hometide::HairCuttingGame
