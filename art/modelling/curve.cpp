/*
 * Turns sparse points into polylines fine enough to mesh, and thins out points that add nothing.
 * Corners become short parabolic arcs and knots become a smooth spline. A tolerance in the units
 * of the points steers the corner sampling, the thinning and the segment counts, while the spline
 * goes by the number of knots alone. No state is kept between calls.
 */
#include "art/modelling/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Hometide::Art {
namespace {

constexpr float kBluntHalfSine = 0.22f;  // a turn of about 25 degrees
constexpr int kMostStepsPerHalfCorner = 6;
constexpr int kSamplesPerSpan = 6;
constexpr float kChamferLimit = 4.5f;  // tolerances

void RoundCorner(Vec3 before, Vec3 at, Vec3 after, size_t corner, const Rounding& rounding,
                 std::vector<CurveSample>& samples) {
  const float inLength = glm::distance(before, at);
  const float outLength = glm::distance(at, after);
  const Vec3 in = (at - before) / inLength;
  const Vec3 out = (after - at) / outLength;
  // Half the distance between two unit directions is the sine of half the turn. A right angle
  // gives 0.707, so reach equals round; a turn of 60 degrees gives 0.5 and a reach of 1.41 times
  // round. The floor avoids a division by zero on a straight run.
  const float halfSine = std::max(glm::distance(in, out) / 2, 1e-4f);
  const float reach = rounding.round * std::sqrt(0.5f) / halfSine;
  const float cut = std::min({reach, inLength / 2, outLength / 2});
  // Edges of unequal length may take unequal cuts, but a lopsided corner looks like a mistake.
  const float inCut = std::min({reach, inLength / 2, cut * 2});
  // With a reach of 3 and edges of 2 and 10, cut is 1, inCut 1 and outCut 2. No cut passes the
  // middle of its edge, so the arcs of neighbouring corners cannot overlap.
  const float outCut = std::min({reach, outLength / 2, cut * 2});
  // For equal cuts this is how far the middle of the arc lies from the corner, and also from the
  // chord between its ends.
  const float bulge = cut * halfSine / 2;
  const bool split = corner < rounding.split.size() && rounding.split[corner];

  if (halfSine < kBluntHalfSine && bulge < rounding.tolerance) {
    const Vec3 tangent = glm::normalize(after - before);
    if (split) samples.push_back({at, tangent, corner, {0, 1, 0}, false});
    samples.push_back({at, tangent, corner, {0, 1, 0}, true});
    return;
  }

  // A quadratic Bezier curve with the corner as its control point. The three weights add up to 1,
  // so a caller can blend other per-corner values with them. The tiny terms in the tangent keep a
  // direction when the cut is zero.
  const auto emit = [&](float t, bool past) {
    const float back = (1 - t) * (1 - t) * inCut / inLength;
    const float ahead = t * t * outCut / outLength;
    const Vec3 tangent = glm::mix(in * (inCut + 1e-9f), out * (outCut + 1e-9f), t) / (cut + 1e-9f);
    samples.push_back({at + (before - at) * back + (after - at) * ahead,
                       glm::length(tangent) > 1e-4f ? glm::normalize(tangent) : in,
                       corner,
                       {back, 1 - back - ahead, ahead},
                       past});
  };
  if (bulge < rounding.tolerance && !split) {
    emit(0, false);
    emit(1, true);
    return;
  }
  // The error of a chord falls with the square of the number of pieces. A bulge of 16 tolerances
  // gives 2 steps per half, hence 4 pieces that stray by 16 / 4² = 1 tolerance. Above 144
  // tolerances the cap wins and the error grows.
  const int steps =
      std::clamp(int(std::ceil(std::sqrt(bulge / rounding.tolerance) / 2)), 1, kMostStepsPerHalfCorner);
  for (int step = 0; step < steps + split; ++step) emit(0.5f * step / steps, false);
  for (int step = 0; step <= steps; ++step) emit(0.5f + 0.5f * step / steps, true);
}

}  // namespace

std::vector<CurveSample> RoundCorners(const std::vector<Vec3>& points, const Rounding& rounding) {
  std::vector<CurveSample> samples;
  const size_t count = points.size();
  if (count < 2) return samples;
  for (size_t i = 0; i < count; ++i) {
    const Vec3 before = points[(i + count - 1) % count];
    const Vec3 after = points[(i + 1) % count];
    if (!rounding.closed && i == 0) {
      samples.push_back({points[i], glm::normalize(after - points[i]), i, {0, 1, 0}, true});
    } else if (!rounding.closed && i == count - 1) {
      samples.push_back({points[i], glm::normalize(points[i] - before), i, {0, 1, 0}, false});
    } else {
      RoundCorner(before, points[i], after, i, rounding, samples);
    }
  }
  return samples;
}

std::vector<Vec4> SampleSpline(const std::vector<Vec4>& knots) {
  const int last = int(knots.size()) - 1;
  if (last < 2) return knots;
  // The radius counts too: ends at the same place with different radii make an open curve.
  const bool closed = glm::distance(knots.front(), knots.back()) < 1e-5f;
  // Neighbours beyond the ends: a closed curve wraps around, skipping the repeated knot, and an
  // open one is mirrored through its end knot.
  const auto knot = [&](int i) {
    if (closed) return knots[(i + last) % last];
    if (i < 0) return 2.0f * knots[0] - knots[1];
    return i > last ? 2.0f * knots[last] - knots[last - 1] : knots[i];
  };
  const auto span = [&](int i) { return glm::distance(Vec3(knot(i)), Vec3(knot(i + 1))) + 1e-6f; };
  // Slopes go by length rather than by index, or unevenly spaced knots would overshoot and loop.
  const auto slope = [&](int i) { return (knot(i + 1) - knot(i - 1)) / (span(i - 1) + span(i)); };

  // Long curves get fewer samples per span: 13 knots give 12 * 6 + 1 = 73 points, but 14 give 13 *
  // 2 + 1 = 27.
  const int perSpan = last > 12 ? 2 : kSamplesPerSpan;
  std::vector<Vec4> samples;
  for (int i = 0; i < last; ++i) {
    const Vec4 leave = knots[i] + slope(i) * span(i) / 2.7f;
    const Vec4 arrive = knots[i + 1] - slope(i + 1) * span(i) / 2.7f;
    for (int step = 0; step < perSpan; ++step) {
      const float t = float(step) / perSpan;
      const float s = 1 - t;
      samples.push_back(knots[i] * (s * s * s) + leave * (3 * s * s * t) + arrive * (3 * s * t * t) +
                        knots[i + 1] * (t * t * t));
    }
  }
  samples.push_back(knots.back());
  return samples;
}

// Greedy: point i stays if a chord from the last kept point to i + 1 would leave some skipped
// point too far off. The distance is taken in all four components, so a change of radius also
// keeps points. Needs at least two points to give distinct ends.
std::vector<size_t> Thin(const std::vector<Vec4>& points, float tolerance) {
  std::vector<size_t> kept{0};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vec4 anchor = points[kept.back()];
    const Vec4 chord = points[i + 1] - anchor;
    const bool strays = std::any_of(&points[kept.back() + 1], &points[i + 1], [&](Vec4 point) {
      const float along = glm::dot(point - anchor, chord) / (glm::dot(chord, chord) + 1e-20f);
      return glm::distance(point - anchor, chord * along) > tolerance;
    });
    if (strays) kept.push_back(i);
  }
  kept.push_back(points.size() - 1);
  return kept;
}

int BevelSteps(float radius, float tolerance) {
  return radius < tolerance * kChamferLimit ? 1 : CircleSegments(radius, tolerance) / 4;
}

int CircleSegments(float radius, float tolerance) {
  // From the sagitta of a chord, about r * pi² / (2 * n²). A radius of 2 at tolerance 0.01 needs
  // 31.4 segments and gets 32. The clamp holds the result between 8 and 64, so very large circles
  // may exceed the tolerance.
  const float needed = std::numbers::pi_v<float> * std::sqrt(std::max(radius, 0.0f) / (2 * tolerance));
  return std::clamp(int(std::ceil(needed / 4)), 2, 16) * 4;
}

}  // namespace Hometide::Art
