#pragma once

#include <array>

#include "art/family/hand.h"
#include "engine/rope/rope.h"

namespace Hometide::RopeGames {

/// The mother's own two hands, as she sees them. They fade in to grip a rope and out when they let go.
class GrippingHands : public Component {
public:
  Vec3 leftHandOffset{0};  ///< Added to the point of the rope.
  Vec3 rightHandOffset{0};
  Vec3 rightElbow{1, -1, -1};  ///< The way in which the right arm leaves its hand; the left mirrors it.
  /// Above 0, the arms reach in from this far back along themselves, whole and solid, rather than fading in
  /// where they grip: a half-faded arm reads as a ghost.
  float reachDistance = 0;

  /// `scale` is the scene's units in a metre.
  void AddArms(int outfit, float scale);

  Art::Hand& HandOn(Art::Side side) const { return *ArmOn(side).hand; }

  /// Null makes both hands let go.
  void SetTarget(Rope* target, bool isRightHand);

protected:
  /// How far along a rope, from 0 to 1, a hand that takes it now grips it.
  virtual float GripCoordinate() const = 0;

  /// Lets a game pose the right hand for something else. Returns whether it did.
  virtual bool PoseRightHand() { return false; }

  /// Puts a fist there, round a handle that runs along `up`.
  void PlaceFist(Art::Side side, Vec3 position, Vec3 up);
  /// The way in which the arm on `side` leaves a hand that grips at `grip`: `rightElbow`, mirrored for the
  /// left.
  virtual Vec3 ElbowOf(Art::Side side, Vec3 grip) const;
  void OnLateFrame() override;

private:
  struct Arm {
    Handle<Art::Hand> hand;
    Handle<Rope> target;
    Handle<Rope> lastTarget;  ///< Followed while the hands fade out.
  };

  const Arm& ArmOn(Art::Side side) const { return _arms[static_cast<int>(side)]; }

  bool FollowRope(Art::Side side);
  void PlaceFist(Art::Side side, Vec3 position, Vec3 up, Vec3 toElbow);

  std::array<Arm, 2> _arms;
  float _currNormalizedPos = 1;
  float _alpha = 0;
};

}  // namespace Hometide::RopeGames
