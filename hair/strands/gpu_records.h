#pragma once

#include <cstddef>

#include "hair/strands/strand.h"

// The bytes that the kernels, the hair material and the games share. `strand_records.glsl` mirrors them.
namespace Hometide::Tressora {

inline Vec4 ToVector4(Quat q) { return {q.x, q.y, q.z, q.w}; }

inline Quat FromVector4(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

struct StrandDTO {
  static constexpr size_t SIZE = 28;

  int32_t firstSegmentIndex = 0;
  int32_t nbSegments = 0;
  Vec4 localRotation{0};
  float angle = 0;

  static StrandDTO From(const Strand& strand) {
    return {strand.firstSegmentIndex, strand.segmentCount, ToVector4(strand.localRotation), strand.angle};
  }
};

struct SegmentDTO {
  static constexpr size_t SIZE = 96;

  int32_t canMove = 0;
  float rate = 0;
  float previousDeltaTime = 1;
  float length = 0;
  Vec3 pos{0};
  Vec3 previousPos{0};
  Vec3 initialLocalPos{0};
  Vec3 arbitraryUp{0};
  Vec4 frame{0};
  Vec4 localRestRotation{0};

  /// The segment starts at rest.
  static SegmentDTO From(const StrandSegment& segment) {
    return {.canMove = segment.canMove,
            .rate = segment.rate,
            .length = segment.length,
            .pos = segment.pos,
            .previousPos = segment.pos,
            .initialLocalPos = segment.initialLocalPos,
            .arbitraryUp = segment.arbitraryUp,
            .frame = ToVector4(segment.frame),
            .localRestRotation = ToVector4(segment.localRestRotation)};
  }
};

struct SegmentForShading {
  static constexpr size_t SIZE = 48;

  Vec3 pos{0};
  Vec3 tangent{0};
  Vec3 up{0};         ///< Out of the mass of hair; zero where the strand ends, by nature or by scissors.
  Vec3 colorLerp{0};  ///< Linear colour, for a dyed material. The simulation never writes it.
};

/// The rest length of a segment that has been cut off. Such segments stay bunched at the end of the strand.
inline constexpr float kCollapsedLength = 0.001f;

static_assert(sizeof(StrandDTO) == StrandDTO::SIZE && offsetof(StrandDTO, angle) == 24);
static_assert(sizeof(SegmentDTO) == SegmentDTO::SIZE && offsetof(SegmentDTO, frame) == 64);
static_assert(sizeof(SegmentForShading) == SegmentForShading::SIZE);

}  // namespace Hometide::Tressora
