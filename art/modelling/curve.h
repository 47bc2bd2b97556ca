#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Hometide::Art {

/// A point of a polyline whose corners have been rounded.
struct CurveSample {
  Vec3 position;
  Vec3 tangent;
  size_t corner;  ///< the input point that it rounds
  Vec3 weights;   ///< of the points before, at and after that corner
  bool past;      ///< whether it lies after the middle of the corner
};

struct Rounding {
  float round;      ///< what a right angle loses of each edge; blunter corners lose more
  float tolerance;  ///< how far the samples' chords may stray from the curve
  bool closed = false;
  /// Corners whose middle is sampled twice, once for each side, so that a colour can change there.
  std::vector<bool> split = {};
};

/// Neighbouring points must differ.
std::vector<CurveSample> RoundCorners(const std::vector<Vec3>& points, const Rounding& rounding);

/// Points along a smooth curve through the knots {x, y, z, radius}; closed if the ends are the same.
std::vector<Vec4> SampleSpline(const std::vector<Vec4>& knots);

/// How many segments a full circle needs to stay within the tolerance: a multiple of four.
int CircleSegments(float radius, float tolerance);
/// How many a rounded edge needs. One will do for a small edge, since its normals make it look round.
int BevelSteps(float radius, float tolerance);

/// The indices of the points that a polyline cannot do without. Both ends stay.
std::vector<size_t> Thin(const std::vector<Vec4>& points, float tolerance);

}  // namespace Hometide::Art
