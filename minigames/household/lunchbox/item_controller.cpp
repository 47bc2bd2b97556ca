/*
 * Finds the placeholder a carried food would drop into, by probing with a ball just below the
 * food.
 */
#include "minigames/household/lunchbox/item_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Hometide::Lunchbox {

Packing::Placeholder* ItemController::FindTarget(const Packing::Item& item) const {
  const Vec3 position = item.object().Position();
  const auto below = Physics::OverlapSphere(position + kDown * 0.2f, 0.4f, MaskOf({"DragPlace"}));
  const auto nearest = std::ranges::min_element(
      below, {}, [&](const Collider* place) { return Distance(place->object().Position(), position); });
  // With no place below, min_element returns the end iterator, which becomes a null target.
  return nearest == below.end() ? nullptr : (*nearest)->object().Get<Packing::Placeholder>();
}

}  // namespace Hometide::Lunchbox
