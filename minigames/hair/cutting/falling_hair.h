#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"
#include "minigames/hair/common/salon.h"

namespace Hometide::HairCuttingGame {

/// Lets cut pieces drop for a while, and then fades them out. A falling piece tips over about its top, its
/// lower end swinging away from her, so that it reads as a lock in the air rather than hair that still hangs.
/// A piece that reaches the stool, her lap or the floor lies down on it, along its edge and wholly on it, so
/// that nothing falls through the furniture or lies off the edge of a seat.
class FallingHair : public Component {
public:
  /// The highest thing under a box: the floor, the seat or her lap.
  using Ground = std::function<Hair::RestingPlace(const Bounds&)>;

  FallingHair(float gravity, float lifetime, Ground ground = nullptr)
      : _gravity(gravity), _lifetime(lifetime), _ground(std::move(ground)) {}

  /// The piece is in place and has a mesh renderer. Its length runs down its own y; `across`, in the world,
  /// is the way that a flat piece is wide, which stays upright when it lies, to be seen from the side.
  void Drop(Object& piece, Vec3 across = kZero);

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
    float tipRate = 0;  ///< Degrees for each metre fallen.
    Vec3 drift{};       ///< Metres a second, sideways.
    Vec3 across{};
    float halfLength = 0;  ///< Half its height as it was cut.
    Quat cutRotation = kNoRotation;
    float landedTime = -1;  ///< Negative while it falls.
    Hair::RestingPlace place;
    Quat landed = kNoRotation;  ///< Its rotation when it touched down.
    Vec2 landedAt{0};           ///< The middle of its box then, x and z.
    Quat lying = kNoRotation;
    Vec2 lyingAt{0};
    Vec3 scale{1};
    Vec3 lyingScale{1};
  };

  void Land(Falling& falling) const;
  void Settle(Falling& falling) const;
  void SetFade(Object& piece, float opacity) const;

  float _gravity;   // Metres a second squared, upward.
  float _lifetime;  // Seconds.
  Ground _ground;
  std::vector<Falling> _falling;
  std::vector<Handle<Object>> _fallen;
  uint32_t _dropped = 0;
};

}  // namespace Hometide::HairCuttingGame
