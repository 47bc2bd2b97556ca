#pragma once

#include "engine/rope/rope.h"

namespace Hometide::RopeGames {

/// Something that the player moves and that carries the far end of a rope: a hair tie, a plug. It starts
/// out below its rope in the hierarchy.
class RopeEnd : public Component {
public:
  Rope& GetRope() const { return *_rope; }

  bool IsHeld() const { return _isHeld; }

  float X() const { return object().Position().x; }

  /// Carries the run of particles that ends at `index`, and frees those carried so far. 0 carries none.
  void ChangePinnedParticle(int index);

  /// Orders them from left to right.
  template <class End>
  static void SortByX(std::vector<Handle<End>>& ends) {
    std::ranges::sort(ends, {}, [](const auto& end) { return end->X(); });
  }

protected:
  /// The carried particles stand in a column above the object.
  RopeEnd(Rope& rope, int pinnedParticleCount) : _rope(&rope), _pinnedParticleCount(pinnedParticleCount) {}

  /// Gives the rope a phase of its own and takes its end; then rests for two frames, in which the game lays
  /// its level out, and leaves the rope's object.
  Routine TakeRope();
  /// Where the pointer meets the upright plane at this depth.
  static float PointerXAt(float z);

  void OnEnable() override;
  void OnDisable() override;

  bool _isHeld = false;

private:
  void SetPinnedInverseMass(float inverseMass);
  void Step(float stepTime);

  Handle<Rope> _rope;
  int _pinnedParticleIndex = -1;
  int _pinnedParticleCount;
};

}  // namespace Hometide::RopeGames
