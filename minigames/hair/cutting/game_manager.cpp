#include "minigames/hair/cutting/game_manager.h"

#include "minigames/hair/common/strand_hair.h"
#include "minigames/hair/cutting/strand_cut.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::HairCuttingGame {
namespace {

using Tressora::SegmentDTO;

float RestLength(std::span<const SegmentDTO> segments) {
  float length = 0;
  for (const SegmentDTO& segment : segments) length += segment.length;
  return length;
}

}  // namespace

void GameManager::OnFirstFrame() { StartRoutine(StartSequence()); }

Routine GameManager::StartSequence() {
  for (int i = 0; i < cutHairInitialPoolSize; ++i) fallingHair->AddFallen(NewPiece());
  co_await Hair::RevealStrands(simulation);
  _strands = simulation->strandBuffer->GetData<Tressora::StrandDTO>();
  co_await Wait(0.2f);
  gameStarted = true;
  Tessary::UI().Show(UIElementType::SwipeTutorial);
  co_await Wait(0.5f);
  co_await WaitUntil([this] { return isPointerDown; });
  Tessary::UI().Hide(UIElementType::SwipeTutorial);
}

bool GameManager::Snip() {
  std::vector<SegmentDTO> segments = simulation->segmentBuffer->GetData<SegmentDTO>();
  const Vec3 blades = scissorsCutZone->Position();
  const float angle = Hair::ScalpAngleOf(*simulation, blades);
  int cutStrands = 0;
  for (const Tressora::StrandDTO& record : _strands) {
    if (std::abs(record.angle - angle) > scissorsRadius) continue;
    const std::span strand = std::span(segments).subspan(record.firstSegmentIndex, record.nbSegments);
    const size_t kept = KeptSegments(strand, blades.y);
    if (kept == strand.size()) continue;
    const std::span removed = strand.subspan(kept);
    if (RestLength(removed) > Tressora::kCollapsedLength && cutStrands++ % cutHairInterval == 0) {
      CreateCutHairAt(removed, salon->cameraTR->Right());
    }
    Collapse(strand, kept, simulation->object().LocalToWorld());
  }
  simulation->segmentBuffer->SetData(segments);
  return cutStrands > 0;
}

Object& GameManager::NewPiece() const {
  Object& piece = NewObject("Cut Hair");
  piece.Add<MeshRenderer>(Mesh::Create(), cutHairMaterial);
  return piece;
}

void GameManager::CreateCutHairAt(std::span<const SegmentDTO> removed, Vec3 xAxis) {
  if (glm::any(glm::isnan(removed.back().pos))) return;
  const Handle<Object> pooled = fallingHair->TakeFallen();
  Object& piece = pooled ? pooled->SetActive(true).SetPosition(kZero) : NewPiece();

  // The piece's own arrays are used again, so a snip soon allocates nothing for its ribbons.
  MeshData& ribbon = piece.Require<MeshRenderer>().mesh->Edit();
  ribbon.vertices.clear();
  ribbon.indices.clear();
  // Two ribbons crossed along the lock's middle, so that it keeps its width from every side as it tips and
  // lies, rather than going edge-on to a camera that has moved round. Lit as a round lock that faces the
  // camera: each edge of the first turns away to its side, and the second, seen edge-on when the first is
  // flat, is lit from the front.
  const Vec3 facing = -salon->cameraTR->Forward();
  const Vec3 leftNormal = Normalized(facing - xAxis * 0.8f);
  const Vec3 rightNormal = Normalized(facing + xAxis * 0.8f);
  const Vec3 length = removed.back().pos - removed.front().pos;
  const Vec3 cross = Length(Cross(xAxis, length)) > 1e-6f ? Normalized(Cross(xAxis, length)) : facing;
  const auto addRow = [&](Vec3 middle, float halfWidth, Vec3 across, Vec3 left, Vec3 right, bool first) {
    const auto row = static_cast<uint32_t>(ribbon.vertices.size());
    ribbon.vertices.push_back({.position = middle - across * halfWidth, .normal = left});
    ribbon.vertices.push_back({.position = middle + across * halfWidth, .normal = right});
    if (!first) ribbon.AddQuad(row - 2, row - 1, row + 1, row);
  };
  // A cut lock is a few thin wisps from one top, fanning out across it and each narrowing to a point, as hair
  // parts when it falls: one solid strip the width of the lock reads as a twig. Each wisp is a crossed pair.
  constexpr int kWisps = 3;
  constexpr float kFan = 0.6f;   // Of the lock's width, by which the outer wisps part toward their ends.
  constexpr float kWave = 0.2f;  // Of it, by which each wisp wanders to and fro along its length.
  const float rows = static_cast<float>(removed.size());
  const auto addRibbon = [&](Vec3 across, Vec3 left, Vec3 right, int wisp) {
    const float side = static_cast<float>(wisp) - (kWisps - 1) / 2.0f;
    const float width = cutHairThicknessTop + cutHairThicknessBottom;
    const auto aside = [&](float along) {
      return xAxis * width *
             (side * (0.55f + kFan * along) +
              kWave * along * std::sin(7 * along + 2.1f * static_cast<float>(wisp)));
    };
    const auto thickness = [&](float along, float top, float bottom) {
      return Lerp(top, bottom, along) * (1 - 0.75f * along * along) / kWisps * 1.6f;
    };
    addRow(removed.front().pos + aside(0), thickness(0, cutHairThicknessTop, cutHairThicknessBottom), across,
           left, right, true);
    for (size_t i = 1; i < removed.size(); ++i) {
      const float along = static_cast<float>(i) / rows;
      addRow(removed[i].pos + aside(along), thickness(along, cutHairThicknessTop, cutHairThicknessBottom),
             across, left, right, false);
    }
    // Each wisp ends in a point, as a lock's ends do, rather than square like a cut stick.
    addRow(removed.back().pos + kDown * removed.back().length + aside(1), cutHairThicknessBottom * 0.1f,
           across, left, right, false);
  };
  for (int wisp = 0; wisp < kWisps; ++wisp) {
    addRibbon(xAxis, leftNormal, rightNormal, wisp);
    addRibbon(cross, facing, facing, wisp);
  }
  fallingHair->Drop(piece, xAxis);
}

}  // namespace Hometide::HairCuttingGame
