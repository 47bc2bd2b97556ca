#pragma once

#include "minigames/household/packing/item_controller.h"

namespace Hometide::Lunchbox {

/// A food lights the placeholders of its size, and drops into the nearest of those just below it.
class ItemController : public Packing::ItemController {
public:
  ItemController() : Packing::ItemController({.height = 0.2f, .seconds = 0.1f}) {}

protected:
  bool Lights(const Packing::Item& item, const Packing::Placeholder& placeholder) const override {
    return placeholder.itemType == item.itemType;
  }

  Packing::Placeholder* FindTarget(const Packing::Item& item) const override;
};

}  // namespace Hometide::Lunchbox
