#pragma once

#include "engine/scene/object.h"

namespace Hometide::Dishwasher {

enum class CloseBy { Rotation, Position };
enum class DishwasherItemType { Default, DetergentCap, Cover, UpperBasket, LowerBasket };

/// A moving part of the machine. It ignores a request that would make it collide with another.
class DishWasherItem : public Component {
public:
  DishwasherItemType type = DishwasherItemType::Default;
  CloseBy closeMethod = CloseBy::Rotation;
  Vec3 closePosition{0}, openPosition{0};  ///< Local.
  Vec3 upPosition{0}, downPosition{0};     ///< Local; an open basket rises to meet the player.
  Vec3 closeRotation{0}, openRotation{0};  ///< World Euler angles.
  bool isOpen = false;

  void OpenIt();
  void CloseIt();

private:
  bool IsBasket() const;
  void OpenByTransform();
  void OpenByRotation();
  void CloseByPosition();
  void CloseByRotation();
};

}  // namespace Hometide::Dishwasher
