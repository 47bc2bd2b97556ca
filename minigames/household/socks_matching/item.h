#pragma once

#include "engine/scene/object.h"
#include "minigames/household/socks_matching/item_types.h"

namespace Hometide::SocksMatching {

inline constexpr const char* kItemTag = "Garbage";

/// One of a pair. Its object has a kinematic body and a box collider. Each motion replaces the one before.
class Item : public Component {
public:
  ItemTypes itemType = ItemTypes::Sock_1;
  float targetPositionOffsetY = 0;  ///< Its height above a point of the basket on which it rests.
  bool isPlaced = false;            ///< It lies in a slot.

  void MoveToTargetPosition(Object& target);
  void ComeBackToArea();
  void MoveUpAndComeBackToFirstPosition();
  /// Takes it out of play, as one of a matched pair.
  void SetMatched(Object& basket);
  void MoveDownAndDestroy(Vec3 bottom);

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Vec3 _initialPosition{0};
  Quat _initialRotation = kNoRotation;
  float _duration = 0.4f;  ///< Seconds of flight into a slot.
  bool _destroy = false;   ///< It is dropping into the basket, and must not be sent back.
};

}  // namespace Hometide::SocksMatching
