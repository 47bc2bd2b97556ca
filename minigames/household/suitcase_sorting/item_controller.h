#pragma once

#include "minigames/household/packing/item_controller.h"

namespace Hometide::SuitcaseSorting {

/// A piece lights the placeholders that are named like it, and drops into the one under the pointer.
class ItemController : public Packing::ItemController {
public:
  ItemController() : Packing::ItemController({.height = 0.5f, .seconds = 0.4f}) {}

protected:
  bool Lights(const Packing::Item& item, const Packing::Placeholder& placeholder) const override;
  Packing::Placeholder* FindTarget(const Packing::Item& item) const override;
};

}  // namespace Hometide::SuitcaseSorting
