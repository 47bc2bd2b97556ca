/*
 * Runs a stack of state machine layers over one tree of objects, then bends the result with
 * inverse kinematics. A frame undoes the last IK, advances the layers from the base up into one
 * mixer, applies the pose, lets `onIk` set goals, and then solves. The layers share one set of
 * parameters, and states added through the animator itself go to the base layer.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Hometide {

Animator& Animator::AddState(Clip clip) {
  _layers.front().AddState(std::move(clip));
  return *this;
}

Animator& Animator::AddBlendState(std::string name, std::string parameter, std::vector<BlendClip> clips) {
  _layers.front().AddBlendState(std::move(name), std::move(parameter), std::move(clips));
  return *this;
}

Transition& Animator::AddTransition(std::string from, std::string to, float fadeSeconds) {
  return _layers.front().AddTransition(std::move(from), std::move(to), fadeSeconds);
}

bool Animator::HasState(std::string_view name) const {
  return std::ranges::any_of(_layers, [&](const AnimatorLayer& layer) { return layer.HasState(name); });
}

void Animator::CrossFade(std::string_view name, float seconds, float normalizedTime) {
  for (AnimatorLayer& layer : _layers) {
    if (layer.HasState(name)) return layer.CrossFade(name, seconds, normalizedTime);
  }
  LogError("\"{}\" has no animator state \"{}\"", object().name, name);
}

void Animator::SetNormalizedTime(float normalizedTime) {
  for (AnimatorLayer& layer : _layers) layer.SetNormalizedTime(normalizedTime);
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds) {
  // The share depends on the time passed, not on the number of frames: with a lag of 0.1 s, one
  // frame of 0.1 s closes 1 - 1/e of the gap, about 63%, and two frames of 0.05 s close just as
  // much.
  const float share = dampSeconds > 0 ? 1 - std::exp(-Time::Delta() / dampSeconds) : 1;
  SetFloat(name, Lerp(GetFloat(name), value, share));
}

TwoBoneIk& Animator::AddLimb(std::string name, Object& upper, Object& lower, Object& end) {
  // A name used before gets a fresh limb, whose weights start over.
  return _limbs[std::move(name)] = {.upper = upper, .lower = lower, .end = end};
}

TwoBoneIk& Animator::Limb(std::string_view name) {
  const auto found = _limbs.find(name);
  if (found == _limbs.end())
    throw std::out_of_range(fmt::format("\"{}\" has no limb \"{}\"", object().name, name));
  return found->second;
}

void Animator::Animate(float seconds, std::vector<std::string>& events) {
  UndoIk();
  for (AnimatorLayer& layer : _layers) {
    layer.Advance(seconds, _parameters, events);
    layer.AddTo(Mixer(), object());
  }
  Mixer().Apply(PoseMixer::Release::ReturnToRest);
  // Weights that a listener sets here count in this same frame, since `SolveIk` reads them
  // afterwards.
  onIk();
  SolveIk();
}

void Animator::SolveIk() {
  // Bones are noted before any solver runs, so one shared by `lookAt` and a limb is listed twice
  // with the same clip rotation. `kNoRotation` only holds the place until the solvers are done.
  const auto remember = [this](const Handle<Object>& bone) {
    if (bone) _ikBones.push_back({bone, bone->LocalRotation(), kNoRotation});
  };
  if (lookAt.weight > 0) {
    for (const LookAtIk::Bone& bone : lookAt.bones) remember(bone.object);
  }
  for (const auto& [name, limb] : _limbs) {
    if (limb.positionWeight <= 0 && limb.rotationWeight <= 0) continue;
    for (const Handle<Object>& bone : {limb.upper, limb.lower, limb.end}) remember(bone);
  }

  // Looking comes first because it may turn the chest, and the shoulders with it.
  lookAt.Solve();
  for (const auto& [name, limb] : _limbs) limb.Solve(object());
  for (IkBone& bone : _ikBones) bone.solved = bone.object->LocalRotation();
}

// No clip resets a bone that it does not drive, so last frame's IK would build up there. A bone that the game
// has turned since is left as the game wants it.
void Animator::UndoIk() {
  for (const IkBone& bone : _ikBones) {
    if (bone.object && bone.object->LocalRotation() == bone.solved)
      bone.object->SetLocalRotation(bone.animated);
  }
  _ikBones.clear();
}

}  // namespace Hometide
