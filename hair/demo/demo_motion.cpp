/*
 * Small components that keep the demo's figures and light in motion, by writing a local pose or an
 * animator's speed every frame.
 */
#include "hair/demo/demo_motion.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "hair/demo/swing.h"

namespace Hometide::Tressora {

void Movement::Apply(Object& object) const {
  const float value = Swing(startValue, endValue, speed);
  // The whole pose is read and written back, so the other five channels keep their values. Of two
  // movements on one axis, the later in the list wins.
  Vec3 position = object.LocalPosition();
  Vec3 euler = object.LocalEuler();
  switch (axis) {
    case Axis::X: position.x = value; break;
    case Axis::Y: position.y = value; break;
    case Axis::Z: position.z = value; break;
    case Axis::Pitch: euler.x = value; break;
    case Axis::Yaw: euler.y = value; break;
    case Axis::Roll: euler.z = value; break;
  }
  object.SetLocalPosition(position).SetLocalEuler(euler);
}

void DemoMovementGenerator::OnFrame() {
  for (const Movement& movement : movements) movement.Apply(object());
}

void DemoDanceRandomizer::OnFirstFrame() {
  offset = Random::Value();
  duration = motion.Length();
}

void DemoDanceRandomizer::OnFrame() {
  // A clip without length would divide by zero below.
  if (duration <= 0) return;
  currentDuration = Repeat(currentDuration + Time::Delta(), duration);
  // With an offset of 0.75, halfway through the clip gives 1.25, which wraps to 0.25.
  const float progress = Repeat(currentDuration / duration + offset, 1);
  // A curve value of 1.8 at amplitude 0.5 gives a speed of 1.4.
  object().Require<Animator>().speed = (curve(progress) - 1) * amplitude + 1;
}

// Pitch stays 0, so the light turns only in yaw and roll.
void DemoLightOrbiter::OnCreate() { euler = {0, Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}; }

void DemoLightOrbiter::OnFrame() { object().SetLocalEuler(object().LocalEuler() + euler * speed); }

}  // namespace Hometide::Tressora
