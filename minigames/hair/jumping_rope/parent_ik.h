#pragma once

#include "art/family/person.h"
#include "engine/core/random.h"
#include "engine/rope/rope.h"

namespace Hometide::JumpingRope {

/// Keeps a hand of the person on its object at one end of the rope.
class ParentIK : public Component {
public:
  /// `end` is 0 or 1, along the rope.
  ParentIK(Art::Side side, Rope& rope, float end) : _side(side), _rope(&rope), _end(end) {}

protected:
  void OnFirstFrame() override {
    Animator& animator = object().Require<Art::Person>().GetAnimator();
    animator.SetNormalizedTime(Random::Value());
    animator.speed = Random::Range(0.7f, 1.0f);
  }

  void OnFrame() override { object().Require<Art::Person>().Reach(_side, _rope->Path().PointAt(_end)); }

private:
  Art::Side _side;
  Handle<Rope> _rope;
  float _end;
};

}  // namespace Hometide::JumpingRope
