#include "minigames/household/dishwasher/dish_placeholders_controller.h"

#include "engine/scene/find.h"

namespace Hometide::Dishwasher {

void DishPlaceholdersController::OnCreate() {
  MakeInstance();
  _placeholders = FindAll<DishPlace>();
}

bool DishPlaceholdersController::IsPlaceFor(std::string_view placeName, std::string_view objectName) {
  // A slot is named for its dish with a suffix: "Pot" must not light the lid's "PotCapPlace".
  if (!placeName.ends_with(DishPlace::kNameSuffix)) return false;
  placeName.remove_suffix(DishPlace::kNameSuffix.size());
  return placeName == objectName || placeName == objectName.substr(0, objectName.find('_')) ||
         placeName == objectName.substr(0, objectName.find(' '));
}

void DishPlaceholdersController::SetPlaceHoldersVisible(const std::string& objectName, bool isActive) {
  for (const auto& place : _placeholders) {
    if (place->isEmpty && IsPlaceFor(place->object().name, objectName)) place->SetPlaceholderActive(isActive);
  }
}

}  // namespace Hometide::Dishwasher
