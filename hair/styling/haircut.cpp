/*
 * Turns a haircut's few measurements into strand roots and guide lines around an ellipsoid skull.
 * Evenly spread unit directions are filtered by the hairline and sorted into zones; each guide
 * root then grows a fringe line or a long line, which is resampled to even spacing. Strand roots
 * and guides go through the same zone test, so both follow the same parting. All of it is worked
 * out with the face to +z, and only `StyleOf` turns the result into the style's own space.
 */
#include "hair/styling/haircut.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/spline/bezier_path.h"

namespace Hometide::Hair {
namespace {

using Tressora::Root;

constexpr int kStrandCount = 2100;
constexpr int kGuideCount = 150;
constexpr int kFringePoints = 7;

constexpr Vec3 kSkullCenter{0, 0.02f, -0.004f};
constexpr Vec3 kSkullRadii{0.206f, 0.2f, 0.192f};
constexpr float kHairyShare = 0.42f;  // Of the whole skull.
constexpr float kBrowElevation = 12;  // Degrees: where the fringe ends.

/// From degrees round from the nose toward +x, and degrees up.
Vec3 Direction(float azimuth, float elevation) { return Euler(-elevation, azimuth, 0) * kForward; }

// 0 at the nose, 90 at +x and negative toward -x. The height plays no part.
float AzimuthOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

float ElevationOf(Vec3 direction) { return std::asin(direction.y) * kRadToDeg; }

/// A point `lift` skull radii above the scalp.
Vec3 OverSkull(Vec3 direction, float lift) { return kSkullCenter + direction * kSkullRadii * (1 + lift); }

/// High on the forehead, and down behind the ears.
bool GrowsHair(Vec3 direction) {
  const float fromNose = std::abs(AzimuthOf(direction));
  // The hairline stays at 38 degrees up to 15 degrees from the nose and sinks to -2 by 105; at 60
  // it is 18.
  return ElevationOf(direction) > Lerp(38, -2, SmoothStep(15, 105, fromNose));
}

int ZoneOf(Vec3 direction, const Haircut& cut) {
  // The fringe is tested before the sides, so with `cut.fringe` off these roots fall through to
  // the side of the parting they lie on.
  if (cut.fringe && direction.z > 0.42f && std::abs(AzimuthOf(direction)) < 42) return Root::C;
  if (direction.z < -0.45f && std::abs(direction.x) < 0.12f) return Root::AB;
  return direction.x < 0 ? Root::A : Root::B;
}

/// About `count` directions, evenly spread by the golden angle.
std::vector<Vec3> RootDirections(int count) {
  // For a count of 150 this spreads 357 directions over the whole sphere, and the hairline test
  // keeps roughly the share that was asked for.
  const int onSphere = static_cast<int>(count / kHairyShare);
  std::vector<Vec3> directions;
  for (int i = 0; i < onSphere; ++i) {
    // Equal steps in height cut a sphere into bands of equal area, so the roots do not crowd at
    // the crown. The half step keeps them off the poles.
    const float height = 1 - 2 * (i + 0.5f) / onSphere;
    const Vec3 direction = Direction(Repeat(i * 137.5078f, 360), std::asin(height) * kRadToDeg);
    if (GrowsHair(direction)) directions.push_back(direction);
  }
  return directions;
}

/// Over the skull from a root, by way of `bend`, to `exit`, rising by `lift` as it goes.
std::vector<Vec3> OverTheDome(Vec3 root, Vec3 bend, Vec3 exit, float lift) {
  constexpr int kSteps = 6;
  std::vector<Vec3> line;
  for (int step = 0; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    const Vec3 direction = Normalized(Lerp(Lerp(root, bend, t), Lerp(bend, exit, t), t));
    // Most of the lift comes early, 0.875 of it at t = 0.5, while the root itself stays on the
    // scalp.
    line.push_back(OverSkull(direction, lift * (1 - std::pow(1 - t, 3.0f))));
  }
  return line;
}

std::vector<Vec3> FringeLine(Vec3 root, RandomStream& random) {
  const float azimuth = AzimuthOf(root) * 1.1f + 3;
  // The fringe ends lower toward the temples: at azimuth 44 it ends at 3 degrees instead of 12,
  // before the random part.
  const float end = kBrowElevation - 18 * SmoothStep(28, 60, std::abs(azimuth)) + random.Range(-1.5f, 2.5f);
  return OverTheDome(root, Direction(azimuth - 4, (ElevationOf(root) + end) / 2), Direction(azimuth + 2, end),
                     0.04f + 0.1f * InverseLerp(40, 65, ElevationOf(root)));
}

/// Hair falls away from the parting, and straight down from the crown behind it.
float FallAzimuth(Vec3 root, float besideFace) {
  const float sideways = std::abs(root.x) + 0.8f * SmoothStep(-0.4f, 0.25f, root.z);
  // Works on the +x side and restores the sign last. The second term is the least angle from the
  // nose: with `besideFace` at 64 it is 64 at z = 1, 80 at z = 0 and 96 at z = -1.
  return Sign(root.x) * std::max(AzimuthOf({sideways, 0, root.z}), besideFace + 16 * (1 - root.z));
}

std::vector<Vec3> LongLine(Vec3 root, const Haircut& cut, RandomStream& random) {
  const float azimuth = FallAzimuth(root, cut.besideFace);
  const float layer = Clamp01(ElevationOf(root) / 70);  // Hair from the top lies over the rest.
  // Keeps the exit at least 18 degrees below the root, and never above the horizontal: a root at
  // 10 exits at -8, one at 50 at 0.
  const float exitElevation = std::min(0.0f, ElevationOf(root) - 18);
  std::vector<Vec3> line =
      OverTheDome(root, Direction(azimuth, Lerp(exitElevation, ElevationOf(root), 0.68f)),
                  Direction(azimuth, exitElevation), Lerp(0.1f, 0.2f, layer) + random.Range(-0.03f, 0.03f));

  const Vec3 exit = line.back();
  const Vec3 outward = Direction(azimuth, 0);
  const Vec3 across = Cross(kUp, outward);
  // With the default cut the tips hang at -0.5 at the back (180 degrees) and at -0.44 beside the
  // face (64), give or take 0.018.
  const float tipY = -cut.drop + cut.taper * InverseLerp(180, cut.besideFace, std::abs(azimuth)) +
                     random.Range(-0.018f, 0.018f);
  const float phase = 0.9f * std::sin(azimuth * kDegToRad * 3) + random.Range(-0.35f, 0.35f);
  constexpr int kSteps = 16;
  // Starts at 1 because the exit is already the last point of the line.
  for (int step = 1; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    const float y = Lerp(exit.y, tipY, t);
    // The turn follows the height and not `t`, so locks of different lengths keep the same wave
    // length. `waveLength` must not be 0.
    const float turn = 2 * kPi * y / cut.waveLength + phase;
    // The wave grows from 0 at the exit, so the hanging part joins the dome without a jump.
    const float wave = cut.wave * SmoothStep(0, 0.4f, t);
    // The sixth power keeps the flick at the tips: only 0.016 of it shows halfway down.
    const float swell = -0.036f * SmoothStep(0.1f, 0.8f, t) + cut.flick * std::pow(t, 6.0f);
    line.push_back(WithY(exit, y) + outward * (swell + wave * std::sin(turn)) +
                   across * wave * std::cos(turn));
  }
  return line;
}

std::vector<Vec3> EvenlySpaced(const std::vector<Vec3>& line, int count) {
  const BezierPath path = BezierPath::Straight(line);
  std::vector<Vec3> points;
  // Both ends are included, so `count` must be at least 2.
  for (int i = 0; i < count; ++i) points.push_back(path.PointAtDistance(path.Length() * i / (count - 1)));
  return points;
}

}  // namespace

std::vector<Lock> LocksOf(const Haircut& cut, int count, int points) {
  // One stream serves all locks in turn, so an extra draw in one line changes the locks after it.
  RandomStream random;
  std::vector<Lock> locks;
  for (const Vec3 root : RootDirections(count)) {
    const int zone = ZoneOf(root, cut);
    locks.push_back({zone == Root::C ? EvenlySpaced(FringeLine(root, random), kFringePoints)
                                     : EvenlySpaced(LongLine(root, cut, random), points),
                     zone});
  }
  return locks;
}

Tressora::Hairstyle StyleOf(const Haircut& cut, int points) {
  const Quat toStyle = Euler(0, cut.seamAngle, 0);
  Tressora::Hairstyle style;
  for (const Vec3 root : RootDirections(kStrandCount)) {
    style.roots.Add({ZoneOf(root, cut), toStyle * OverSkull(root, 0)});
  }
  for (const Lock& lock : LocksOf(cut, kGuideCount, points)) {
    Tressora::Guide& guide = style.guides.emplace_back();
    guide.localRotation = toStyle * LookRotation(lock.points[1] - lock.points[0]);
    // The flag is false for the root and true for each point after it.
    for (const Vec3 point : lock.points) guide.segments.push_back({!guide.segments.empty(), toStyle * point});
  }
  style.minClumping = 0.6f;
  style.maxClumping = 1;
  style.clumpingAlongStrand = {{0, 0}, {0.25f, 0.25f}, {0.7f, 0.3f}, {1, 0.7f}};
  style.waviness = 0.002f;
  style.wavinessFrequency = 14;
  style.maxSegmentCount = points;
  return style;
}

}  // namespace Hometide::Hair
