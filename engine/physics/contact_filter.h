#pragma once

#include <array>
#include <bitset>

namespace Hometide {

class Collider;

/// Decides which colliders may touch: the layer matrix, and the pairs that ignore each other.
class ContactFilter {
public:
  void IgnoreLayers(int layerA, int layerB, bool ignore);
  static void IgnorePair(Collider& a, Collider& b, bool ignore);

  bool Allows(const Collider& a, const Collider& b) const;

private:
  static constexpr int kLayers = 32;

  std::array<std::bitset<kLayers>, kLayers> _ignoredLayers;
};

}  // namespace Hometide
