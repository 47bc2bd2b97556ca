#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/ik.h"

namespace Hometide {

/// Animates a tree of objects with layered state machines, and then with inverse kinematics.
///
///     animator.AddState(idleClip).AddState(jumpClip).Play("Idle");
///     animator.AddTransition("Idle", "Jump").When("jump");
///     animator.AddTransition("Jump", "Idle");
///
/// Nothing plays until a state is entered. Whatever the states in play do not drive goes back to rest and is
/// then left alone. While disabled, an animator waits where it is.
class Animator : public AnimationPlayer {
public:
  /// Raised every frame between the clips and the IK solvers: the moment to set goals.
  Slot<> onIk;
  LookAtIk lookAt;

  // These build the base layer; see `AnimatorLayer`.
  Animator& AddState(Clip clip);
  Animator& AddBlendState(std::string name, std::string parameter, std::vector<BlendClip> clips);
  Transition& AddTransition(std::string from, std::string to,
                            float fadeSeconds = AnimatorLayer::kDefaultFade);

  /// Adds a layer on top. It moves only the objects that the mask names and their descendants; all if it is
  /// empty.
  AnimatorLayer& AddLayer(std::vector<std::string> mask = {}) {
    return _layers.emplace_back(std::move(mask));
  }

  AnimatorLayer& Layer(size_t index) { return _layers.at(index); }

  bool HasState(std::string_view name) const;

  /// Starts the state afresh on the lowest layer that has it.
  void Play(std::string_view name, float normalizedTime = 0) { CrossFade(name, 0, normalizedTime); }

  void CrossFade(std::string_view name, float seconds, float normalizedTime = 0);
  /// Moves the current state of every layer.
  void SetNormalizedTime(float normalizedTime);

  /// Follows `Play` and `CrossFade` at once, though the pose changes only with the frame's animation.
  AnimatorStateInfo CurrentState(size_t layer = 0) const { return _layers.at(layer).CurrentState(); }

  void SetBool(std::string_view name, bool value) { _parameters.Set(name, value ? 1 : 0); }

  void SetInt(std::string_view name, int value) { _parameters.Set(name, static_cast<float>(value)); }

  void SetFloat(std::string_view name, float value) { _parameters.Set(name, value); }

  /// Called every frame, makes the parameter follow the value with a lag of `dampSeconds`.
  void SetFloat(std::string_view name, float value, float dampSeconds);

  void SetTrigger(std::string_view name) { _parameters.SetTrigger(name); }

  void ResetTrigger(std::string_view name) { _parameters.Consume(name); }

  bool GetBool(std::string_view name) const { return _parameters.Get(name) != 0; }

  int GetInt(std::string_view name) const { return static_cast<int>(_parameters.Get(name)); }

  float GetFloat(std::string_view name) const { return _parameters.Get(name); }

  /// Gives three bones an IK goal, for `Limb` to find: `animator.Limb("RightHand").Reach(grip)`.
  TwoBoneIk& AddLimb(std::string name, Object& upper, Object& lower, Object& end);
  /// Throws if there is no such limb.
  TwoBoneIk& Limb(std::string_view name);

protected:
  void Animate(float seconds, std::vector<std::string>& events) override;

private:
  struct IkBone {
    Handle<Object> object;
    Quat animated;
    Quat solved;
  };

  void SolveIk();
  void UndoIk();

  std::deque<AnimatorLayer> _layers{1};
  AnimatorParameters _parameters;
  std::map<std::string, TwoBoneIk, std::less<>> _limbs;
  std::vector<IkBone> _ikBones;  // those that the solvers turned last frame
};

}  // namespace Hometide
