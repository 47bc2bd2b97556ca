#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"

namespace Hometide {

/// Fades all that lies below its object, and can keep touches from it.
class CanvasGroup : public Component {
public:
  float alpha = 1;
  bool interactable = true;    ///< Off, its buttons ignore touches.
  bool blocksRaycasts = true;  ///< Off, touches pass through it.
};

/// The root of a tree of rectangles, which are drawn parents first. A canvas inside another only shows and
/// hides its part of the tree.
class Canvas : public Component {
public:
  enum class Mode {
    Screen,  ///< Over everything. The reference size always fits; the screen may be wider or taller.
    Camera,  ///< Laid out like `Screen`, but behind whatever is nearer to the main camera than
             ///< `planeDistance`.
    World,   ///< In the scene, at its object's pose and scale, facing -z. Its rectangle gives its size.
  };

  /// A graphic as its groups and masks leave it.
  struct Shown {
    Graphic& graphic;
    float alpha = 1;
    bool blocksRaycasts = true;
    const Mask* mask = nullptr;  ///< The nearest.
  };

  static constexpr Vec2 kReferenceSize{1080, 1920};

  int sortOrder;  ///< Higher is drawn later and touched first.
  const Mode mode;
  float planeDistance = 5;  ///< World units.
  /// A world or camera canvas drawn after the rest of the scene and over it, like a label pinned to a thing
  /// that other things may pass in front of.
  bool inFront = false;

  explicit Canvas(int sortOrder = 0, Mode mode = Mode::Screen) : sortOrder(sortOrder), mode(mode) {}

  /// Of a screen canvas.
  static float PixelsPerUnit();
  /// The outermost canvas on or above the object.
  static Canvas* RootOf(const Object& object);
  /// The running root canvases, back to front.
  static std::vector<Canvas*> Roots();
  /// The topmost graphic that takes a touch at this point of the screen.
  static Graphic* GraphicAt(Vec2 point);

  /// A world canvas is seen through the main camera.
  Mat4 CanvasToClip() const;
  /// Back to front.
  std::vector<Shown> ShownGraphics() const;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Hometide
