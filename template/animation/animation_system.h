#pragma once

#include <concepts>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "template/animation/animation_module.h"
#include "template/tessary.h"

namespace Hometide {

/// A small animation, as a plain value. `Execute` advances it and says whether it goes on; a step of infinity
/// takes it to its end.
template <class T>
concept IAnimationJob = requires(T job, float deltaTime, const Tracked* animatedObject) {
  { job.Execute(deltaTime) } -> std::same_as<bool>;
  { job.CheckAnimatedObject(animatedObject) } -> std::same_as<bool>;
  { job.IsValid() } -> std::same_as<bool>;
};

/// All running jobs of one kind. They lie in one array whose places are reused, so starting one allocates
/// nothing.
template <IAnimationJob T>
class AnimationSystem : public IAnimationSystem {
public:
  AnimationSystem() { Tessary::Animation().RegisterAnimationSystem(*this); }

  /// The job takes its first step in the next frame's run.
  static void NewAnimation(T job) { Self()._animations.emplace_back(std::move(job)); }

  static void StopAnimation(const Tracked* animatedObject, bool completeAnimations = true) {
    Self().EndWhere([&](const T& job) { return job.CheckAnimatedObject(animatedObject); },
                    completeAnimations);
  }

  static void StopAllAnimations(bool completeAnimations = true) { Self().Clear(false, completeAnimations); }

  static void Initialize(size_t initialCapacity, float animationSpeed = 1) {
    Self()._animations.reserve(initialCapacity);
    Self()._animationSpeed = animationSpeed;
  }

  void Execute(float deltaTime) override {
    for (size_t i = _animations.size(); i-- > 0;) {
      // Taken out while it runs, since it may start and stop others.
      std::optional<T> job = std::exchange(_animations[i], std::nullopt);
      if (job && job->IsValid() && job->Execute(deltaTime * _animationSpeed)) _animations[i] = std::move(job);
    }
    std::erase(_animations, std::nullopt);
  }

  void Clear(bool invalidAnimationsOnly, bool completeAnimations) override {
    EndWhere([&](const T& job) { return !invalidAnimationsOnly || !job.IsValid(); }, completeAnimations);
    // Completing a job may have started another.
    if (!invalidAnimationsOnly) std::ranges::fill(_animations, std::nullopt);
  }

private:
  static AnimationSystem& Self() { return PerRun<AnimationSystem>(); }

  template <class Condition>
  void EndWhere(Condition ends, bool complete) {
    for (size_t i = _animations.size(); i-- > 0;) {
      if (!_animations[i] || !ends(*_animations[i])) continue;
      T job = *std::exchange(_animations[i], std::nullopt);
      if (complete && job.IsValid()) job.Execute(kInfinity);
    }
  }

  std::vector<std::optional<T>> _animations;
  float _animationSpeed = 1;
};

template <IAnimationJob T>
void StartJob(T job) {
  AnimationSystem<T>::NewAnimation(std::move(job));
}

/// The part that most jobs share: one target, which must exist.
template <class Target>
struct JobOn {
  Handle<Target> target;

  bool CheckAnimatedObject(const Tracked* animatedObject) const { return target.Get() == animatedObject; }

  bool IsValid() const { return static_cast<bool>(target); }
};

}  // namespace Hometide
