#pragma once

#include <string>

#include "minigames/household/dishwasher/dish_place.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Dishwasher {

/// Shows where the held dish belongs.
class DishPlaceholdersController : public MiniGame::FirstInstance<DishPlaceholdersController> {
public:
  void SetPlaceHoldersVisible(const std::string& objectName, bool isActive);

protected:
  void OnCreate() override;

private:
  std::vector<Handle<DishPlace>> _placeholders;
};

}  // namespace Hometide::Dishwasher
