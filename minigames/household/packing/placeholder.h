#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Hometide::Packing {

/// A place for one item. Its collider is on only while it is lit.
class Placeholder : public Component {
public:
  int itemType;  ///< A value of the game's `ItemTypes`.
  bool isEmpty = true;
  std::vector<Handle<Placeholder>> linkedPlaceholders;  ///< They go for good when this one is filled.
  Handle<Object> borderLine;                            ///< Shown while it is lit, if there is one.
  Handle<Object> mesh;  ///< Likewise, but only with the stored setting "SHOW_PLACEHOLDERS".

  explicit Placeholder(int itemType) : itemType(itemType) {}

  void SetPlaceholderActive(bool isActive);
  void SetPlaceholderFilled();

protected:
  void OnCreate() override;

private:
  bool _showMesh = false;
};

}  // namespace Hometide::Packing
