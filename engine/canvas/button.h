#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/core/slot.h"

namespace Hometide {

/// Answers taps on the graphics of its object. It gives a little while it is pressed, and is dim while it
/// is not interactable.
class Button : public Component, public PointerHandler {
public:
  static constexpr float kPressedScale = 0.93f;
  static constexpr float kDimAlpha = 0.55f;

  Slot<> onClick;
  bool interactable = true;
  bool dims = true;

  /// It is interactable, and so is every group above it.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent&) override;

  void OnPointerUp(const PointerEvent&) override { _pressed = false; }

  void OnPointerClick(const PointerEvent& event) override;
  /// Inside a scroll view, a drag scrolls and is no tap.
  void OnDrag(const PointerEvent& event) override;

protected:
  void OnLateFrame() override;

  void OnDisable() override { _pressed = false; }

private:
  bool _pressed = false;
  bool _scrolled = false;
};

/// A button that switches between on and off.
class Toggle : public Button {
public:
  Handle<Object> onMark;   ///< Shown while it is on.
  Handle<Object> offMark;  ///< Shown while it is off.
  Slot<bool> onValueChanged;

  Toggle();

  bool IsOn() const { return _isOn; }

  /// Raises `onValueChanged` if that changes it.
  void SetOn(bool on);

protected:
  void OnCreate() override { ShowMarks(); }

private:
  void ShowMarks() const;

  bool _isOn = false;
};

}  // namespace Hometide
