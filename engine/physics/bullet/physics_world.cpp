/*
 * Runs the fixed step that ties colliders and rigid bodies to Bullet. The step reads components
 * into collider entries, building scenery bodies and the part lists of dynamic ones, then wakes
 * sleepers near anything that changed. Bullet moves the bodies while `ReviewContact` filters and
 * tunes its contacts; fast movers are then cut short at walls, and the results are published.
 * Triggers are tested outside Bullet, along fast paths before publishing and at the final poses
 * after it. The entries' pointers are refreshed in each full step, and the order of the passes
 * matters throughout.
 */
#include "engine/physics/bullet/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/phase.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

constexpr float kWakeReach = 0.02f;  // units around a disturbance

/// The share of a collider's inner radius that is swept to keep it from passing through things.
/// The rest sinks in, so that the next step finds a contact and the body rebounds as usual.
constexpr float kCoreShare = 0.85f;

/// The path of a collider's core in this step, if it moved far enough to skip over something.
std::optional<Sweep> FastPathOf(const ColliderEntry& entry) {
  // Runs before publishing, so `placed` still holds the pose from the start of the step. The
  // collider's middle is taken to move as the body's centre of mass does, leaving rotation out.
  // With an inner radius of 0.5, moves shorter than 0.25 are ignored and longer ones sweep a
  // sphere of 0.425.
  if (!entry.dynamic) return std::nullopt;
  const Solid& solid = *entry.placed->solid;
  const btVector3 move = entry.dynamic->Move();
  const float length = move.length();
  if (length < 0.5f * solid.innerRadius) return std::nullopt;
  return Sweep{entry.placed->pose * solid.middle, move / length, length, kCoreShare * solid.innerRadius};
}

// Despite its name, Bullet's function takes an offset from the centre of mass along the world's
// axes.
btVector3 VelocityAt(const btRigidBody& body, const btVector3& point) {
  return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // Interpolation leaves objects between two poses, so they are shown at full blend again before
  // the fixed step. The callbacks capture `this`, so the world must not move while they are
  // registered.
  AtPhase(Phase::BeforeFixedStep, [this] { ShowBodies(1.0f); });
  AtPhase(Phase::Physics, [this] { Step(Time::FixedDelta()); });
  AtPhase(Phase::Interpolation, [this] { ShowBodies(Time::FixedFraction()); });
}

uint32_t PhysicsWorld::Add(Collider& collider) {
  // Entries are allocated one by one because body parts keep pointers to them, which must survive
  // the vector's growth.
  _colliders.push_back(std::make_unique<ColliderEntry>(ColliderEntry{collider}));
  return ++_lastContactId;
}

void PhysicsWorld::Remove(Collider& collider) {
  const auto found =
      std::ranges::find_if(_colliders, [&](const auto& entry) { return &entry->collider == &collider; });
  if (found == _colliders.end()) return;
  const ColliderEntry& entry = **found;
  // The Bullet body's parts point at this entry, so it has to go before the entry does.
  if (entry.dynamic) entry.dynamic->Dismantle();
  // Without `placed` no step has read the collider yet, so its box means nothing.
  if (entry.placed && !collider.isTrigger) _disturbed.push_back(entry.box);
  if (entry.body && !collider.isTrigger) entry.body->WakeUp();
  _colliders.erase(found);
}

void PhysicsWorld::Add(RigidBody& body) { _bodies.push_back(&body); }

void PhysicsWorld::Remove(RigidBody& body) {
  for (const auto& entry : _colliders) {
    // Cleared here and not left to the next step, because a collider removed in between would
    // follow these pointers.
    if (entry->body != &body) continue;
    entry->body = nullptr;
    entry->dynamic = nullptr;
  }
  body._dynamic.reset();
  std::erase(_bodies, &body);
}

void PhysicsWorld::WakeAll() {
  for (RigidBody* body : _bodies) body->WakeUp();
}

void PhysicsWorld::ShowBodies(float blend) {
  // Two rounds, or a body would mistake the showing of a body above it for a move by the game.
  for (RigidBody* body : _bodies) {
    if (body->_dynamic) body->_dynamic->track.Absorb(body->object());
  }
  for (RigidBody* body : _bodies) {
    // A body that turned kinematic after the last step keeps its `_dynamic` until `ReadBodies`
    // runs, and must not be shown from it.
    if (body->_dynamic && !body->isKinematic) body->_dynamic->track.Show(body->object(), blend);
  }
}

void PhysicsWorld::Step(float seconds) {
  // Without bodies, `MayTouch` refuses every pair, as both sides have a null body, and there is
  // nobody to wake.
  if (_bodies.empty()) {
    _disturbed.clear();
    return _contacts.Deliver();
  }

  // Bodies come first: this creates the dynamic sides and empties their part lists, which
  // `ReadCollider` then fills. Waking waits until all boxes and disturbances are known.
  ReadBodies();
  for (const auto& entry : _colliders) ReadCollider(*entry, seconds);
  WakeDisturbed();

  std::vector<DynamicBody*> dynamics;
  for (RigidBody* body : _bodies) {
    // `ReadScenery` has used the flag by now, so a glide counts for one step.
    body->_gliding = false;
    if (body->_dynamic) dynamics.push_back(body->_dynamic.get());
  }
  for (DynamicBody* dynamic : dynamics) dynamic->BeginStep(_bullet, gravity, seconds);
  _bullet.SetBounceThreshold(bounceThreshold);
  _bullet.Step(seconds, [this](const auto& manifold, auto& point) { return ReviewContact(manifold, point); });
  // Corrects the fall before the sweeps below measure the move. Walls shorten moves before
  // triggers are tested, so a trigger behind a wall is not reported as passed.
  for (DynamicBody* dynamic : dynamics) dynamic->EndStep(seconds);
  for (const auto& entry : _colliders) StopAtWalls(*entry);
  for (const auto& entry : _colliders) ReportTriggersPassed(*entry);
  for (DynamicBody* dynamic : dynamics) dynamic->Publish();

  ReportOverlaps();
  _contacts.Deliver();
}

void PhysicsWorld::ReadBodies() {
  for (RigidBody* body : _bodies) {
    if (body->isKinematic) {
      // Dropping the simulated side, speeds and pushes lets a body that later stops being
      // kinematic start from rest, and awake.
      body->_dynamic.reset();
      body->velocity = body->angularVelocity = Vec3(0.0f);
      body->_pushes.clear();
      body->WakeUp();
      continue;
    }
    if (!body->_dynamic) body->_dynamic = std::make_shared<DynamicBody>(*body);
    body->_dynamic->track.Absorb(body->object());
    body->_dynamic->parts.clear();
  }
}

void PhysicsWorld::ReadCollider(ColliderEntry& entry, float seconds) {
  const Collider& collider = entry.collider;
  entry.placed = &collider.Placed();
  entry.body = collider.AttachedBody();
  entry.dynamic = entry.body ? entry.body->_dynamic.get() : nullptr;
  entry.heard = Tracker::IsHeard(collider, entry.body);

  const int layer = collider.object().layer;
  // Another layer can change what the filter allows, so bodies asleep against this collider have
  // to be woken.
  if (std::exchange(entry.layer, layer) != layer) _disturbed.push_back(entry.box);

  if (!collider.isTrigger && !entry.dynamic) {
    ReadScenery(entry, seconds);
  } else if (entry.scenery) {
    // The collider became a trigger or joined a dynamic body. Its box is still the old one here,
    // which is where sleepers may have rested on it.
    entry.scenery.reset();
    _disturbed.push_back(entry.box);
  }
  if (!collider.isTrigger && entry.dynamic) {
    const Object& owner = entry.body->object();
    // Relative to the owner, so moving the body as a whole does not look like a change of its
    // parts.
    const btTransform pose = ToBullet(owner.Position(), owner.Rotation()).inverseTimes(entry.placed->pose);
    entry.dynamic->parts.push_back({&entry, entry.placed->solid, pose});
  }
  // Last, because the code above needs the box from the step before.
  entry.box = entry.placed->box;
}

void PhysicsWorld::ReadScenery(ColliderEntry& entry, float seconds) {
  const PlacedShape& placed = *entry.placed;
  const bool kinematic = entry.body != nullptr;
  btVector3 velocity(0, 0, 0);
  btVector3 spin(0, 0, 0);

  std::unique_ptr<BulletBody>& scenery = entry.scenery;
  // Comparing pointers is enough, since `PlacedShape::Follow` keeps its `Solid` while the
  // description still matches.
  const bool reshaped =
      !scenery || scenery->Parts()[0].solid != placed.solid || scenery->isKinematicObject() != kinematic;
  const bool moved = !reshaped && !(scenery->getWorldTransform() == placed.pose);
  // Both places count: a body may lose its support at the old one or be struck at the new one.
  if (scenery && (reshaped || moved)) _disturbed.insert(_disturbed.end(), {entry.box, placed.box});

  if (reshaped) {
    const auto motion = kinematic ? BulletBody::Motion::Kinematic : BulletBody::Motion::Static;
    const BodyPart whole{&entry, placed.solid, btTransform::getIdentity()};
    scenery =
        std::make_unique<BulletBody>(_bullet, motion, std::vector{whole}, btVector3(0, 0, 0), placed.pose);
  } else if (moved) {
    if (kinematic && entry.body->_gliding) {
      // Must precede the teleport, which overwrites the old pose. Moving 0.1 in 0.02 s gives 5
      // units per second, which contacts can pass on. Without a glide the move is a plain jump at
      // zero speed.
      btTransformUtil::calculateVelocity(scenery->getWorldTransform(), placed.pose, seconds, velocity, spin);
    }
    scenery->Teleport(placed.pose);
  }
  // Written even when nothing moved, so that the speed of an earlier glide does not linger.
  scenery->setLinearVelocity(velocity);
  scenery->setAngularVelocity(spin);
}

void PhysicsWorld::WakeDisturbed() {
  for (const auto& entry : _colliders) {
    if (!entry->dynamic || !entry->body->IsSleeping()) continue;
    // Resting bodies may sit a hair apart, so the box is grown before the test.
    const Aabb reach = entry->box.Grown(kWakeReach);
    if (std::ranges::any_of(_disturbed, [&](const Aabb& place) { return place.Touches(reach); }))
      entry->body->WakeUp();
  }
  _disturbed.clear();
}

bool PhysicsWorld::ReviewContact(const btPersistentManifold& manifold, btManifoldPoint& point) {
  // The casts hold because both scenery and dynamic bodies enter this world as `BulletBody`.
  const auto& bodyA = static_cast<const BulletBody&>(*manifold.getBody0());
  const auto& bodyB = static_cast<const BulletBody&>(*manifold.getBody1());
  const ColliderEntry& a = bodyA.EntryAt(point.m_index0);
  const ColliderEntry& b = bodyB.EntryAt(point.m_index1);
  if (!MayTouch(a, b)) return false;

  // Frictions of 0.4 and 0.9 give 0.6, and a zero on either side makes the contact slippery. For
  // bounce the livelier side wins.
  point.m_combinedFriction = std::sqrt(a.collider.friction * b.collider.friction);
  point.m_combinedRestitution = std::max(a.collider.bounce, b.collider.bounce);
  // Tells `EndStep` to leave the position to the solver.
  if (a.dynamic) a.dynamic->touched = true;
  if (b.dynamic) b.dynamic->touched = true;

  if (a.heard || b.heard) {
    const btVector3& where = point.getPositionWorldOnB();
    _contacts.ReportContact(a.collider, b.collider, {FromBullet(where), FromBullet(point.m_normalWorldOnB)},
                            FromBullet(VelocityAt(bodyB, where) - VelocityAt(bodyA, where)));
  }
  return true;
}

bool PhysicsWorld::MayTouch(const ColliderEntry& a, const ColliderEntry& b) const {
  // Equal bodies: both are scenery, or they are parts of one thing.
  return a.body != b.body && filter.Allows(a.collider, b.collider);
}

void PhysicsWorld::StopAtWalls(const ColliderEntry& mover) {
  std::optional<Sweep> path = mover.collider.isTrigger ? std::nullopt : FastPathOf(mover);
  if (!path) return;

  // Kept apart because `path->length` shrinks with each wall that stops the mover, which also
  // limits the later casts to nearer hits.
  const float fullLength = path->length;
  const Aabb reach = mover.box.Grown(fullLength);
  for (const auto& wall : _colliders) {
    // Scenery stops any fast mover, other dynamic bodies only a continuous one.
    const bool stops = wall->scenery || (mover.body->continuous && !wall->collider.isTrigger);
    if (!stops || !reach.Touches(wall->box) || !MayTouch(mover, *wall)) continue;
    const std::optional<SweepHit> hit = wall->placed->Cast(*path);
    if (!hit) continue;

    // What only grazes a wall, or follows a body that is as fast, is left to the solver.
    const btVector3 rest = path->direction * (fullLength - hit->distance);
    const btVector3 retreat = wall->dynamic ? wall->dynamic->Move() : btVector3(0, 0, 0);
    // The normal points from the wall to the mover, so this is how deep the core would sink in.
    // With a radius of 0.4 the limit is 0.1: a head-on rest of 2 stops at a still wall, but not at
    // one that retreats by 1.95.
    if ((retreat - rest).dot(hit->normal) > 0.25f * path->radius) path->length = hit->distance;
  }
  // The whole body is held back, so its other colliders are then swept along the shortened move.
  if (path->length < fullLength) mover.dynamic->ShortenMove(path->length / fullLength);
}

void PhysicsWorld::ReportTriggersPassed(const ColliderEntry& mover) {
  // Finds triggers that a continuous body crosses within one step, which a test of its final pose
  // would miss.
  const std::optional<Sweep> path = mover.body && mover.body->continuous ? FastPathOf(mover) : std::nullopt;
  if (!path) return;
  for (const auto& other : _colliders) {
    const bool triggers = mover.collider.isTrigger || other->collider.isTrigger;
    if (triggers && MayTouch(mover, *other) && other->placed->Cast(*path)) {
      _contacts.ReportOverlap(mover.collider, other->collider);
    }
  }
}

void PhysicsWorld::ReportOverlaps() {
  if (std::ranges::none_of(_colliders, [](const auto& entry) { return entry->collider.isTrigger; })) return;
  // Publishing has moved the objects, so the placements are fetched again.
  for (const auto& entry : _colliders) entry->placed = &entry->collider.Placed();

  for (const auto& trigger : _colliders) {
    if (!trigger->collider.isTrigger) continue;
    for (const auto& other : _colliders) {
      // The cheap tests come first. A pair of triggers comes up twice, once in each order.
      if (!(trigger->heard || other->heard) || !trigger->placed->box.Touches(other->placed->box)) continue;
      if (MayTouch(*trigger, *other) && trigger->placed->Overlaps(*other->placed)) {
        _contacts.ReportOverlap(trigger->collider, other->collider);
      }
    }
  }
}

}  // namespace Hometide
