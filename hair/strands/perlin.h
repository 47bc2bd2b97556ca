#pragma once

#include "engine/core/math.h"

/// Improved gradient noise, from about -1 to 1, and 0 at whole coordinates.
namespace Hometide::Tressora::Perlin {

float Noise(float x);
float Noise(Vec2 point);
float Noise(Vec3 point);

/// Octaves of noise, each twice as fine and half as strong as the one before.
template <class Point>
float Fbm(Point point, int octaves) {
  float sum = 0;
  float weight = 0.5f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * Noise(point);
    point *= 2.0f;
    weight /= 2;
  }
  return sum;
}

}  // namespace Hometide::Tressora::Perlin
