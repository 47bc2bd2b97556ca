#pragma once

#include <string>
#include <string_view>

#include "minigames/household/dishwasher/dish_place.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Dishwasher {

/// Shows where the held dish belongs.
class DishPlaceholdersController : public MiniGame::FirstInstance<DishPlaceholdersController> {
public:
  void SetPlaceHoldersVisible(const std::string& objectName, bool isActive);

  /// Whether the slot of that name takes the dish of that name, "Plate01_3" or "Plate01 (2)" say.
  static bool IsPlaceFor(std::string_view placeName, std::string_view objectName);

protected:
  void OnCreate() override;

private:
  std::vector<Handle<DishPlace>> _placeholders;
};

}  // namespace Hometide::Dishwasher
