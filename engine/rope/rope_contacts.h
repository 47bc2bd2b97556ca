#pragma once

#include <span>
#include <vector>

#include "engine/rope/rope.h"

namespace Hometide {

/// Keeps the segments of different ropes apart during a substep.
///
/// Two things together stop a rope from slipping through another. A contact keeps the direction that it
/// had before anything moved, so segments are always pushed back to the side that they came from. And
/// however hard it is pulled, a free particle may close only a part of the gap that was left.
class RopeContacts {
public:
  void Clear();
  /// The particles must stay where they are in memory until the next `Clear`.
  void AddRope(std::span<RopeParticle> particles, const RopeBlueprint& blueprint);

  /// Notes where the particles start the substep and which segments could meet in it.
  void Find();
  void Separate();
  /// Cuts short the moves that went too far, and turns the moves into velocities.
  void FinishSubstep(float seconds);

private:
  struct Node {
    RopeParticle* particle = nullptr;
    Vec3 start{0};
    float travel = 0;  ///< How far it may go in this substep.
    Vec3 middle{0};    ///< With `reach`, a ball around the segment to the next node.
    float reach = 0;
  };

  /// A rope's nodes, from `first` to `last` inclusive.
  struct Run {
    size_t first, last;
    float radius;
    int phase;
  };

  struct Contact {
    size_t a, b;  ///< The first node of each segment.
    float alongA, alongB;
    Vec3 normal;  ///< From b to a.
    float clearance;
  };

  void FindBetween(const Run& one, const Run& other);

  std::vector<Node> _nodes;
  std::vector<Run> _runs;
  std::vector<Contact> _contacts;
};

}  // namespace Hometide
