#include "engine/physics2d/box2d/physics_world_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/phase.h"
#include "engine/core/time.h"
#include "engine/physics2d/box2d/shapes.h"

namespace Hometide {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRounding = 1e-3f;  // units; a collider that shifts less has not left its place

bool SameFigure(const Figure2D& a, const Figure2D& b) {
  return std::abs(a.radius - b.radius) < kRounding &&
         std::ranges::equal(
             a.points, b.points, [](Vec2 u, Vec2 v) { return glm::distance(u, v) < kRounding; });
}

Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
  const b2BodyDef scenery;
  _scenery = _world.CreateBody(&scenery);
  _world.SetContactListener(this);
  // There are few bodies, and ones that never sleep keep reporting their contacts.
  _world.SetAllowSleeping(false);

  AtPhase(Phase::BeforeFixedStep, [this] { ShowBodies(1.0f); });
  AtPhase(Phase::Physics, [this] { Step(Time::FixedDelta()); });
  AtPhase(Phase::Interpolation, [this] { ShowBodies(Time::FixedFraction()); });
}

uint32_t PhysicsWorld2D::Add(Collider2D& collider) {
  _colliders.push_back({collider});
  return ++_lastContactId;
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  const auto found =
      std::ranges::find(_colliders, &collider, [](const ColliderEntry& entry) { return &entry.collider; });
  if (found == _colliders.end()) return;
  found->Detach();
  _colliders.erase(found);
}

void PhysicsWorld2D::Add(RigidBody2D& body) {
  const b2BodyDef definition;
  _bodies.push_back({body, *_world.CreateBody(&definition), PoseTrack(body.object())});
}

void PhysicsWorld2D::Remove(RigidBody2D& body) {
  const auto found =
      std::ranges::find(_bodies, &body, [](const BodyEntry& entry) { return &entry.component; });
  if (found == _bodies.end()) return;
  for (ColliderEntry& entry : _colliders) {
    if (entry.body == &found->body) entry.Detach();
  }
  _world.DestroyBody(&found->body);
  _bodies.erase(found);
}

std::vector<Collider2D*> PhysicsWorld2D::Colliders() const {
  std::vector<Collider2D*> colliders;
  for (const ColliderEntry& entry : _colliders) colliders.push_back(&entry.collider);
  return colliders;
}

void PhysicsWorld2D::ColliderEntry::Detach() {
  for (b2Fixture* fixture : fixtures) body->DestroyFixture(fixture);
  fixtures.clear();
  body = nullptr;
}

void PhysicsWorld2D::ShowBodies(float blend) {
  for (BodyEntry& entry : _bodies) entry.track.Absorb(entry.component.object());
  for (BodyEntry& entry : _bodies) entry.track.Show(entry.component.object(), blend);
}

void PhysicsWorld2D::Step(float seconds) {
  for (BodyEntry& entry : _bodies) ReadPose(entry);
  for (ColliderEntry& entry : _colliders) ReadCollider(entry);
  for (BodyEntry& entry : _bodies) ReadMotion(entry, seconds);

  _world.SetGravity(ToBox2D(gravity));
  _world.Step(seconds, kVelocityIterations, kPositionIterations);

  for (BodyEntry& entry : _bodies) Publish(entry);
  ReportOverlaps();
  _contacts.Deliver();
}

void PhysicsWorld2D::ReadPose(BodyEntry& entry) {
  entry.track.Absorb(entry.component.object());
  if (!entry.track.TakeMoved() && entry.angle) return;
  const PoseTrack::Pose& pose = entry.track.Current();
  const Vec3 right = pose.rotation * Vec3(1.0f, 0.0f, 0.0f);
  entry.angle = std::atan2(right.y, right.x);
  entry.body.SetTransform(ToBox2D(Vec2(pose.position)), *entry.angle);
}

void PhysicsWorld2D::ReadCollider(ColliderEntry& entry) {
  Collider2D& collider = entry.collider;
  if (collider.isTrigger) return entry.Detach();

  const auto owner =
      std::ranges::find(_bodies, collider.AttachedBody(), [](BodyEntry& body) { return &body.component; });
  b2Body* body = owner == _bodies.end() ? _scenery : &owner->body;
  Figure2D figure = collider.WorldFigure();
  for (Vec2& point : figure.points) point = FromBox2D(body->GetLocalPoint(ToBox2D(point)));
  if (body == entry.body && SameFigure(figure, entry.figure)) return;

  entry.Detach();
  entry.body = body;
  entry.figure = std::move(figure);
  const Shapes2D shapes(entry.figure);
  for (const auto& shape : shapes.All()) {
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = 1.0f;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    entry.fixtures.push_back(body->CreateFixture(&fixture));
  }
}

void PhysicsWorld2D::ReadMotion(BodyEntry& entry, float seconds) {
  RigidBody2D& component = entry.component;
  b2Body& body = entry.body;
  body.SetType(component.isKinematic ? b2_kinematicBody : b2_dynamicBody);
  body.SetFixedRotation(component.freezeRotation);
  body.SetGravityScale(component.gravityScale);
  body.SetLinearDamping(component.drag);
  body.SetAngularDamping(component.angularDrag);

  // The fixtures say how the mass is spread, and the component how much there is.
  body.ResetMassData();
  b2MassData spread;
  body.GetMassData(&spread);
  const float mass = std::max(component.mass, kLeastMass);
  const bool turns = spread.mass > 0.0f && !component.freezeRotation;
  spread.I = turns ? spread.I * mass / spread.mass : 0.0f;
  spread.mass = mass;
  body.SetMassData(&spread);

  const Vec2 push = std::exchange(component._velocityChange, Vec2(0.0f)) +
                    std::exchange(component._acceleration, Vec2(0.0f)) * seconds;
  body.SetLinearVelocity(ToBox2D(component.velocity + push));
  body.SetAngularVelocity(component.freezeRotation ? 0.0f : glm::radians(component.angularVelocity));
}

void PhysicsWorld2D::Publish(BodyEntry& entry) {
  const b2Body& body = entry.body;
  entry.component.velocity = FromBox2D(body.GetLinearVelocity());
  entry.component.angularVelocity = glm::degrees(body.GetAngularVelocity());

  // Only the turn is applied, so that an object keeps any tilt or flip out of the plane.
  PoseTrack::Pose pose = entry.track.Current();
  pose.position = Vec3(FromBox2D(body.GetPosition()), pose.position.z);
  if (const float turn = body.GetAngle() - *entry.angle; turn != 0.0f) {
    pose.rotation = glm::normalize(glm::angleAxis(turn, Vec3(0.0f, 0.0f, 1.0f)) * pose.rotation);
  }
  entry.angle = body.GetAngle();
  entry.track.Advance(pose);
  entry.track.Show(entry.component.object(), 1.0f);
}

void PhysicsWorld2D::PreSolve(b2Contact* contact, const b2Manifold* /*before*/) {
  b2Fixture& fixtureA = *contact->GetFixtureA();
  b2Fixture& fixtureB = *contact->GetFixtureB();
  Collider2D& a = ColliderOf(fixtureA);
  Collider2D& b = ColliderOf(fixtureB);
  contact->SetFriction(b2MixFriction(a.friction, b.friction));
  contact->SetRestitution(b2MixRestitution(a.bounce, b.bounce));

  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    const b2Vec2 point = manifold.points[i];
    const b2Vec2 relative = fixtureB.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                            fixtureA.GetBody()->GetLinearVelocityFromWorldPoint(point);
    _contacts.ReportContact(a, b, {FromBox2D(point), -FromBox2D(manifold.normal)}, FromBox2D(relative));
  }
}

void PhysicsWorld2D::ReportOverlaps() {
  for (const ColliderEntry& mover : _colliders) {
    const RigidBody2D* body = mover.collider.AttachedBody();
    if (!body) continue;
    const Shapes2D shapes(mover.collider.WorldFigure());
    for (const ColliderEntry& other : _colliders) {
      if (!(mover.collider.isTrigger || other.collider.isTrigger) || other.collider.AttachedBody() == body)
        continue;
      if (shapes.Overlaps(Shapes2D(other.collider.WorldFigure())))
        _contacts.ReportOverlap(mover.collider, other.collider);
    }
  }
}

}  // namespace Hometide
