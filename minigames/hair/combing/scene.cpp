#include "minigames/hair/combing/scene.h"

#include "minigames/hair/combing/hair_combing.h"
#include "minigames/hair/combing/props.h"
#include "minigames/hair/combing/test_hair_combing.h"
#include "minigames/hair/common/mesh_hair.h"
#include "minigames/hair/common/strand_hair.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::HairCombingGame {
namespace {

using namespace Hair;

constexpr int kSlots = 12;
/// Scalp angles do not wrap. With their seam just past the end of the path, the first stroke tidies the
/// fringe and the hair in front of the ear where the comb stops, and the last leaves nothing out.
constexpr float kSeamAngle = LevelData::kEndAngle - HairCombing::kCombRange + 4;

/// All but the hair.
template <class Driver>
Driver& BuildCommon(int index) {
  const LevelData& level = Levels()[index];
  // Each level turns the room, so that the comb sets in before another wall.
  constexpr float kRoomYaws[] = {0, 270, 90, 180, 225};
  // A morning at the dressing table, bedtime on the pouffe in the living room, after the bath, on a stump in
  // the garden, and in her own room.
  using enum Spot;
  constexpr Setting kSettings[] = {
      {HairCorner}, {LivingRoom, Art::Props::Hour::Night}, {Bathroom}, {Garden}, {Bedroom}};
  Salon& salon =
      Salon::Build(index + 2, level.hairColor, level.startFromOppositeSide,
                   kRoomYaws[index % std::size(kRoomYaws)], kSettings[index % std::size(kSettings)]);
  salon.HoldInLap(level.toy);
  ToolWalker& walker =
      ToolWalker::AddToScene("Comb", level.pathHeight, 0, level.startFromOppositeSide, {}, level.Arc());
  Driver& driver = NewObject("HairCombing").Add<Driver>();
  driver.combMaxSpeed = level.combSpeed;
  driver.cameraOffset = level.cameraOffset;
  driver.salon = salon;
  driver.combBezierWalker = walker;
  driver.combAnim = AddComb(walker.object(), level, level.pathHeight, walker.Direction());
  driver.combGlitter = driver.combAnim->object().template GetInChildren<ParticleSystem>();
  return driver;
}

}  // namespace

void BuildScene() {
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const LevelData& level = Levels()[index];
  auto& game = BuildCommon<HairCombing>(index);
  Haircut haircut = level.haircut;
  haircut.seamAngle = kSeamAngle * game.combBezierWalker->Direction();
  game.simulation = AddStrandHair(*game.salon, haircut, level.hairColor);
  // Clumps of strands follow one scramble, evened out along their length, so the strands take a stronger
  // scramble than the locks to look as tangled. The rest shape holds most of their length, so that the waves
  // show all the way down and not only at the crown, where gravity straightened them.
  game.hairShuffleAmount = 0.3f + level.hairShuffleAmount;
  game.simulation->restSmoothing = 1;
  game.simulation->restClumpDegrees = level.clumpDegrees;
  game.simulation->globalStiffnessStart = 0.2f;
  game.simulation->globalStiffnessEnd = 2;
  game.endZone = {0.85f, 0.15f};
}

void BuildFallbackScene() {
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const LevelData& level = Levels()[index];
  auto& game = BuildCommon<AndroidHairCombing::TestHairCombing>(index);
  game.hair = game.salon->head->Add<SkinnedMeshRenderer>(TangledHairMesh(level, kSlots),
                                                         MeshHairMaterial(level.hairColor));
  for (int slot = 0; slot < kSlots; ++slot) game.blendShapesNormalizedT.push_back((slot + 0.5f) / kSlots);
  // On the shorter, quicker paths a slot meets the comb only once or twice, so one stroke combs it.
  game.blendSpeed = 100;
}

}  // namespace Hometide::HairCombingGame
