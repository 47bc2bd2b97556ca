/*
 * Computes gradient noise in one, two and three dimensions. Each version splits the point into a
 * whole cell and a place within it, hashes every corner of the cell to a slope, and takes that
 * slope's value at the point. Nested calls of `Blend`, one for each axis, then merge the corners
 * into one value. There is no state, so equal points always give equal noise.
 */
#include "hair/strands/perlin.h"

#include <array>
#include <cstdint>

namespace Hometide::Tressora::Perlin {
namespace {

constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps negative indices too, so -1 reads entry 255. It also lets hashes be chained by
// plain addition, and makes the pattern repeat every 256 cells.
int Perm(int index) { return kPermutation[index & 255]; }

// Runs from 0 to 1 with no slope at either end, so that neighbouring cells meet without a crease.
// 0.25 gives about 0.10, and 0.5 gives 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// `bit` is a masked value and not a 0 or 1: `h & 2` gives 2, which counts as set.
float Signed(int bit, float value) { return bit == 0 ? value : -value; }

float Gradient(int hash, Vec3 offset) {
  // The low four bits choose two axes and their signs: 0 gives x + y, 1 gives -x + y, 13 gives -y
  // + z. There are twelve such slopes, so 12 to 15 repeat four of them.
  const int h = hash & 15;
  const float u = h < 8 ? offset.x : offset.y;
  const float v = h < 4 ? offset.y : h == 12 || h == 14 ? offset.x : offset.z;
  return Signed(h & 1, u) + Signed(h & 2, v);
}

/// Blends what `corner(0)` and `corner(1)` give along one axis of a cell.
float Blend(float within, const auto& corner) { return LerpUnclamped(corner(0), corner(1), Fade(within)); }

}  // namespace

float Noise(float x) {
  // Rounds down and does not truncate: -0.3 lies in cell -1, at 0.7 within it.
  const int cell = static_cast<int>(std::floor(x));
  const float within = glm::fract(x);
  // Halfway through a cell a corner gives at most 0.5, so doubling brings the peak to 1. In two
  // dimensions 0.5 + 0.5 reaches 1 without it.
  return 2 * Blend(within, [&](int i) { return Signed(Perm(cell + i) & 1, within - i); });
}

float Noise(Vec2 point) {
  const Vec2i cell(glm::floor(point));
  const Vec2 within = glm::fract(point);
  return Blend(within.y, [&](int j) {
    return Blend(within.x, [&](int i) {
      const int hash = Perm(Perm(cell.x + i) + cell.y + j);
      return Signed(hash & 1, within.x - i) + Signed(hash & 2, within.y - j);
    });
  });
}

float Noise(Vec3 point) {
  const glm::ivec3 cell(glm::floor(point));
  const Vec3 within = glm::fract(point);
  return Blend(within.z, [&](int k) {
    return Blend(within.y, [&](int j) {
      return Blend(within.x, [&](int i) {
        return Gradient(Perm(Perm(Perm(cell.x + i) + cell.y + j) + cell.z + k), within - Vec3(i, j, k));
      });
    });
  });
}

}  // namespace Hometide::Tressora::Perlin
