#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Hometide {

class IAnimationSystem {
public:
  virtual ~IAnimationSystem() = default;
  virtual void Execute(float deltaTime) = 0;
  virtual void Clear(bool invalidAnimationsOnly, bool completeAnimations) = 0;
};

/// Steps every animation system once a frame in real time, so that the UI moves while the game is paused.
class AnimationModule : public Component {
public:
  /// Completes every job, or drops only those whose objects are gone.
  void Clear(bool invalidAnimationsOnly = false);

  void RegisterAnimationSystem(IAnimationSystem& system) { _animationSystems.push_back(&system); }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

private:
  std::vector<IAnimationSystem*> _animationSystems;
};

}  // namespace Hometide
