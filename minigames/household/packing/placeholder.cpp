/*
 * Lights and darkens a placeholder, and retires it with its linked ones once it is filled.
 */
#include "minigames/household/packing/placeholder.h"

#include "engine/core/settings.h"
#include "engine/physics/collider.h"

namespace Hometide::Packing {

void Placeholder::OnCreate() {
  _showMesh = Settings::GetInt("SHOW_PLACEHOLDERS") == 1;
  // The mesh must be set by now, while the border line may be missing.
  SetPlaceholderActive(false);
}

void Placeholder::SetPlaceholderActive(bool isActive) {
  mesh->SetActive(isActive && _showMesh);
  if (borderLine) borderLine->SetActive(isActive);
  object().Require<Collider>().SetEnabled(isActive);
}

void Placeholder::SetPlaceholderFilled() {
  isEmpty = false;
  SetPlaceholderActive(false);
  for (const auto& linked : linkedPlaceholders) linked->object().SetActive(false);
}

}  // namespace Hometide::Packing
