#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Hometide::HairCuttingGame {

/// Lets cut pieces drop for a while, and then hides them. A falling piece tips over about its top, its lower
/// end swinging away from her, so that it reads as a lock in the air rather than hair that still hangs. A
/// piece that reaches the stool or the floor stops there, slumps into a heap and shrinks away, so nothing
/// falls through the furniture.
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
    float drop = 0;  ///< Metres fallen so far, upward.
    Vec3 start{};    ///< Where it was cut, as its position.
    Vec3 top{};      ///< What it tips over about, where it was cut.
    Vec3 tipAxis = kRight;
    Quat cutRotation = kNoRotation;
    Vec3 bottom{};          ///< The lowest point of the piece, in its own frame.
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
