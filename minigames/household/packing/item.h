#pragma once

#include "minigames/household/packing/placeholder.h"

namespace Hometide::Packing {

/// The way into a placeholder: to a point above it, then down.
struct Flight {
  float height = 0;
  float seconds = 0;  ///< To that point.
};

/// Something to pack.
class Item : public Component {
public:
  int itemType;  ///< A value of the game's `ItemTypes`.

  explicit Item(int itemType) : itemType(itemType) {}

  /// False from the start of its flight into a placeholder.
  bool CanBePicked() const { return !_isLocked; }

  void PickObject();
  void MoveToTargetPosition(Placeholder& placeholder, Flight flight);
  void ComeBackToArea();

protected:
  void OnCreate() override;

private:
  Routine Fly(Handle<Object> target, Flight flight);

  Vec3 _initialPosition{0};
  Quat _initialRotation = kNoRotation;
  bool _isLocked = false;
};

}  // namespace Hometide::Packing
