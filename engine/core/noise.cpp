/*
 * Computes gradient noise: each whole-numbered corner gets a fixed gradient by hashing its
 * coordinates, and a point blends what the four corners around it contribute. Neighbouring cells
 * get the same gradient for a corner they share, which keeps the noise continuous without any
 * stored state.
 */
#include "engine/core/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Hometide {
namespace {

struct Gradient {
  float x;
  float y;
};

// Each is sqrt(2) long, which makes the noise span [-1, 1].
constexpr float kAxis = 1.4142135f;
constexpr std::array<Gradient, 8> kGradients = {
    {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {kAxis, 0}, {-kAxis, 0}, {0, kAxis}, {0, -kAxis}}};

Gradient GradientAt(float cellX, float cellY) {
  // Goes through a signed integer, as converting a negative float straight to unsigned is
  // undefined.
  const auto bits = [](float cell) { return static_cast<uint32_t>(static_cast<int64_t>(cell)); };
  uint32_t hash = bits(cellX) * 0x9E3779B1u + bits(cellY) * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
  // The top three bits pick one of the eight.
  return kGradients[hash >> 29];
}

// Slope and curvature are zero at 0 and 1, so no crease shows between cells.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
  const float left = std::floor(x);
  const float bottom = std::floor(y);
  const auto corner = [x, y](float cellX, float cellY) {
    const Gradient gradient = GradientAt(cellX, cellY);
    return gradient.x * (x - cellX) + gradient.y * (y - cellY);
  };
  const float across = Fade(x - left);
  const float lower = std::lerp(corner(left, bottom), corner(left + 1, bottom), across);
  const float upper = std::lerp(corner(left, bottom + 1), corner(left + 1, bottom + 1), across);
  // Maps -1..1 to 0..1; the clamp catches rounding.
  return std::clamp(0.5f + 0.5f * std::lerp(lower, upper, Fade(y - bottom)), 0.f, 1.f);
}

}  // namespace Hometide
