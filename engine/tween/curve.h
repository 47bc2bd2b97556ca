#pragma once

#include <initializer_list>
#include <vector>

namespace Hometide {

/// How a curve gets from one key to the next.
enum class Interpolation {
  Smooth,  ///< Flows through the keys without overshooting any; at rest at the first and the last.
  Linear,
  Step,  ///< Holds each key's value until the next key.
};

/// A value over time, given by keys: `Curve pop{{0, 0}, {0.7f, 1.2f}, {1, 1}};`. Before its first key and
/// after its last it holds their values.
class Curve {
public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  /// Zero at all times.
  Curve() = default;
  Curve(std::initializer_list<Key> keys);
  Curve(const std::vector<Key>& keys, Interpolation interpolation);

  static Curve Linear(const std::vector<Key>& keys);
  static Curve Constant(float value);

  float Evaluate(float time) const;

  float operator()(float time) const { return Evaluate(time); }

  /// For a curve that is played in a loop and ends on the value that it starts with: it then flows through
  /// the seam as through any other key.
  void JoinEnds();

  const std::vector<Key>& Keys() const { return _keys; }

private:
  float Secant(size_t from) const;

  std::vector<Key> _keys;
  std::vector<float> _slopes;
  Interpolation _interpolation = Interpolation::Smooth;
};

}  // namespace Hometide
