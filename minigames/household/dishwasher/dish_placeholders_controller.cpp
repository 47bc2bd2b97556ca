#include "minigames/household/dishwasher/dish_placeholders_controller.h"

#include "engine/scene/find.h"

namespace Hometide::Dishwasher {

void DishPlaceholdersController::OnCreate() {
  MakeInstance();
  _placeholders = FindAll<DishPlace>();
}

void DishPlaceholdersController::SetPlaceHoldersVisible(const std::string& objectName, bool isActive) {
  const std::string kind = objectName.substr(0, objectName.find_first_of("_ "));
  for (const auto& place : _placeholders) {
    if (place->isEmpty && place->object().name.find(kind) != kind.npos) place->SetPlaceholderActive(isActive);
  }
}

}  // namespace Hometide::Dishwasher
