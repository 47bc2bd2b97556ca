#pragma once

#include <optional>

#include "art/family/hand.h"
#include "engine/core/time.h"

// A first-person hand for a game whose things otherwise move by themselves when tapped.
namespace Hometide::MiniGame {

/// The child's arm. It waits out of sight, comes in to hold whatever a tap sets moving for as long as it
/// moves, and goes back out of sight.
class HelpingHand : public Component {
public:
  Handle<Art::Hand> hand;
  Vec3 rest{0};      ///< World point of its grip while it waits, off the screen.
  Vec3 toElbow{0};   ///< From the grip to where the arm leaves the screen.
  Quat turn;         ///< Of the hand, in the world.
  float reach = 16;  ///< Per second: how fast it closes on where it goes.

  /// Puts the fist on a point of the thing, in the thing's space and then lifted by `lift` in the world's,
  /// for `seconds` and a moment more.
  void Hold(const Object& thing, float seconds, Art::HandPose pose = Art::HandPose::Grip,
            Vec3 point = Vec3(0), Vec3 lift = Vec3(0));

  bool IsHelping() const { return _thing && Time::Now() < _until; }

protected:
  void OnFirstFrame() override;
  void OnLateFrame() override;

private:
  Handle<const Object> _thing;
  Vec3 _point{0};
  Vec3 _lift{0};
  float _until = 0;
  Vec3 _at{0};
  std::optional<Vec3> _lastGoal;  ///< Where what it holds was in the last frame.
};

/// A right arm of the child in this outfit, life size times `scale`, that comes in from the right edge.
HelpingHand& AddHelpingHand(int outfit, float scale, Vec3 rest, Vec3 toElbow, Quat turn);

}  // namespace Hometide::MiniGame
