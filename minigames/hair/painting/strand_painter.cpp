/*
 * Colours simulated hair by setting the parameters of a compute shader and dispatching its
 * kernels. A painter starts in the lower mode with a one-entry score buffer. SetTarget hides the
 * strands outside the wanted range, counts the segments to score and swaps in a buffer with room
 * for them. Paint then runs one step for a dab, ReadScore divides the count at the head of that
 * buffer by the total, and Finish moves the hair toward its final colours.
 */
#include "minigames/hair/painting/strand_painter.h"

#include "minigames/hair/common/strand_hair.h"

namespace Hometide::HairPaintingGame {
namespace {

using namespace Tressora;

constexpr int kLowerPainting = 1;
constexpr int kFullPainting = 2;
// Lies outside the band indices, 0 to 3, so a segment still unpainted matches no band.
constexpr int32_t kUnpainted = 9;
constexpr int kMaxPaintRange = 3;  // Segments.

// Stacks the strand downward from the middle of the head, so that its third segment sits two
// collapsed lengths below the first. The rest position and length change too, or the simulation
// would pull the strand back to its old shape.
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
  // Taken once; SetTarget reads it back, so that its count uses the same height as the kernels.
  _kernels.SetFloat("_ScalpHeight", simulation.object().Position().y);
  _kernels.SetVector("_HairColor", hairColor.Linear());
}

void StrandPainter::SetTarget(const Target& target) {
  // The top line is not in this list: two lower lines make three lines and four bands, and a third
  // is refused.
  if (target.lowerSeparators.size() >= Target::kMostLines) {
    throw std::invalid_argument("Strands are painted in at most four bands.");
  }
  std::vector<float> lines = {target.separatorY};
  lines.insert(lines.end(), target.lowerSeparators.begin(), target.lowerSeparators.end());
  const float scalpHeight = _kernels.GetFloat("_ScalpHeight");
  // Goes by the rest position, so hair that swings does not change the count. With a line at 0.8,
  // no rise and a relaxation of 0.02, a segment at 0.81 is left out and one at 0.83 counts.
  const auto isScored = [&](const SegmentDTO& segment) {
    const Vec3 rest = segment.initialLocalPos;
    return std::ranges::all_of(lines, [&](float line) {
      return std::abs(rest.y + scalpHeight - line - target.line.RiseAt(rest.x)) >= target.separatorRelaxation;
    });
  };
  auto segments = _simulation->segmentBuffer->GetData<SegmentDTO>();
  for (const StrandDTO& record : _simulation->strandBuffer->GetData<StrandDTO>()) {
    const std::span strand = std::span(segments).subspan(record.firstSegmentIndex, record.nbSegments);
    // Strands exactly at either end of the range stay. Hidden ones are not counted, or a full
    // score would be out of reach.
    if (record.angle < target.visibleHairRange.x || record.angle > target.visibleHairRange.y) {
      GatherInsideHead(strand, _simulation->object().Position());
    } else {
      _totalSegments += static_cast<int>(std::ranges::count_if(strand, isScored));
    }
  }
  // Thrown before the changed segments are written back, so the simulation's buffer is still as it
  // was.
  if (_totalSegments == 0) throw std::invalid_argument("The hair painting level has no hair to score.");
  _simulation->segmentBuffer->SetData(segments);

  // Entry 0 is the count that ReadScore fetches, hence one entry more than there are segments.
  std::vector<int32_t> colors(segments.size() + 1, kUnpainted);
  colors[0] = 0;
  _segmentColors = ComputeBuffer::Create(colors);
  // The kernels were bound to the one-entry buffer and need the new one.
  _kernels.SetBuffer("_SegmentColors", _segmentColors);
  _kernels.SetInt("_PaintMode", kFullPainting);
  _kernels.SetVector("_FixedPaintModeParams",
                     Vec4(target.visibleHairRange, target.separatorY, target.separatorRelaxation));
  Vec4 separators(0);
  for (size_t i = 0; i < lines.size(); ++i) separators[static_cast<int>(i)] = lines[i];
  _kernels.SetVector("_Separators", separators);
  // Unused separators stay 0, which could pass for a line at height 0; the count tells them apart.
  _kernels.SetInt("_SeparatorCount", static_cast<int>(lines.size()));
  _kernels.SetVector("_BandLine", Vec4(target.line.slant, target.line.bow, 0, 0));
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
  // Before SetTarget the total is 0, and the 1 keeps the division defined. Afterwards 150 right
  // out of 600 gives 0.25.
  return static_cast<float>(correct) / static_cast<float>(std::max(_totalSegments, 1));
}

// Needs at least one colour. Of four, the first and last go to the outer bands and the second and
// third to the middle list; with two, that list is empty.
void StrandPainter::Finish(const std::vector<Color>& colors, float share) {
  _kernels.SetVector("_PaintedColor", colors.front().Linear());
  _kernels.SetVector("_BottomColor", colors.back().Linear());
  std::vector<Vec4> middle;
  for (size_t i = 1; i + 1 < colors.size(); ++i) middle.push_back(colors[i].Linear());
  _kernels.SetVectorArray("_MiddleColors", std::move(middle));
  _kernels.SetFloat("_LerpModifier", share);
  _kernels.Dispatch("LerpHairColorStep", _simulation->KernelThreadCount());
}

}  // namespace Hometide::HairPaintingGame
