#pragma once

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/color.h"
#include "engine/core/slot.h"
#include "engine/scene/object.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Hair {

/// A row of paint pots, of which one is chosen.
class ColorPicker : public SingletonBehaviour<ColorPicker> {
public:
  /// With the index of the colour. Set it before `Initialize`.
  Slot<int> OnActiveColorChanged;

  /// An empty palette on a canvas of its own, above the banner's strip.
  static ColorPicker& AddToScene();

  /// Adds a button for each colour, and chooses the middle one. A colour with a mark (a sprite with a
  /// texture) shows it over its paint, so that pots tell apart by more than their hue.
  void Initialize(const std::vector<Color>& colors, const std::vector<Sprite>& marks = {});
  void OnButtonClicked(int index, bool triggerHaptics);
  void Hide();

  int ActiveIndex() const { return _activeIndex; }

  Object& ButtonAt(int index) const { return *_buttons.at(index); }

private:
  std::vector<Handle<Object>> _buttons;
  Handle<Object> _activeElementOverlay;
  int _activeIndex = 0;
};

}  // namespace Hometide::Hair
