/*
 * Holds colours as four plain floats, with arithmetic that works channel by channel. The operators
 * clamp nothing, so sums and differences may leave 0..1, as the difference inside `Lerp` does.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Hometide {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

  /// The colour in linear light, for shading.
  Vec4 Linear() const { return {glm::pow(glm::max(Vec3(r, g, b), 0.0f), Vec3(2.2f)), a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }

  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  // Alpha is scaled too: `kWhite * 0.5f` is a half-transparent grey.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

  constexpr bool operator==(const Color&) const = default;
};

/// `Hex(0xFF6F91)` is pink.
constexpr Color Hex(uint32_t rgb, float alpha = 1) {
  // For 0xFF6F91, `channel(8)` takes the byte 0x6F, which is 111, and gives 111 / 255, about 0.44.
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Clamp01(t); }

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Hometide
