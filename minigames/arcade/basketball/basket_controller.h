#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "minigames/arcade/basketball/projectile_arc.h"
#include "minigames/kit/pointer_relay.h"

namespace Hometide {
class Cloth;
}

namespace Hometide::Basketballv2 {

using InputManager = MiniGame::InputManager<class BasketController>;

/// Aims by dragging and throws on release, hands out the balls, and fails the level once too few are left.
class BasketController : public Component {
public:
  float Gravity = -18;
  Vec2 crosshairSpeed{1};  ///< Units for each pixel and second of frame time: x the reach, y the height.
  int dir = 1;             ///< The sign of the reach.
  float limitRange = 140;  ///< The squared distance from the hoop beyond which the crosshair does not go.

  std::vector<Handle<RigidBody>> basketballs;  ///< Not yet handed out; the last goes first.
  Handle<Object> targetPosition;
  Handle<Object> ballPosition;
  Handle<Object> crosshair;
  Handle<Object> father;
  Handle<ProjectileArc> projectileArc;
  Handle<Cloth> cloth;

  bool HasBallInHand() const { return _currentBall && !_isLaunching; }

  /// Of the next throw's apex, above the hand.
  float Height() const { return _height; }

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

private:
  static constexpr float kUndraggedHeight = 2.4f;

  bool CanAim() const;
  void OnPointDown(const PointerEvent&);
  void OnDrag(const PointerEvent& event);
  void OnPointUp(const PointerEvent&);
  void PrepareBall();
  Routine Delay();
  void TriggerEvent(std::string_view tag);

  Handle<RigidBody> _currentBall;
  int _floorBall = 0;  // balls that have not landed yet, thrown or not
  float _height = kUndraggedHeight;
  bool _isPointerDown = false;
  bool _showProjectileArc = false;
  bool _isLaunching = false;
};

}  // namespace Hometide::Basketballv2
