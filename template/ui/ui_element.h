#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Hometide {

class UIElement;

/// The elements on one root canvas, which is switched off while none of them is visible.
struct UIElementCanvas {
  Handle<Object> canvas;
  std::vector<const UIElement*> elements;
};

/// One thing that the UI module shows and hides. Its handler says how: a `CanvasGroup` fades, a `ClipPlayer`
/// or an `Animator` plays the named animations, and anything else just switches.
///
/// A duration above 0 is the transition's length in seconds, 0 is at once, and below 0 an animation keeps its
/// own length while a fade takes the absolute value.
class UIElement {
public:
  UIElement() = default;
  explicit UIElement(Handle<Component> navigationHandler, std::string showAnimation = "",
                     std::string hideAnimation = "");

  const Handle<Component>& NavigationHandler() const { return _handler; }

  /// Changes as `Show` or `Hide` is called, not when the transition ends.
  bool IsVisible() const { return _isVisible; }

  /// Joins the group, if there is one, and hides at once.
  void Initialize(const UIElementCanvas* canvas);
  void Show(float duration);
  void Hide(float duration);

private:
  /// Starts the transition and returns its length.
  float Animate(bool show, float duration) const;

  Handle<Component> _handler;
  std::string _showAnimation;
  std::string _hideAnimation;
  const UIElementCanvas* _canvasHolder = nullptr;
  bool _isVisible = false;
};

}  // namespace Hometide
