#pragma once

#include "engine/canvas/pointer_handler.h"
#include "minigames/household/socks_matching/item.h"
#include "minigames/kit/singleton.h"

namespace Hometide::SocksMatching {

/// Turns taps, or drags onto the basket, into chosen items, and counts the pairs.
class ItemController : public MiniGame::FirstInstance<ItemController> {
public:
  static constexpr float kTapHeight = 0.5f;
  static constexpr float kCarryHeight = 0.8f;
  static constexpr float kShortestDrag = 0.2f;  ///< World units; a shorter one is no drop.
  static constexpr float kDropDepth =
      0.5f;  ///< From a carried item down to the ball that feels for the basket.
  static constexpr float kDropRadius = 0.2f;

  int itemCount = 0;  ///< Pairs still to match.

  void OnItemsMatched();

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnPointDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnPointUp(const PointerEvent& event);
  void Carry(Vec3 pointer);
  Vec3 GetMouseAsWorldPoint(const PointerEvent& event) const;

  Handle<Item> _selectedItem;  ///< While it is dragged.
  int _pointerId = 0;          ///< The finger that drags it.
  float _mZCoord = 0;          ///< Its depth at the press.
  Vec3 _firstMousePosition{0};
};

}  // namespace Hometide::SocksMatching
