#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/basic_contact_handler.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Turns what touches in each step into enter, stay and exit callbacks, for 2D and 3D alike.
/// Pairs are served in the order in which their colliders were enabled, so that a replay repeats it.
template <class ColliderType, class Vector>
class ContactTracker {
public:
  using Handler = BasicContactHandler<ColliderType, Vector>;

  /// Whether anybody would hear of this collider's contacts. Pairs that nobody hears of need not
  /// be reported.
  static bool IsHeard(const ColliderType& collider, const Component* body) {
    Object& own = collider.object();
    if (own.Get<Handler>()) return true;
    return body && &body->object() != &own && body->object().Get<Handler>();
  }

  void ReportOverlap(ColliderType& a, ColliderType& b) { Add({.a = &a, .b = &b, .isTrigger = true}); }

  /// One point of a collision as `a` sees it: see `BasicCollision`.
  void ReportContact(ColliderType& a, ColliderType& b, BasicContactPoint<Vector> contact,
                     Vector relativeVelocity) {
    Add({.a = &a, .b = &b, .contact = contact, .relativeVelocity = relativeVelocity});
  }

  /// Ends the step. Exits come first, so that what passes from one zone to the next leaves before
  /// it enters.
  void Deliver() {
    std::vector<Report> reports = std::exchange(_reports, {});
    std::ranges::stable_sort(reports, {}, &Report::key);
    const std::vector<Pair> before = std::exchange(_pairs, PairsOf(reports));

    for (const Pair& pair : before) {
      if (!Contains(_pairs, pair)) Tell(pair, {}, &Handler::OnTriggerExit, &Handler::OnCollisionExit);
    }
    for (const Pair& pair : _pairs) {
      const auto points = std::ranges::equal_range(reports, pair.key, {}, &Report::key);
      if (Contains(before, pair)) {
        Tell(pair, points, &Handler::OnTriggerStay, &Handler::OnCollisionStay);
      } else {
        Tell(pair, points, &Handler::OnTriggerEnter, &Handler::OnCollisionEnter);
      }
    }
  }

private:
  using Collision = BasicCollision<ColliderType, Vector>;
  using TriggerCallback = void (Handler::*)(ColliderType&);
  using CollisionCallback = void (Handler::*)(const Collision&);

  struct Key {
    uint32_t idA = 0;
    uint32_t idB = 0;
    bool isTrigger = false;

    auto operator<=>(const Key&) const = default;
  };

  struct Report {
    ColliderType* a;
    ColliderType* b;
    bool isTrigger = false;
    BasicContactPoint<Vector> contact{};
    Vector relativeVelocity{};
    Key key{};
  };

  struct Pair {
    Key key;
    Handle<ColliderType> a;
    Handle<ColliderType> b;

    /// False once either collider has been disabled, even if it has been enabled again.
    bool Stands() const { return a && b && a->ContactId() == key.idA && b->ContactId() == key.idB; }
  };

  void Add(Report report) {
    if (report.a->ContactId() > report.b->ContactId()) {
      std::swap(report.a, report.b);
      report.contact.normal = -report.contact.normal;
      report.relativeVelocity = -report.relativeVelocity;
    }
    report.key = {report.a->ContactId(), report.b->ContactId(), report.isTrigger};
    _reports.push_back(report);
  }

  static std::vector<Pair> PairsOf(const std::vector<Report>& sorted) {
    std::vector<Pair> pairs;
    for (const Report& report : sorted) {
      if (pairs.empty() || pairs.back().key != report.key) pairs.push_back({report.key, report.a, report.b});
    }
    return pairs;
  }

  static bool Contains(const std::vector<Pair>& sorted, const Pair& pair) {
    return std::ranges::binary_search(sorted, pair.key, {}, &Pair::key);
  }

  static Object& OwnerOf(const ColliderType& collider) {
    const Component* body = collider.AttachedBody();
    return body ? body->object() : collider.object();
  }

  static std::vector<Handle<Component>> ListenersOf(const ColliderType& collider) {
    std::vector<Handle<Component>> listeners;
    const auto gather = [&](Object& object) {
      for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get())) listeners.emplace_back(*component);
      }
    };
    gather(collider.object());
    if (Object& owner = OwnerOf(collider); &owner != &collider.object()) gather(owner);
    return listeners;
  }

  /// `sign` is 1 for the first collider of the pair and -1 for the second.
  static Collision CollisionWith(ColliderType& other, std::span<const Report> points, float sign) {
    Collision collision{
        other, OwnerOf(other), points.empty() ? Vector(0.0f) : points[0].relativeVelocity * sign, {}};
    for (const Report& point : points)
      collision.contacts.push_back({point.contact.point, point.contact.normal * sign});
    return collision;
  }

  /// Both sides hear of an event, even if the first answers it by switching a collider off.
  static void Tell(const Pair& pair, std::span<const Report> points, TriggerCallback onTrigger,
                   CollisionCallback onCollision) {
    if (!pair.Stands()) return;
    for (const float sign : {1.0f, -1.0f}) {
      const Handle<ColliderType>& own = sign > 0.0f ? pair.a : pair.b;
      const Handle<ColliderType>& other = sign > 0.0f ? pair.b : pair.a;
      if (!own) continue;
      for (const Handle<Component>& listener : ListenersOf(*own)) {
        if (!other || !listener || !listener->IsRunning()) continue;
        Handler& handler = dynamic_cast<Handler&>(*listener);
        Guarded([&] {
          if (pair.key.isTrigger) return (handler.*onTrigger)(*other);
          (handler.*onCollision)(CollisionWith(*other, points, sign));
        });
      }
    }
  }

  std::vector<Report> _reports;
  std::vector<Pair> _pairs;
};

}  // namespace Hometide
