#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "minigames/household/dishwasher/dish_type.h"

namespace Hometide::Dishwasher {

/// A slot of the basket, for one dish of one type. Its collider is on the layer "DragPlace".
class DishPlace : public Component {
public:
  /// A slot's name is its dish type's name followed by this.
  static constexpr std::string_view kNameSuffix = "Place";

  DishType dishType = DishType::Plate01;
  Handle<Object> marker;  ///< The dish's ghost, shown while a dish for this slot is held.
  bool isEmpty = true;

  void SetPlaceholderActive(bool isActive) { marker->SetActive(isActive); }

protected:
  void OnFirstFrame() override { SetPlaceholderActive(false); }
};

}  // namespace Hometide::Dishwasher
