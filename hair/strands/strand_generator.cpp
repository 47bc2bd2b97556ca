/*
 * Grows strands from the scalp's roots by blending the guides that suit each root's zone.
 * `GenerateStrands` zones the guides, seeds the shared random stream, shuffles the roots and sets
 * aside an equal block of slots for each strand. `CreateStrandJob` then fills one block at a time:
 * it lays all points along the blended guides, then goes from root to tip in world space, waving
 * the points and measuring lengths and frames. The guides need their zones before the job is
 * built, because its constructor sorts them by zone.
 */
#include "hair/strands/strand_generator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hair/strands/guide_set.h"
#include "hair/strands/perlin.h"
#include "hair/strands/random_utility.h"

namespace Hometide::Tressora {
namespace {

constexpr float kLeastUpAngle = 20;  // Degrees between a segment and its up vector.

/// For the zone of a root, the zones of the guides that may shape it.
constexpr std::array<std::array<int, 3>, Root::kZoneCount> kZoneSets = {{{Root::A, Root::AB, Root::CA},
                                                                         {Root::B, Root::AB, Root::BC},
                                                                         {Root::C, Root::BC, Root::CA},
                                                                         {Root::A, Root::B, Root::AB},
                                                                         {Root::B, Root::C, Root::BC},
                                                                         {Root::A, Root::C, Root::CA}}};

/// All of the guides, if none lies in the zone's set.
std::vector<const Guide*> GuidesFor(int zone, const std::vector<Guide>& guides) {
  // Both lists point into `guides`, which must outlive them and must not grow meanwhile.
  std::vector<const Guide*> all;
  std::vector<const Guide*> inSet;
  for (const Guide& guide : guides) {
    all.push_back(&guide);
    if (std::ranges::count(kZoneSets[zone], guide.zone) > 0) inSet.push_back(&guide);
  }
  return inSet.empty() ? all : inSet;
}

Vec3 UpAcross(Vec3 direction, Vec3 up, RandomUtility::Random& random) {
  // A direction without length has no angle to keep, so `up` goes back as it came.
  if (Normalized(direction) == kZero) return up;
  // The cosine is about 0.94. The loop compares the absolute value, so an up vector that points
  // nearly backward is replaced as well.
  const float nearlyParallel = std::cos(kLeastUpAngle * kDegToRad);
  while (std::abs(Dot(Normalized(direction), up)) > nearlyParallel) up = RandomUtility::UnitDirection(random);
  return up;
}

/// Shapes one strand after another.
class CreateStrandJob {
public:
  CreateStrandJob(const Hairstyle& style, const Mat4& scalpTransform, Quat scalpRotation)
      : _style(style),
        _toWorld(scalpTransform),
        _toLocal(glm::inverse(scalpTransform)),
        _scalpRotation(scalpRotation) {
    for (int zone = 0; zone < Root::kZoneCount; ++zone) _guidesByZone[zone] = GuidesFor(zone, style.guides);
  }

  Strand Execute(int index, const Root& root, uint32_t seed, std::span<StrandSegment> slots) const {
    // The zone is a plain int and indexes `_guidesByZone` below, so a stray value has to stop
    // here.
    if (root.zone < 0 || root.zone >= Root::kZoneCount) {
      throw std::invalid_argument(fmt::format("Internal error, unknown zone {}", root.zone));
    }
    RandomUtility::Random random(seed);
    const Vec3 disc(RandomUtility::InsideUnitCircleUniform(random), 0);
    // The disc has no z, so the rotation lays it across the line from the scalp's centre to the
    // root, and the start moves along the scalp and not away from it.
    const Vec3 start = root.localPos + LookRotation(root.localPos) * disc * _style.rootRadius;
    const GuideSet guides(start, _guidesByZone[root.zone]);
    const Quat rotation = LookRotation(guides.GetLerpLocalRotation());
    const float clumping = random.Float(_style.minClumping, _style.maxClumping);

    const int count = PointCount(index, guides, static_cast<int>(slots.size()));
    const std::span<StrandSegment> points = slots.first(count);
    FollowGuides(points, guides, start, clumping);
    // Belongs between the two steps: `FollowGuides` resets each point's up vector, and the first
    // `Join` reads this frame and this up vector.
    points[0].frame = _scalpRotation * rotation;
    points[0].arbitraryUp = points[0].frame * kUp;
    for (int i = 0; i + 1 < count; ++i) Join(points[i], points[i + 1], random);
    // The angle is that of the middle point after waving, not of the root: of 9 points, point 4.
    return {.segmentCount = count,
            .localRotation = rotation,
            .firstSegmentIndex = index * static_cast<int>(slots.size()),
            .angle = ScalpAngle(points[count / 2].initialLocalPos)};
  }

private:
  static int PointCount(int index, const GuideSet& set, int slots) {
    const float length = set.GetLerpTotalLength();
    const auto [finest, coarsest] = std::ranges::minmax(set.Guides(), {}, &Guide::SegmentLength);
    const float spans = coarsest->SegmentLength() > 0 ? length / coarsest->SegmentLength() : 0;
    // Rounding down makes the spans no shorter than those of the coarsest guide. A length of 0.3
    // with guide spans of 0.04 gives 7.5, so 7 spans and 8 points. Guides without length still get
    // two points.
    const int count = static_cast<int>(Clamp(std::floor(spans) + 1, 2, slots));
    const int mostInAGuide = std::ranges::max(set.Guides(), {}, &Guide::SegmentCount)->SegmentCount();
    if (mostInAGuide < count)
      LogInfo("segmentcount ({}) superieur au max des guides ({})", count, mostInAGuide);
    if (count > 1) return count;
    throw std::invalid_argument(
        fmt::format("Abnormal segment count {} in strand {}. strand length is {} and max influencer's "
                    "segment length is {}",
                    count, index, length, finest->SegmentLength()));
  }

  void FollowGuides(std::span<StrandSegment> points, const GuideSet& set, Vec3 start, float clumping) const {
    // The gap between the start and the blended guides at the root, taken with the same clumping
    // as the first point uses.
    const Vec3 offset = start - set.GetLerpPosition(0, kZero, clumping * _style.clumpingAlongStrand(0));
    for (size_t i = 0; i < points.size(); ++i) {
      // Guides are matched by point index and not by rate. One guide that pins its point i is
      // enough to pin the strand's, and a guide too short to have one pins nothing.
      const auto pins = [i](const Guide* guide) {
        return i < guide->segments.size() && !guide->segments[i].canMove;
      };
      StrandSegment& point = points[i];
      point.canMove = std::ranges::none_of(set.Guides(), pins);
      // Five points get 0, 0.25, 0.5, 0.75 and 1. `PointCount` gives at least two, so the divisor
      // is never 0.
      point.rate = static_cast<float>(i) / static_cast<float>(points.size() - 1);
      point.initialLocalPos =
          set.GetLerpPosition(point.rate, offset, clumping * _style.clumpingAlongStrand(point.rate));
      point.pos = point.previousPos = TransformPoint(_toWorld, point.initialLocalPos);
      point.arbitraryUp = kUp;
    }
  }

  /// Waves `next` aside, and measures the way to it.
  void Join(StrandSegment& point, StrandSegment& next, RandomUtility::Random& random) const {
    // Apart from the root, each point comes in with `kUp`, so a random up vector drawn for one
    // segment is not handed on to the next.
    const Vec3 up = UpAcross(next.pos - point.pos, point.arbitraryUp, random);
    if (_style.waviness != 0) {
      const float frequency = _style.wavinessFrequency * _style.wavinessFrequencyAlongStrand(next.rate);
      const float amplitude = _style.waviness * _style.wavinessAlongStrand(next.rate);
      // The noise is sampled at a world position, so strands that run close together wave alike.
      next.pos += up * Perlin::Noise(point.pos * frequency) * amplitude;
    }
    // What follows is measured from the waved position, so it must come after the shift. Equal
    // positions let the strand start without speed.
    next.previousPos = next.pos;
    next.initialLocalPos = TransformPoint(_toLocal, next.pos);
    next.frame = LookRotation(next.pos - point.pos, up);
    point.length = Distance(point.pos, next.pos);
    point.arbitraryUp = up;
    // Turns this frame into the next one. The last point never gets here as `point`, so it keeps a
    // length of 0 and `kZeroQuat`.
    point.localRestRotation = Inverse(point.frame) * next.frame;
  }

  const Hairstyle& _style;
  Mat4 _toWorld;
  Mat4 _toLocal;
  Quat _scalpRotation;
  std::array<std::vector<const Guide*>, Root::kZoneCount> _guidesByZone;
};

}  // namespace

void AssignGuideZones(Hairstyle& style) {
  for (Guide& guide : style.guides) {
    // Has to come before `Start()` is asked for below.
    if (guide.SegmentCount() < 2) throw std::invalid_argument("A guide needs at least two points.");
    const auto distance = [&](const Root& root) { return Distance(root.localPos, guide.Start()); };
    guide.zone = std::ranges::min_element(style.roots.Get(), {}, distance)->zone;
  }
}

GeneratedHair GenerateStrands(Hairstyle style, const Mat4& scalpTransform, Quat scalpRotation) {
  // `style` is a copy, so the caller's guides keep their zones.
  AssignGuideZones(style);
  Random::Seed(static_cast<uint32_t>(style.randomSeed));
  RandomStream& random = Random::Stream();
  std::vector<Root> roots(style.roots.Get().begin(), style.roots.Get().end());
  random.Shuffle(roots);

  // Rounds down: 101 roots at a density of 1.5 give 151 strands. The shuffle makes a density below
  // 1 pick roots at random, and one above 1 goes round the roots again.
  const int count = static_cast<int>(style.hairDensity * static_cast<float>(roots.size()));
  const size_t slots = style.maxSegmentCount > 0
                           ? style.maxSegmentCount
                           : std::ranges::max_element(style.guides, {}, &Guide::SegmentCount)->SegmentCount();
  const CreateStrandJob job(style, scalpTransform, scalpRotation);
  GeneratedHair hair;
  // Sized in full before the loop, since growing it later would leave the spans handed to the job
  // dangling. A negative density gives no strands.
  hair.segments.resize(std::max(count, 0) * slots);
  for (int i = 0; i < count; ++i) {
    const Root& root = roots[i % roots.size()];
    // One draw for each strand, however many it makes itself, so a higher density keeps the
    // earlier strands and adds more after them.
    const int seed = random.Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    hair.strands.push_back(job.Execute(i, root, static_cast<uint32_t>(seed),
                                       std::span(hair.segments).subspan(i * slots, slots)));
  }
  return hair;
}

}  // namespace Hometide::Tressora
