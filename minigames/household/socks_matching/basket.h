#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

namespace Hometide::SocksMatching {

/// A pair is laid on its lid, meets in the middle and drops through.
class Basket : public Component {
public:
  static constexpr const char* kCapAnimation = "BasketCapAnimation";

  Handle<Object> leftPlaceholder;
  Handle<Object> rightPlaceholder;
  Handle<Object> centerPoint;
  Handle<Object> basketBottom;
  Handle<ParticleSystem> meetParticle;

  void PlayCapAnimation() { object().Require<Animator>().Play(kCapAnimation); }

  void PlayMeetParticle() { meetParticle->Play(); }
};

}  // namespace Hometide::SocksMatching
