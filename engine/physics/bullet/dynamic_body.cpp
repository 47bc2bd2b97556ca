/*
 * Carries one `RigidBody` through a simulation step, from the component's fields into Bullet and
 * back. `BeginStep` expects `parts` to be filled for this step; it rebuilds or teleports the
 * Bullet body if needed, decides whether it is awake and loads its velocities. Once Bullet has
 * moved it, `EndStep` and `ShortenMove` may correct the position, and `Publish` then copies the
 * result out. Bullet places a body by its centre of mass and the track by its object's origin, so
 * `_centre` converts between the two.
 */
#include "engine/physics/bullet/dynamic_body.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/convert.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr float kSleepSpeed = 0.03f;  // units per second
constexpr float kSleepSpin = 0.3f;    // radians per second
constexpr float kRounding = 2e-4f;    // units; a collider that shifts less has not left its place

/// 1 for each of three axes that is free, 0 for each that is frozen.
btVector3 Freedom(Freeze constraints, Freeze firstAxis) {
  // Relies on the flags for x, y and z being neighbouring bits, so that a shift by the axis finds
  // the right one.
  const auto free = [&](int axis) {
    return (static_cast<unsigned>(constraints) & (static_cast<unsigned>(firstAxis) << axis)) ? 0.0f : 1.0f;
  };
  return {free(0), free(1), free(2)};
}

// Two rows of the rotation are enough, because the third is their cross product.
bool SamePlace(const BodyPart& a, const BodyPart& b) {
  const auto near = [](const btVector3& u, const btVector3& v) {
    return u.distance2(v) < kRounding * kRounding;
  };
  return a.entry == b.entry && a.solid == b.solid && near(a.pose.getOrigin(), b.pose.getOrigin()) &&
         near(a.pose.getBasis()[0], b.pose.getBasis()[0]) && near(a.pose.getBasis()[1], b.pose.getBasis()[1]);
}

float VolumeOf(const std::vector<BodyPart>& parts) {
  float volume = 0.0f;
  for (const BodyPart& part : parts) volume += part.solid->volume;
  return volume;
}

/// About the object's own axes, with the mass spread evenly through the parts.
btVector3 InertiaPerMass(const std::vector<BodyPart>& parts, const btVector3& centre) {
  if (parts.empty()) return {1, 1, 1};
  const float volume = VolumeOf(parts);
  btVector3 total(0, 0, 0);
  for (const BodyPart& part : parts) {
    btVector3 own;
    part.solid->shape->calculateLocalInertia(1.0f, own);
    const btMatrix3x3& turn = part.pose.getBasis();
    const btVector3 arm = part.pose * part.solid->middle - centre;
    for (int axis = 0; axis < 3; ++axis) {
      // Parallel axis theorem, for the diagonal alone. An arm of (0, 2, 0) adds 4 about x and z
      // but 4 - 4 = 0 about y. The volume share then weighs the part.
      const float aboutAxis = (turn[axis] * turn[axis]).dot(own) + arm.length2() - arm[axis] * arm[axis];
      total[axis] += aboutAxis * part.solid->volume / volume;
    }
  }
  return total;
}

// A speed above about 1.8e19 fails too, because its square overflows a float.
bool IsFinite(const btVector3& v) { return std::isfinite(v.length2()); }

}  // namespace

DynamicBody::DynamicBody(RigidBody& component) : track(component.object()), _component(component) {}

void DynamicBody::BeginStep(BulletWorld& world, Vec3 gravity, float seconds) {
  const Surroundings surroundings{_component.useGravity ? gravity : Vec3(0.0f), _component.constraints};
  const bool first = !_body;
  // The exchange stands first so that the new settings are stored even on a first build, which
  // does not itself count as a disturbance.
  bool disturbed = std::exchange(_surroundings, surroundings) != surroundings && !first;
  if (first || PartsChanged()) {
    disturbed = disturbed || !first;
    Build(world);
  }
  if (track.TakeMoved()) {
    _body->Teleport(CentrePose());
    disturbed = true;
  }
  // `Publish` left both sides equal, so a difference means that the component was written to
  // since, or that the Bullet body is new. Writing zero does not wake a sleeper.
  const bool set = _component.velocity != FromBullet(_body->getLinearVelocity()) ||
                   _component.angularVelocity != FromBullet(_body->getAngularVelocity());
  const bool moving = _component.velocity != Vec3(0.0f) || _component.angularVelocity != Vec3(0.0f);
  disturbed = disturbed || (set && moving) || !_component._pushes.empty();

  _wasAwake = disturbed || !_component._sleeping;
  if (!_wasAwake) {
    _body->setActivationState(ISLAND_SLEEPING);
  } else if (disturbed || !_body->isActive()) {
    // Activating also restarts Bullet's sleep timer. Doing so in each step, even undisturbed,
    // would keep the body from ever falling asleep.
    _body->activate();
  }

  PrepareMotion(seconds);
  // Taken after any teleport, so that `Move` measures what the simulation did and not the jump.
  _start = _body->getWorldTransform().getOrigin();
  touched = false;
}

void DynamicBody::PrepareMotion(float seconds) {
  const float mass = std::max(_component.mass, kLeastMass);
  _body->setMassProps(mass, _inertiaPerMass * mass);
  _body->updateInertiaTensor();
  // The factors must be in place before the pushes, since Bullet applies them to impulses.
  _body->setLinearFactor(Freedom(_component.constraints, Freeze::PositionX));
  _body->setAngularFactor(Freedom(_component.constraints, Freeze::RotationX));

  _body->setLinearVelocity(ToBullet(_component.velocity));
  _body->setAngularVelocity(ToBullet(_component.angularVelocity));
  for (const RigidBody::Push& push : _component._pushes) Apply(push, seconds);
  _component._pushes.clear();

  // Dividing slows without ever reversing: a drag of 2 over 0.02 s divides by 1.04. The factors
  // are applied again to clear speed along frozen axes that was set directly.
  btVector3 velocity =
      _body->getLinearVelocity() * _body->getLinearFactor() / (1.0f + _component.drag * seconds);
  btVector3 spin =
      _body->getAngularVelocity() * _body->getAngularFactor() / (1.0f + _component.angularDrag * seconds);
  if (!IsFinite(velocity) || !IsFinite(spin)) {
    LogError("The body \"{}\" was given a velocity or force that is not a number", _component.object().name);
    velocity = spin = btVector3(0, 0, 0);
  }
  if (spin.length() > _component.maxAngularVelocity) spin *= _component.maxAngularVelocity / spin.length();
  _body->setLinearVelocity(velocity);
  _body->setAngularVelocity(spin);
  if (_wasAwake) _body->applyCentralForce(ToBullet(_surroundings.gravity) * mass);
}

void DynamicBody::Apply(const RigidBody::Push& push, float seconds) {
  const bool massless = IgnoresMass(push.mode);
  const float duration = LastsForStep(push.mode) ? seconds : 1.0f;

  // Bullet divides an impulse by the mass, so a push that ignores mass is multiplied by it first.
  // A lasting force of 10 over 0.02 s is an impulse of 0.2.
  const btVector3 impulse = ToBullet(push.force) * duration * (massless ? _body->getMass() : 1.0f);
  const btVector3 arm =
      push.position ? ToBullet(*push.position) - _body->getCenterOfMassPosition() : btVector3(0, 0, 0);
  _body->applyImpulse(impulse, arm);

  const btVector3 twist = ToBullet(push.torque) * duration;
  if (massless) {
    _body->setAngularVelocity(_body->getAngularVelocity() + twist);
  } else {
    _body->applyTorqueImpulse(twist);
  }
}

void DynamicBody::EndStep(float seconds) {
  if (touched || !_wasAwake || !_body->isActive()) return;
  // Bullet moves a body at its speed at the end of the step, so a throw would fall short of the
  // parabola that a game has aimed along.
  const btVector3 fall = ToBullet(_surroundings.gravity) * _body->getLinearFactor();
  // With gravity -10 and 0.02 s, Bullet drops the body by 0.004 where the parabola drops 0.002, so
  // 0.002 is given back. Frozen axes did not fall and get nothing.
  _body->getWorldTransform().getOrigin() -= fall * (seconds * seconds / 2);
}

// Shortens what is left of the move, so two calls with 0.5 keep a quarter. Rotation and velocity
// stay.
void DynamicBody::ShortenMove(float share) { _body->getWorldTransform().setOrigin(_start + Move() * share); }

void DynamicBody::Publish() {
  _component.velocity = FromBullet(_body->getLinearVelocity());
  _component.angularVelocity = FromBullet(_body->getAngularVelocity());
  _component._sleeping = !_body->isActive();
  if (_component._sleeping && !_wasAwake) return track.Advance(track.Current());

  const btTransform& pose = _body->getWorldTransform();
  // Undoes `CentrePose`: with a centre of (0, 1, 0) and no rotation, a body at (5, 1, 0) puts its
  // object at (5, 0, 0).
  track.Advance({FromBullet(pose * -_centre), FromBullet(pose.getRotation())});
  track.Show(_component.object(), 1.0f);
}

// Order counts as well, because a contact's child index is looked up in the body's own list of
// parts.
bool DynamicBody::PartsChanged() const {
  return !std::ranges::equal(parts, _body->Parts(), SamePlace) ||
         CentreOfMass().distance(_centre) > kRounding;
}

btVector3 DynamicBody::CentreOfMass() const {
  if (_component.centreOfMass) return ToBullet(*_component.centreOfMass * _component.object().WorldScale());
  const float volume = VolumeOf(parts);
  btVector3 centre(0, 0, 0);
  // Volumes of 1 and 3 at x = 0 and x = 4 balance at x = 3. Without parts the loop never divides,
  // and the centre stays at the origin.
  for (const BodyPart& part : parts) centre += part.pose * part.solid->middle * (part.solid->volume / volume);
  return centre;
}

void DynamicBody::Build(BulletWorld& world) {
  _centre = CentreOfMass();
  _inertiaPerMass = InertiaPerMass(parts, _centre);
  // The old body must leave Bullet's world before its successor enters, or both would be in it at
  // once.
  _body.reset();
  _body = std::make_unique<BulletBody>(world, BulletBody::Motion::Dynamic, parts, _centre, CentrePose());
  _body->setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

btTransform DynamicBody::CentrePose() const {
  btTransform pose = ToBullet(track.Current().position, track.Current().rotation);
  pose.setOrigin(pose * _centre);
  return pose;
}

}  // namespace Hometide
