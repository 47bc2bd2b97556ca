#include "minigames/hair/painting/strand_painter.h"

#include "minigames/hair/common/strand_hair.h"

namespace Hometide::HairPaintingGame {
namespace {

using namespace Tressora;

constexpr int kLowerPainting = 1;
constexpr int kFullPainting = 2;
constexpr int32_t kUnpainted = 9;
constexpr int kMaxPaintRange = 3;  // Segments.

void GatherInsideHead(std::span<SegmentDTO> strand, Vec3 headCenter) {
  Vec3 offset = kZero;
  for (SegmentDTO& segment : strand) {
    segment.length = kCollapsedLength;
    segment.pos = segment.previousPos = headCenter + offset;
    segment.initialLocalPos = offset;
    offset.y -= kCollapsedLength;
  }
}

}  // namespace

StrandPainter::StrandPainter(HairSimulation& simulation, Color hairColor) : _simulation(simulation) {
  auto shadings = simulation.segmentForShadingBuffer->GetData<SegmentForShading>();
  for (SegmentForShading& shading : shadings) shading.colorLerp = hairColor.Linear();
  simulation.segmentForShadingBuffer->SetData(shadings);

  simulation.BindBuffers(_kernels);
  _kernels.SetBuffer("_SegmentColors", _segmentColors);
  _kernels.SetInt("_PaintMode", kLowerPainting);
  _kernels.SetInt("_SegmentColorsScore", 0);
  _kernels.SetInt("_MaxPaintRange", kMaxPaintRange);
  _kernels.SetInt("_SmallerPaintAtDistance", 1);
  _kernels.SetFloat("_ScalpHeight", simulation.object().Position().y);
}

void StrandPainter::SetTarget(const Target& target) {
  const float scalpHeight = _kernels.GetFloat("_ScalpHeight");
  const auto isScored = [&](const SegmentDTO& segment) {
    return std::abs(segment.initialLocalPos.y + scalpHeight - target.separatorY) >=
           target.separatorRelaxation;
  };
  auto segments = _simulation->segmentBuffer->GetData<SegmentDTO>();
  for (const StrandDTO& record : _simulation->strandBuffer->GetData<StrandDTO>()) {
    const std::span strand = std::span(segments).subspan(record.firstSegmentIndex, record.nbSegments);
    if (record.angle < target.visibleHairRange.x || record.angle > target.visibleHairRange.y) {
      GatherInsideHead(strand, _simulation->object().Position());
    } else {
      _totalSegments += static_cast<int>(std::ranges::count_if(strand, isScored));
    }
  }
  if (_totalSegments == 0) throw std::invalid_argument("The hair painting level has no hair to score.");
  _simulation->segmentBuffer->SetData(segments);

  std::vector<int32_t> colors(segments.size() + 1, kUnpainted);
  colors[0] = 0;
  _segmentColors = ComputeBuffer::Create(colors);
  _kernels.SetBuffer("_SegmentColors", _segmentColors);
  _kernels.SetInt("_PaintMode", kFullPainting);
  _kernels.SetVector("_FixedPaintModeParams",
                     Vec4(target.visibleHairRange, target.separatorY, target.separatorRelaxation));
}

void StrandPainter::Paint(const Dab& dab) {
  _kernels.SetVector("_HairYPositions", Vec4(dab.hairHeights, 0, 0));
  _kernels.SetVector("_PaintedColor", Vec3(dab.color.Linear()));
  _kernels.SetInt("_PaintedColorIndex", dab.colorIndex);
  _kernels.SetVector("_PaintBrushPos", Vec2(dab.toolY, dab.point.y));
  _kernels.SetVector("_PaintBrushParams", Vec2(Hair::ScalpAngleOf(*_simulation, dab.point), dab.radius));
  _kernels.SetInt("_UseSprayCan", dab.useSprayCan);
  _kernels.Dispatch("PaintStep", _simulation->KernelThreadCount());
}

float StrandPainter::ReadScore() const {
  int32_t correct = 0;
  _segmentColors->Read(std::as_writable_bytes(std::span(&correct, 1)), 0);
  return static_cast<float>(correct) / static_cast<float>(std::max(_totalSegments, 1));
}

void StrandPainter::Finish(Color top, Color bottom, float share) {
  _kernels.SetVector("_PaintedColor", top.Linear());
  _kernels.SetVector("_BottomColor", bottom.Linear());
  _kernels.SetFloat("_LerpModifier", share);
  _kernels.Dispatch("LerpHairColorStep", _simulation->KernelThreadCount());
}

}  // namespace Hometide::HairPaintingGame
