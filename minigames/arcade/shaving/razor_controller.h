#pragma once

#include "engine/canvas/rect_transform.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide::ShavingGame {

/// The tool's rig. A drag anywhere moves the crosshair; the tool hovers under it, and lies on the face once
/// the drag has really begun. The father turns that cheek to the camera.
class RazorController : public Component {
public:
  // Rates at which things follow, per second.
  float crosshairSpeed = 35;
  float razorRotationSpeed = 15;
  float razorPositionSpeed = 15;
  float headRotationSpeed = 10;

  LayerMask layerMask = 0;  ///< Of the face.
  Vec3 defaultPosition{0};  ///< A point of the plane in which the tool hovers.
  Vec3 defaultRazorDistance{0};
  Vec3 defaultLookAtPosition{0};
  Vec3 leftOffset{0};  ///< With `rightOffset`, the world corners of the crosshair's area.
  Vec3 rightOffset{0};

  Handle<RectTransform> crosshair;
  Handle<Object> lookAtTarget;
  Handle<Object> blade;  ///< Active only while the tool lies on the face.

  /// Raised when the tool comes down on the face, and when it leaves it.
  Slot<bool> onFaceChanged;

  bool IsOnFace() const { return _pointDown; }

  /// Where the crosshair may go, in pixels. It ends below the eyes.
  Rect AllowedArea() const;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  void PointerDown();
  void OnDrag(Vec2 delta);
  void SetOnFace(bool onFace);
  void FollowFace(const Ray& ray);

  bool _pointDown = false;
  float _pointerDownTimestamp = 0;
  Vec2 _pointerDownPosition{0};
  Vec3 _hitPoint{0};
  Vec3 _hitNormal = kBack;
};

using InputManager = MiniGame::InputManager<RazorController>;

}  // namespace Hometide::ShavingGame
