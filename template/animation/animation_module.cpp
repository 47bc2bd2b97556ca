#include "template/animation/animation_module.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace Hometide {

void AnimationModule::Clear(bool invalidAnimationsOnly) {
  // A job may start one of a new kind, so the list is walked by index.
  for (size_t i = _animationSystems.size(); i-- > 0;)
    _animationSystems[i]->Clear(invalidAnimationsOnly, true);
}

void AnimationModule::OnEnable() {
  Scenes::OnChanged().Add(this, [this] { Clear(true); });
}

void AnimationModule::OnDisable() { Scenes::OnChanged().Remove(this); }

void AnimationModule::OnFrame() {
  if (Time::RealDelta() <= 0) return;
  for (size_t i = _animationSystems.size(); i-- > 0;) _animationSystems[i]->Execute(Time::RealDelta());
}

}  // namespace Hometide
