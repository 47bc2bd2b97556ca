#include "minigames/hair/cutting/scene.h"

#include "art/palette.h"
#include "engine/physics/physics.h"
#include "minigames/hair/common/dotted_line_on_spline.h"
#include "minigames/hair/common/mesh_hair.h"
#include "minigames/hair/common/strand_hair.h"
#include "minigames/hair/cutting/fallback_game_manager.h"
#include "minigames/hair/cutting/game_manager.h"
#include "minigames/hair/cutting/girl_blink.h"
#include "minigames/hair/cutting/levels.h"
#include "minigames/hair/cutting/props.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::HairCuttingGame {
namespace {

using namespace Hair;

constexpr float kCameraLift = 0.12f;
constexpr int kPointsPerStrand = 20;
/// A strand ends one to two segments above the cut zone, so the zone lies that far below the blades.
constexpr float kStrandOvercut = 0.04f;

/// All but the hair.
template <class Driver>
Driver& BuildCommon(int index, Vec3 cutZone) {
  const LevelData& level = Levels()[index];
  // Each level turns the room, so that the scissors set in before another wall.
  constexpr float kRoomYaws[] = {0, 90, 180, 270, 90};
  // At the dressing table, on a stool in the kitchen after supper, on a stump in the garden, in the
  // bathroom, and in her own room.
  using enum Spot;
  constexpr Setting kSettings[] = {
      {HairCorner}, {Kitchen, Art::Props::Hour::Night}, {Garden}, {Bathroom}, {Bedroom}};
  Salon& salon =
      Salon::Build(index, level.hairColor, level.startFromOppositeSide,
                   kRoomYaws[index % std::size(kRoomYaws)], kSettings[index % std::size(kSettings)]);
  salon.HoldInLap(level.toy);
  const Rise rise = [line = level.line](float angle) { return line.RiseAt(angle); };
  ToolWalker& walker =
      ToolWalker::AddToScene("Scissors", level.cutHeight, kCameraLift, level.startFromOppositeSide, rise);
  Object& blades = walker.object().AddChild("Blades", kDown * kCameraLift);

  Driver& driver = NewObject("GameManager").Add<Driver>();
  driver.salon = salon;
  driver.scissorsBezierWalker = walker;
  driver.scissorsMaxSpeed = level.scissorsSpeed;
  driver.cameraTrail = level.cameraOffset.x;
  driver.cameraRise = level.cameraOffset.y;
  driver.cameraDistance = level.cameraOffset.z;
  driver.scissorsCutZone = blades.AddChild("Cut Zone", cutZone);
  driver.scissorsAnim = AddScissors(blades, level.scissorsColor, walker.Direction());
  driver.scissorsAnim->object().SetLocalEuler({0, level.startFromOppositeSide ? 165 : 15, 0});
  driver.guideLine = AddGuideLine(walker.spline->object(), 0, rise);
  return driver;
}

/// Hangs each lock that reaches below `cutY` as a part that stays and a piece that overlaps it, whose origin
/// is at the cut. Returns the pieces.
std::vector<Handle<Object>> AddPrecutHair(Object& head, const LevelData& level) {
  const MaterialRef material = MeshHairMaterial(level.hairColor);
  std::vector<Lock> locks = MeshLocksOf(level.haircut);
  std::vector<Handle<Object>> pieces;
  for (Lock& lock : locks) {
    const float cutY = level.cutHeight + level.line.RiseAt(Tressora::ScalpAngle(lock.points.back())) - kHeadY;
    const auto below = std::ranges::find_if(lock.points, [=](Vec3 point) { return point.y < cutY; });
    if (below == lock.points.end()) continue;
    const Vec3 cut = Lerp(below[-1], *below, InverseLerp(below[-1].y, below->y, cutY));
    MeshData end = LockMesh({below - 3, lock.points.end()});
    Object& piece = head.AddChild("Hair Piece", cut);
    piece.Add<MeshRenderer>(Mesh::Create(end.Transform(Trs(-cut))), material);
    pieces.emplace_back(piece);
    *below = cut;
    lock.points.erase(below + 1, lock.points.end());
  }
  head.Add<MeshRenderer>(Mesh::CreateLazy([locks] { return LocksMesh(locks); }), material);
  return pieces;
}

}  // namespace

void BuildScene() {
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const LevelData& level = Levels()[index];
  auto& game = BuildCommon<GameManager>(index, kDown * kStrandOvercut);
  game.simulation = AddStrandHair(*game.salon, level.haircut, level.hairColor, kPointsPerStrand);
  game.fallingHair = game.object().Add<FallingHair>(Physics::Gravity().y, 1.0f, &Salon::SurfaceBelow);
  // A shade lighter than the strands' own colour: a lone lock lacks the sheen the strands catch on the head,
  // and at the plain colour it reads darker than the hair it came from.
  game.cutHairMaterial = MeshHairMaterial(Lerp(level.hairColor, kWhite, 0.18f));
  Art::Head& head = game.salon->girl->GetHead();
  head.blinks = false;
  game.object().Add<GirlBlink>().body = head.Face();
  game.cutHairMaterial->cull = CullMode::Off;
}

void BuildFallbackScene() {
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  auto& game = BuildCommon<AndroidHairCutting::GameManager>(index, kForward * 0.09f);
  game.scissorsSpeed.y = 0;  // The pieces part at one height only.
  game.hairs = AddPrecutHair(*game.salon->head, Levels()[index]);
  game.fallingHair = game.object().Add<FallingHair>(-1.0f, 3.0f, &Salon::SurfaceBelow);
}

}  // namespace Hometide::HairCuttingGame
