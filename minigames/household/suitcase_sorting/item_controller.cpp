/*
 * Matches pieces to places by object name, and takes the place under the pointer as the target.
 */
#include "minigames/household/suitcase_sorting/item_controller.h"

#include "minigames/kit/pointer_ray.h"

namespace Hometide::SuitcaseSorting {

bool ItemController::Lights(const Packing::Item& item, const Packing::Placeholder& placeholder) const {
  const std::string& name = item.object().name;
  // Only the part before the first underscore or space counts; a name with neither is used whole.
  return placeholder.object().name.find(name.substr(0, name.find_first_of("_ "))) != std::string::npos;
}

Packing::Placeholder* ItemController::FindTarget(const Packing::Item&) const {
  return MiniGame::UnderPointer<Packing::Placeholder>(kRayLength);
}

}  // namespace Hometide::SuitcaseSorting
