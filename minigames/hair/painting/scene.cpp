#include "minigames/hair/painting/scene.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/hair/common/mesh_hair.h"
#include "minigames/hair/common/strand_hair.h"
#include "minigames/hair/common/tool_hand.h"
#include "minigames/hair/painting/dip_dye_game_manager.h"
#include "minigames/hair/painting/full_painting.h"
#include "minigames/hair/painting/hair_paint_controller.h"
#include "minigames/hair/painting/lower_painting.h"
#include "minigames/hair/painting/props.h"
#include "minigames/kit/level_flow.h"
#include "shell/game_master.h"

namespace Hometide::HairPaintingGame {
namespace {

using namespace Hair;

constexpr Vec3 kFirstAim{0, 0.84f, -0.3f};
constexpr float kFramesASecond = 60;  // That the tool's speed for a drag is set for.
constexpr float kCameraY = 0.9f;      // While it goes round with a dip-dye.

/// The heights about the centre of the head that a painted texture spans.
constexpr Vec2 kPaintedHeights{-0.6f, 0.3f};

/// Where in the home each full painting is done: in the bathroom after her bath, on her bed, on a stump in
/// the garden, at the kitchen table, and on the sofa at bedtime.
Setting FullSetting(int index) {
  using enum Spot;
  constexpr Setting kSettings[] = {
      {Bathroom}, {Bedroom}, {Garden}, {Kitchen}, {LivingRoom, Art::Props::Hour::Night}};
  return kSettings[index % std::size(kSettings)];
}

Salon& BuildFullSalon(int index, const FullLevel& level) {
  // The camera stands still behind her: each level turns the room so that she faces another view. On her
  // bed she faces the window, so that the bed stays out of the close-up when she turns round.
  constexpr float kRoomYaws[] = {0, 180, 270, 135, 315};
  Salon& salon = Salon::Build(index + 1, level.initialHairColor, false,
                              kRoomYaws[index % std::size(kRoomYaws)], FullSetting(index));
  salon.cameraTR->SetPose(level.cameraPosition, LookRotation(level.cameraTarget - level.cameraPosition));
  AddLapToy(salon, index);
  return salon;
}

/// The tool's speed for a drag, in metres for a drag across the whole screen per second of a frame, so that
/// at 60 frames a second the point it paints with keeps under the finger, however far and from which side the
/// camera looks. The walker goes round her head on a wider circle than that point, `pathRadius` from her
/// middle.
Vec2 FingerSpeed(const Camera& camera, Vec3 paintingPoint, float pathRadius) {
  constexpr float kTurn = 0.05f;  // Radians either way.
  constexpr float kRise = 0.1f;   // Metres.
  const auto screen = [&camera](Vec3 point) {
    return Vec2(camera.WorldToScreenPoint(point)) / Vec2(Screen::Width(), Screen::Height());
  };
  const Vec2 across = screen(AngleAxis(kTurn * kRadToDeg, kUp) * paintingPoint) -
                      screen(AngleAxis(-kTurn * kRadToDeg, kUp) * paintingPoint);
  const float up = screen(paintingPoint + kUp * kRise).y - screen(paintingPoint).y;
  return kFramesASecond * Vec2(2 * kTurn * pathRadius / std::abs(across.x), kRise / up);
}

/// Each dip-dye level turns the room, so that the tool sets in before another wall.
float DipDyeRoomYaw(int index) {
  constexpr float kRoomYaws[] = {0, 180, 270, 90, 180};
  return kRoomYaws[index % std::size(kRoomYaws)];
}

/// Where each dip-dye is done: out in the garden, in her room, in the kitchen after supper, in the bathroom,
/// and in the living room at night.
Setting DipDyeSetting(int index) {
  using enum Spot;
  constexpr Setting kSettings[] = {{Garden},
                                   {Bedroom},
                                   {Kitchen, Art::Props::Hour::Night},
                                   {Bathroom},
                                   {LivingRoom, Art::Props::Hour::Night}};
  return kSettings[index % std::size(kSettings)];
}

Rise DyeRise(const DipDyeLevel& level) {
  return [line = level.line](float angle) { return line.RiseAt(angle); };
}

/// Seen from straight behind her, the mother's arm comes in from the lower right, or the lower left while the
/// tool is well to the left, and not up across the hair still to be painted.
PaintTool& FromLowerRight(PaintTool& tool) {
  Hold& hold = tool.object().GetInChildren<ToolHand>()->hold;
  hold.aside = -0.9f;
  hold.down = 0.3f;
  hold.leansToItsSide = true;
  return tool;
}

/// Hangs a tool's carrier under a walker that leads the camera along a path `pathHeight` above the floor,
/// `height` above the floor.
Object& AddCarrier(ToolWalker& walker, float pathHeight, float height) {
  return walker.object().AddChild("Carrier", kUp * (height - pathHeight));
}

void BuildFullPainting() {
  const int index = MiniGame::ChooseLevelIndex(FullLevels().size());
  const FullLevel& level = FullLevels()[index];
  auto& game = NewObject("HairPainting").Add<FullPainting>(level);
  game.salon = BuildFullSalon(index, level);
  game.simulation = AddStrandHair(*game.salon, level.haircut, std::nullopt);

  Object& carrier = NewObject("Tool");
  game.walker = carrier.Add<SplineWalker>(
      NewObject("Path", kUp * kFirstAim.y).Add<Spline>(ArcRoundHead(100, 260, -kFirstAim.z)));
  game.walker->normalizedT = 0.5f;
  game.walker->lookAhead = false;
  game.tool = FromLowerRight(GameMaster::Flags().UseSprayCanForHairPaintFull ? AddSprayCan(carrier)
                                                                             : AddBrush(carrier));
  // Measured where it starts, in the middle of the path, turned to her as it will be.
  game.walker->Advance(0);
  carrier.SetRotation(LookRotation(WithY(-carrier.Position(), 0)));
  game.scissorsSpeed = FingerSpeed(game.salon->cameraTR->Require<Camera>(),
                                   game.tool->paintingPoint->Position(), -kFirstAim.z);
  game.hud = PaintingHud::AddToScene(level, *game.tool->paintingPoint);
}

void BuildLowerPainting() {
  const int index = MiniGame::ChooseLevelIndex(DipDyeLevels().size());
  const DipDyeLevel& level = DipDyeLevels()[index];
  auto& game = NewObject("HairPainting").Add<LowerPainting>(level);
  game.assistedPaintBrushSpeed = level.toolSpeed;
  game.salon = Salon::Build(index + 3, level.hairColor, level.startFromOppositeSide, DipDyeRoomYaw(index),
                            DipDyeSetting(index));
  AddLapToy(*game.salon, (index + 2) % 6);
  game.simulation = AddStrandHair(*game.salon, level.haircut, std::nullopt);
  game.cameraDistance = level.cameraDistance;
  game.walker =
      ToolWalker::AddToScene("Tool", level.cameraHeight, 0, level.startFromOppositeSide, DyeRise(level));

  Object& carrier = AddCarrier(*game.walker, level.cameraHeight, level.dyeHeight);
  const float side = game.walker->Direction();
  const float toTips = level.dyeHeight - (kHeadY - level.haircut.drop);
  game.tool = GameMaster::Flags().UseSprayCanForHairPaintBottom ? AddSprayCan(carrier, side)
                                                                : AddBrush(carrier, side, toTips);
  game.guide = DyeGuide::AddToScene(level);
}

/// Mesh hair that rays hit and paint colours. `across` gives a point's u.
PaintableTexture& AddPaintableHair(Object& head, const Haircut& haircut, Color color, float (*across)(Vec3),
                                   float (*prominence)(Vec3)) {
  MeshData mesh = LocksMesh(MeshLocksOf(haircut));
  std::vector<Vec3> points;
  for (Vertex& vertex : mesh.vertices) {
    vertex.uv = {across(vertex.position),
                 InverseLerp(kPaintedHeights.x, kPaintedHeights.y, vertex.position.y)};
    points.push_back(vertex.position);
  }
  head.Add<MeshCollider>(std::move(points), mesh.indices);
  auto& paintable = head.Add<PaintableTexture>(mesh, Vec2i(128, 160), color, prominence);
  head.Add<MeshRenderer>(Mesh::Create(std::move(mesh)), MeshHairMaterial(kWhite, paintable.GetTexture()));
  return paintable;
}

}  // namespace

void BuildScene() {
  if (GameMaster::GetActiveGame() == GameType::HairPaintingBottom) return BuildLowerPainting();
  BuildFullPainting();
}

void BuildFullFallbackScene() {
  const int index = MiniGame::ChooseLevelIndex(FullFallbackLevels().size());
  const FullLevel& level = FullFallbackLevels()[index];
  level.Validate();
  auto& game = NewObject("HairPaintController").Add<AndroidHairPainting::HairPaintController>(level);
  game.salon = BuildFullSalon(index, level);
  // The texture is laid on from behind and goes right through, so her front is painted with her back.
  game.hair = AddPaintableHair(
      *game.salon->head, level.haircut, level.initialHairColor,
      [](Vec3 point) { return InverseLerp(-0.3f, 0.3f, point.x); }, [](Vec3 point) { return -point.z; });
  game.target = NewObject("Aim", kFirstAim);
  game.tool = FromLowerRight(AddSprayCan(*game.target));
  game.hud = PaintingHud::AddToScene(level, *game.target);
}

void BuildDipDyeFallbackScene() {
  const int index = MiniGame::ChooseLevelIndex(DipDyeLevels().size());
  const DipDyeLevel& level = DipDyeLevels()[index];
  auto& game = NewObject("GameManager").Add<AndroidHairDipDye::GameManager>();
  game.sprayCanMaxSpeed = level.toolSpeed;
  game.salon = Salon::Build(index + 3, level.hairColor, level.startFromOppositeSide, DipDyeRoomYaw(index),
                            DipDyeSetting(index));
  AddLapToy(*game.salon, (index + 2) % 6);
  game.hair = AddPaintableHair(
      *game.salon->head, level.haircut, level.hairColor,
      [](Vec3 point) { return Tressora::ScalpAngle(point) / 360; }, [](Vec3 point) { return Length(point); });

  // The paint is a ball drawn out upward from just above the tips, where the can sprays, to a little past the
  // line: the ends soak up all of it, and it thins out toward the line, strand by strand.
  const float tips = kHeadY - level.haircut.drop;
  const float sprayed = tips + 0.05f;
  constexpr float kRadius = 0.16f;
  constexpr float kPastLine = 0.055f;
  const float reach = level.dyeHeight + kPastLine - sprayed;
  game.painter = {
      .color = level.dyeColor, .radius = kRadius, .hardness = 2.6f, .stretch = {1, reach / kRadius, 1}};
  game.cameraOffset.y += level.cameraHeight - kCameraY;
  game.cameraOffset.z = level.cameraDistance;
  game.sprayCanBezierWalker =
      ToolWalker::AddToScene("Spray Can", kCameraY, 0, level.startFromOppositeSide, DyeRise(level));
  // The can trails the point it paints, so that at the start it sits by the hair and not before her lap.
  game.sprayCan = AddSprayCan(AddCarrier(*game.sprayCanBezierWalker, kCameraY, sprayed),
                              -game.sprayCanBezierWalker->Direction());
  game.guide = DyeGuide::AddToScene(level);
}

}  // namespace Hometide::HairPaintingGame
