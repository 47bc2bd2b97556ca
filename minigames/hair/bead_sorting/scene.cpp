#include "minigames/hair/bead_sorting/scene.h"

#include <array>

#include "art/art.h"
#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/batches.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/hair/bead_sorting/game_manager.h"
#include "minigames/hair/bead_sorting/props.h"
#include "minigames/hair/bead_sorting/tube_controller.h"
#include "minigames/hair/common/color_picker.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::BeadSortingGame {

using namespace Art;

namespace {

// A little back from straight above, so that the girl across the table and the room behind her show over
// the bowl's far rim.
constexpr View kView{.lookAt = {0, 0, 0.42f}, .width = 2.6f, .pitch = 54};
constexpr float kUnitsPerMetre = 2.3f;
constexpr float kTableEdge = 1.95f;  // z of the far side of the table, where she sits
constexpr float kFloorY = kTableY - 0.62f * kUnitsPerMetre;
constexpr int kWallSegments = 20;

void BuildBead(Object& object, BeadKind kind) {
  object.name = "Bead";
  object.Add<SphereCollider>(kBeadRadius);
  auto& body = object.Add<RigidBody>();
  body.drag = 3;
  body.angularDrag = 8;
  object.Add<Bead>().renderer = object.Add<MeshRenderer>(ToBatches(BeadModel(kind)).front().mesh);
  if (kind != BeadKind::Animal) return;

  Model faces = BeadModel(kind);
  for (const float side : {-1.0f, 1.0f})
    faces.Sticker(EmojiArt("🐱"), kForward * side * kBeadRadius, kBeadRadius * 1.5f, {0, 90 + 90 * side, 0});
  const Batch stickers = ToBatches(faces).back();
  auto& candy = object.Add<CandyWithAnimal>();
  candy.renderer = object.Add<MeshRenderer>(stickers.mesh, stickers.material);
  for (const char* animal : {"🐱", "🐶", "🐼", "🐰", "🐸"})
    candy.animals.push_back(EmojiArt(animal).ToTexture());
}

/// A ring of boxes whose inside is the bowl's.
Object& AddRoundWall(Object& bowl, const char* name, float height) {
  constexpr float kThickness = 0.1f;
  Object& wall = bowl.AddChild(name);
  for (int i = 0; i < kWallSegments; ++i) {
    const float angle = 360.0f * static_cast<float>(i) / kWallSegments;
    wall.AddChild("Segment", Heading(angle) * (kBowlRadius + kThickness / 2 - 0.02f) + kUp * height / 2.0f,
                  {0, -angle, 0})
        .Add<BoxCollider>(Vec3(kThickness, height, 0.34f));
  }
  return wall;
}

ColorZone& AddSector(Object& bowl, float from, float to) {
  Object& divider = bowl.AddChild("Separator", Heading(from) * kBowlRadius / 2.0f, {0, -from, 0});
  divider.Add<BoxCollider>(Vec3(kBowlRadius, 2 * (kDividerHeight - kDividerWidth / 2), kDividerWidth));
  // A round top, on which no bead can stay.
  auto& ridge = divider.Add<CapsuleCollider>(kDividerWidth / 2, kBowlRadius + kDividerWidth,
                                             kUp * (kDividerHeight - kDividerWidth / 2));
  ridge.axis = ColliderAxis::X;
  ridge.friction = 0;

  // The trigger keeps back from the dividers, so that a bead beyond one is not counted.
  const Vec3 middle = Heading((from + to) / 2);
  const Vec3 tip = middle * 0.14f;
  std::vector<Vec3> corners;
  for (const float y : {0.0f, kDividerHeight}) {
    corners.push_back(tip + kUp * y);
    for (int step = 0; step <= 6; ++step)
      corners.push_back(tip + Heading(Lerp(from, to, static_cast<float>(step) / 6)) * 0.86f + kUp * y);
  }
  auto& zone = bowl.AddChild("ColorZone").Add<ColorZone>();
  zone.object().Add<MeshCollider>(corners).isTrigger = true;
  zone.beadSpawnAngleMin = from + 15;
  zone.beadSpawnAngleMax = to - 15;

  Object& label = Ui::AddWorldCanvas(bowl, "Percentage",
                                     middle * Vec3(0.74f, 0, middle.z < 0 ? 1.08f : 1.2f) + kUp * 0.36f,
                                     0.46f, {230, 110});
  // The tube goes over the rim on its way to the far bays; their share stays readable over it.
  label.Require<Canvas>().inFront = true;
  Object& pill =
      Ui::AddPicture(label.SetLocalRotation(kView.Rotation()), "Pill", Ui::RoundedRect(55)).object();
  zone.labelGroup = &pill.Add<CanvasGroup>();
  zone.labelGroup->blocksRaycasts = false;
  zone.percentageText = Ui::AddLabel(
      pill, "Text", "", {}, {.size = 74, .thicken = 0.02f, .outline = 0.035f, .outlineColor = Hex(0xA0A0A8)});
  // A stray bead of the wrong colour, with a warning mark on it: a red cross here read as a close button.
  Object& stray = Ui::AddPicture(pill, "Strays", Ui::Disc(), {{124, 36}, Vec2(84)}).object();
  zone.strayFace = &Ui::AddPicture(stray, "Bead", Ui::Disc(), {.size = Vec2(68)});
  Ui::AddPicture(stray, "Glint", Ui::Disc(), {{-13, 14}, Vec2(20)}, kWhite.WithAlpha(0.75f));
  Object& mark = Ui::AddPicture(stray, "Mark", Ui::Disc(), {{30, -30}, Vec2(46)}).object();
  Ui::AddPicture(mark, "Face", Ui::Disc(), {.size = Vec2(38)}, Hex(0xE8505B));
  Ui::AddLabel(mark, "Text", "!", {.size = {38, 38}}, {.size = 34, .thicken = 0.04f});
  zone.strayBadge = &stray;
  zone.strayBadge->SetActive(false);
  return zone;
}

TubeController& AddTube() {
  constexpr float kSpotClearance = kBeadRadius * 0.15f;
  Object& tube = Place("Tube", TubeBody());
  tube.Add<RigidBody>().isKinematic = true;
  // It hovers over the beads: a soft spot on the bowl's floor says where it will suck.
  // The spot lies on the floor, under any beads there, rather than cutting through them; a hair above it
  // keeps the two from fighting over depth.
  Place(tube, "Shadow", Model().Shadow(kUp * kSpotClearance, Vec2(kTubeRadius * 1.4f), 2));
  auto& controller = tube.Add<TubeController>();
  controller.colorRenderers = Place(tube, "Trim", TubeTrim()).GetAllInChildren<Renderer>();
  controller.entryPoint = tube.AddChild("Entry", kUp * kTubeMouth);
  controller.topPoint = tube.AddChild("Top", kUp * (kTubeTop - 0.32f));
  controller.triggerCollider = tube.Add<CylinderCollider>(kTubeRadius, kTubeMouth, kUp * kTubeMouth / 2.0f);
  controller.triggerCollider->isTrigger = true;
  controller.pointer =
      tube.AddChild("Pointer", kUp * 0.02f)
          .Add<MeshRenderer>(ToMesh(Torus(kZero, kTubeRadius, 0.018f, kWhite)), Material::Unlit());

  // At 60 frames a second the tube keeps pace with the finger.
  controller.tubeSpeed = 60 * kView.width / static_cast<float>(Screen::Width());
  const Vec2 reach = Vec2(-1, 1) * (kBowlRadius - 0.15f);
  controller.tubeXRange = reach;
  controller.tubeZRange = reach - kView.Position().z;
  controller.tubeReach = reach.y;
  controller.beadPullForce = 24;
  controller.beadsMaxStayRadius = kTubeRadius - 0.02f;
  return controller;
}

/// Two things that keep the bowl company beyond its far side, other ones on each day.
void AddKeepsakes(int variant, const LevelData& level) {
  using namespace Props;
  const Color first = level.colors[0];
  const Color second = level.colors[1];

  struct Keepsake {
    Model model;
    float scale;
    float yaw;
  };

  const std::array<std::array<Keepsake, 2>, 5> kinds{{
      {{{Teddy(), 2.3f, -20}, {Jar(first, kCream), 2.8f, 0}}},
      {{{Duck(), 2.8f, 30}, {StackingRings(), 2.4f, 0}}},
      {{{Rocket(first), 2.2f, -15}, {ToyBlock(second, "B"), 2.6f, 25}}},
      {{{Mug(second, Hex(0x8A5434)), 2.8f, 40}, {FlowerVase(first, kWhite), 2.3f, 0}}},
      {{{Plant(second), 1.5f, 0}, {Teapot(first), 2.1f, -30}}},
  }};
  const auto& [left, right] = kinds[static_cast<size_t>(variant) % kinds.size()];
  // They stand far off, beside her: a few dozen pixels across, they need far fewer triangles than one held
  // up close.
  constexpr float kDetail = 0.7f;
  Place("Keepsake", left.model.WithDetail(kDetail).Grounded(), {-1.02f, kTableY, 1.5f}, {0, left.yaw, 0},
        left.scale * 0.85f);
  Place("Keepsake", right.model.WithDetail(kDetail).Grounded(), {1.08f, kTableY, 1.45f}, {0, right.yaw, 0},
        right.scale * 0.85f);
}

void AddTable(int variant, const LevelData& level, const Camera& camera) {
  // Each day sorts on another surface: the kitchen table, a picnic cloth, the play mat, a tiled counter.
  using enum TableKind;
  constexpr std::array kSurfaces{Wood, Gingham, PlayMat, Gingham, Desk};
  // The top ends on her side of the table, where the room goes on beyond it.
  constexpr float kTableScale = 2.4f;
  constexpr float kHalfTop = 6 * kTableScale;
  Object& table =
      Place("Table", BareTableTop(kSurfaces[static_cast<size_t>(variant) % kSurfaces.size()], variant),
            {0, kTableY, kTableEdge - kHalfTop}, kZero, kTableScale);
  // The top reaches far behind the camera, so that by its middle it would sort nearest and be drawn first,
  // and then be shaded again under all that stands on it. Drawn after them, it is shaded only where seen.
  for (const auto& part : table.GetAllInChildren<Renderer>()) part->sortingOrder = 1;
  Place("Edge",
        Model().Add(Capsule({-kHalfTop, 0, 0}, {kHalfTop, 0, 0}, 0.09f, RoomTheme(variant).furniture),
                    Finishes::kPlastic),
        {0, kTableY - 0.07f, kTableEdge});
  const Object& room =
      Place("Room", EmptyRoom(variant), {0, kFloorY, kTableEdge + 2.6f - kWallZ * kUnitsPerMetre}, kZero,
            kUnitsPerMetre);
  // The room has its shade baked in, and lies beyond the reach of anything's shadow.
  // It is seen only beyond the table and around her, so it comes after both.
  for (const auto& part : room.GetAllInChildren<Renderer>()) {
    part->castShadows = part->receiveShadows = false;
    part->sortingOrder = 3;
  }
  Object& ground = NewObject("Ground", kUp * (kTableY - 0.5f));
  ground.Add<BoxCollider>(Vec3(40, 1, 40));
  ground.Add<Ground>();
  AddKeepsakes(variant, level);
  Place("Bracelet", Bracelet(level.colors, 0.2f), {0.62f, kTableY, 1.62f});
  // A screen taller than 9:16 shows more table in front of the bowl: the near things come forward into it.
  const float taller = std::max(0.0f, Camera::kDesignAspect / camera.Aspect() - 1);
  const float near = -1.1f * taller;
  Place("Bracelet", Bracelet(level.colors, 0.2f), {-0.85f, kTableY, -1.2f + near});
  Place("Bow", Props::Bow(level.colors[1]), {0.84f, kTableY + 0.05f, -1.28f + near}, {90, 25, 0}, 2.8f);
}

/// Smiles for a moment each time a bead comes home, and for good once all are.
class Onlooker : public Component {
public:
  static constexpr float kSmileSeconds = 1.2f;
  static constexpr float kSettleSeconds = 2;  // while the spilled beads settle, they come home by chance

  Handle<Person> person;
  Handle<GameManager> game;
  bool isDone = false;

protected:
  void OnFrame() override {
    if (isDone) return;
    int home = 0;
    for (const auto& zone : game->colorZones) home += zone->MatchingBeadCount();
    if (home > _home && Time::SinceSceneLoad() > kSettleSeconds) {
      person->SetMood(Mood::Smile);
      _smileEnds = Time::Now() + kSmileSeconds;
    } else if (_smileEnds > 0 && Time::Now() > _smileEnds) {
      person->SetMood(Mood::Neutral);
      _smileEnds = 0;
    }
    _home = home;
  }

private:
  int _home = 0;
  float _smileEnds = 0;
};

/// She sorts across the table from the player, leaning in over the bowl with her hands on its near side, and
/// follows the tube with her eyes.
void AddGirl(int variant, GameManager& game, TubeController& tube) {
  Person& girl = AddPerson({.outfit = variant}, {0, kFloorY, kTableEdge + 0.3f}, kFacingCamera);
  girl.object().SetLocalScale(kUnitsPerMetre * 0.84f).RotateAround({0, kTableY, kTableEdge}, kRight, 22);
  girl.LookAt(tube.object(), 0.8f);
  // Her shadow would fall only where the table hides it, and so do her shoes and her skirt, whatever she
  // does: they are not drawn at all. What is left of her is drawn after the table, so that her legs and
  // the rest of her below its top fail the depth test instead of being shaded and then covered.
  // Nothing on the table stands between her and the light, so she takes no shadows either: her pixels skip
  // the shadow map's taps, and the map need not stretch over her to the far side of the table.
  for (const auto& part : girl.object().GetAllInChildren<Renderer>()) {
    part->castShadows = part->receiveShadows = false;
    part->sortingOrder = 2;
    if (part->object().name == "Shoes" || part->object().name == "Bottom") part->SetEnabled(false);
  }
  for (const Side side : {Side::Left, Side::Right})
    girl.Reach(side, Vec3(-0.36f * SignOf(side), kTableY + 0.06f, kTableEdge - 0.22f));
  Onlooker& onlooker = girl.object().Add<Onlooker>();
  onlooker.person = &girl;
  onlooker.game = &game;
  game.onSorted += [&girl, &onlooker] {
    onlooker.isDone = true;
    girl.SetMood(Mood::Smile).Release(Side::Left).Release(Side::Right).Play(Pose::Cheer);
  };
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const LevelData& level = Levels()[index];
  const Camera& camera = AddStage(kView);
  AddTable(index, level, camera);
  Hair::ColorPicker::AddToScene();
  TubeController& tube = AddTube();

  Object& bowl = Place("Bowl", Bowl(level.colors, level.turn));
  bowl.Add<CylinderCollider>(kBowlRadius + 0.05f, 0.4f, kDown * 0.2f);
  AddRoundWall(bowl, "Rim", kRimHeight);
  auto& game = bowl.Add<GameManager>();
  game.level = level;
  game.beadTemplate = BuildBead;
  game.beadFinish = Finishes::kChina;
  for (int index = 0; index < std::ssize(level.colors); ++index) {
    const auto mark = BeadMark(index);
    game.beadMarks.push_back(mark ? mark->ToTexture(true) : nullptr);
    game.paletteMarks.push_back(PaletteMark(index));
  }
  game.beadSpawnRadius = kBowlRadius - 0.15f;
  game.beadSpawnHeight = 0.6f;
  game.perimeterCollider = AddRoundWall(bowl, "Perimeter", 2);
  const float span = 360 / static_cast<float>(level.colors.size());
  for (float from = level.turn; from < level.turn + 359; from += span)
    game.colorZones.emplace_back(AddSector(bowl, from, from + span));
  game.onSorted += [] { PlayEffect(Effect::Sparkle, kUp * 0.3f, 2); };
  AddGirl(index, game, tube);
}

}  // namespace Hometide::BeadSortingGame
