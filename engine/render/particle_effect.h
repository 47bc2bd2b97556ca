#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace Hometide {

/// What a `ParticleSystem` emits and how it behaves, as plain data. The object's scale scales it.
struct ParticleEffect {
  /// Each particle takes a value between the two. `{3}` is exactly 3.
  struct Range {
    float min = 0;
    float max = min;
  };

  struct Burst {
    float time = 0;  ///< Seconds into the cycle.
    int count = 0;
  };

  enum class Shape {
    Sphere,  ///< From within `radius`, outwards.
    Cone,    ///< From a disc of `radius`, along `direction`, spread by up to `coneAngle`.
    Ring,    ///< From a circle of `radius` around `direction`, outwards.
    Box,     ///< From within `boxSize`, along `direction`.
  };

  float duration = 1;  ///< Seconds in one cycle of emission.
  bool looping = false;
  bool playOnEnable = false;
  float rate = 0;  ///< Particles a second.
  std::vector<Burst> bursts = {};
  int maxParticles = 500;

  Shape shape = Shape::Sphere;
  float radius = 0;
  Vec3 direction{0, 1, 0};  ///< In the object's space.
  float coneAngle = 25;     ///< Degrees.
  Vec3 boxSize{1};

  Range lifetime{1};               ///< Seconds.
  Range speed{1};                  ///< Units a second.
  Range size{0.2f};                ///< A billboard's width, or a mesh's scale.
  Range spin{0};                   ///< Degrees a second; a particle that spins also starts at a random angle.
  std::vector<Color> colors = {};  ///< Each particle takes one; white if there are none.

  float gravityModifier = 0;  ///< Multiples of 9.81 units/s² downwards.
  float drag = 0;             ///< Rate at which speed is lost, per second.
  /// Multipliers, evenly spaced from birth to death.
  std::vector<float> sizeOverLife = {};
  std::vector<float> alphaOverLife = {};
  std::vector<Color> tintOverLife = {};

  bool worldSpace = true;  ///< Otherwise the particles move with the object.
  bool realTime = false;   ///< Runs on at time scale 0.
  float stretch = 0;       ///< Seconds of its travel by which a billboard is drawn out.
  MeshRef mesh = nullptr;  ///< Tumbling copies of this in place of billboards.
};

}  // namespace Hometide
