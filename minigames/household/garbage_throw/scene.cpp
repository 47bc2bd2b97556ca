#include "minigames/household/garbage_throw/scene.h"

#include <ranges>

#include "art/blob_shadow.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/household/garbage_throw/garbage_controller.h"
#include "minigames/household/garbage_throw/levels.h"
#include "minigames/household/garbage_throw/managers.h"
#include "minigames/kit/scene_settings.h"
#include "minigames/kit/trigger_listener.h"

namespace Hometide::GarbageSeparatev2 {

using namespace Art;
using Household::kBinSize;

namespace {

constexpr float kUnitsPerMetre = 2.3f;
constexpr float kStumpHeight = 0.55f;
constexpr float kStumpRadius = 0.78f;  // at its foot
constexpr float kLitterSize = 1.35f;
constexpr float kLitterRadius = 0.2f;  // of its collider: small, so that no good throw clips a rim

/// How a number of bins stand, and how they are framed. `cornerAngle` is about half the angle between two of
/// them on the screen, so that a bin does not take the throws meant for the next.
struct Row {
  float pitch;
  float curve;  ///< How much nearer a bin stands, by the square of its distance from the middle.
  float viewWidth;
  float cornerAngle;
  float stumpZ;      ///< Nearer for fewer bins, which are seen larger, so that the stump stays on the screen.
  float lookAtY;     ///< Keeps the girl below the top bar.
  float girlX;       ///< Between two bins, where she is seen whole, on the side away from the toy.
  float girlZ;       ///< Far enough behind the bins to be seen over their lids, or level with them in a gap.
  float middleGap;   ///< Room between the middle two bins, for the girl to stand in.
  float footMargin;  ///< Of the screen's height, below the stump: a wide row would be seen low with none.
  float bushScale;   ///< Of the bushes in the lower corners, which fill the lawn beside the stump, or 0.

  Vec3 StumpTop() const { return {0, kStumpHeight, stumpZ}; }

  /// From the left.
  float BinX(size_t index, size_t count) const {
    const float offset = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return offset * pitch + (count % 2 == 0 ? Sign(offset) * middleGap / 2 : 0);
  }

  float Width(size_t count) const { return static_cast<float>(count - 1) * pitch + middleGap; }
};

const Row& DefaultRowOf(const Level& level) {
  static constexpr Row kRows[] = {{2.4f, 0, 5.2f, 20, -3.5f, 3.1f, 0, 3.1f, 0, 0.05f, 0},
                                  {1.7f, 0.1f, 5.5f, 14, -4.0f, 2.9f, 1.15f, 3.1f, 0, 0.05f, 0},
                                  {1.5f, 0.06f, 7.7f, 10, -4.3f, 2.5f, 0, 0.35f, 1.0f, 0.19f, 2.6f}};
  if (level.bins.size() < 2 || level.bins.size() > 4)
    throw std::invalid_argument("A garbage level needs two to four bins.");
  return kRows[level.bins.size() - 2];
}

Model Stump() {
  Model stump(Lathe({{kStumpRadius, 0},
                     {0.62f, 0.22f},
                     {0.6f, kStumpHeight},
                     {0.53f, kStumpHeight, kPine},
                     {0, kStumpHeight}},
                    Lighter(kBrown, 0.15f), 0.05f),
              Finishes::kWood);
  for (const float radius : {0.2f, 0.38f})
    stump.Add(Torus({0, kStumpHeight - 0.004f, 0}, radius, 0.014f, kOak));
  return stump.Grounded();
}

/// What makes each level's corner of the garden its own.
struct Look {
  Print paving;  ///< Of the pad that the bins stand on.
  Color stones;
  Color petals;
  Model toy;                 ///< Left on the lawn, only to be nice.
  float arc = 0;             ///< Added to the row's curve: the outer bins come forward round the stump.
  bool slabs = false;        ///< A round slab under each bin in place of one long pad.
  bool drive = false;        ///< On the paved drive before the garage, in place of the back garden.
  bool park = false;         ///< On a park's lawn by a pond, in place of the back garden.
  const Row* row = nullptr;  ///< Stands the bins otherwise than the usual row for their number.
};

const Look& LookOf(const Level& level) {
  const auto bricks = [](Color brick) {
    return Tiled(Bricks(brick, Darker(brick, 0.1f)), 1.2f, Mapping::Top);
  };
  const auto tiles = [](Color tile) { return Tiled(Tiles(tile, Darker(tile, 0.12f)), 1.1f, Mapping::Top); };
  // Four bins shoulder to shoulder in a curve, with her behind them: nearer and larger than four in a row
  // with a gap for her, as on the drive.
  // Her place behind them is taken by the curve, so there she stands on the lawn by the stump, beside the
  // player.
  static constexpr Row kHuddle{1.42f, 0.12f, 6.5f, 10, -4.2f, 2.75f, 1.8f, -4.35f, 0, 0.1f, 2.4f};
  static const Look kLooks[] = {
      {bricks(Hex(0xE6DDEE)), Hex(0xD9D0E2), kPink, Props::Ball(kRed).Scaled(1.5f)},
      {Tiled(Planks(Hex(0xE8C9A0)), 1.4f, Mapping::Top), Hex(0xE6DCCB), kYellow,
       Props::Teddy(kOak, kBlue).Scaled(1.3f), -0.1f},
      {tiles(Hex(0xD6ECE6)), Hex(0xCFE0DA), kViolet, Props::Duck().Scaled(2), 0.14f, true, false, true},
      {bricks(Hex(0xF4D6D2)), Hex(0xEBD3CF), kOrange, Props::StackingRings().Scaled(2.1f), 0, false, false,
       false, &kHuddle},
      {tiles(Hex(0xDCE2F4)), Hex(0xD5DAEA), kRed, Props::Rocket(kBlue).Scaled(1.4f), 0.1f, true, true}};
  return kLooks[level.garden % std::size(kLooks)];
}

const Row& RowOf(const Level& level) {
  const Row& usual = DefaultRowOf(level);  // which also refuses a level with too few or too many bins
  const Row* row = LookOf(level).row;
  return row ? *row : usual;
}

/// -1 when the level's toy lies left of the stump, 1 when right.
float ToySide(const Level& level) { return level.garden % 2 == 0 ? 1 : -1; }

/// Flat stones across the lawn between two depths, at least two, so that they read as a path and not as a
/// lone spot. Each is a little lumpy and darker at its edge, like a stone and unlike a shadow.
Model SteppingStones(Color color, float from, float to) {
  constexpr float kStride = 0.62f;
  const int count = std::max(2, static_cast<int>(std::lround((from - to) / kStride)));
  const float step = (to - from) / count;
  Model stones(Finishes::kMatte);
  for (int i = 0; i < count; ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const Vec3 spot(side * 0.16f, 0.02f, from + step * (i + 0.5f));
    const Color shade = Darker(color, i % 2 == 0 ? 0.1f : 0.16f);
    stones.Add(Cylinder(spot, 0.26f, 0.08f, Darker(shade, 0.12f), 0.04f).Scaled(Vec3(1.3f, 1, 1)))
        .Add(Ellipsoid(spot + Vec3(side * 0.03f, 0.03f, 0.01f), {0.27f, 0.035f, 0.2f}, shade));
  }
  return stones.Grounded();
}

float CurveOf(const Level& level, const Row& row) { return row.curve + LookOf(level).arc; }

/// Where the `index`th bin stands, and its yaw, turned a little toward the stump.
std::pair<Vec3, float> BinPlace(const Level& level, const Row& row, size_t index) {
  const float x = row.BinX(index, level.bins.size());
  const Vec3 position{x, 0, -CurveOf(level, row) * x * x};
  return {position, 0.45f * kRadToDeg * std::atan2(x, position.z - row.stumpZ)};
}

/// Raises the camera until the stump stands just above the bottom of the screen, so that no strip of bare
/// lawn lies below it; a taller screen shows more of the trees and the sky.
void StandStumpAtTheFoot(Camera& camera, const Row& row) {
  const Vec3 seen = camera.WorldToViewportPoint({0, 0, row.stumpZ - kStumpRadius});
  const float height = 2 * camera.HalfExtentAt(seen.z).y;
  camera.object().Translate(camera.object().Up() * ((seen.y - row.footMargin) * height));
}

/// A flowering bush in each lower corner of the screen, half out of it, to frame the lawn from the front.
void AddCornerBushes(const Camera& camera, const Row& row, const Look& look) {
  if (row.bushScale == 0) return;
  for (const float side : {-1.0f, 1.0f}) {
    const auto corner = Plane{}.Intersect(camera.ViewportPointToRay({0.5f + side * 0.5f, 0}));
    if (!corner) continue;
    Place("Bush", Props::Bush(Hex(0x7CCB5E), look.petals).WithDetail(0.6f),
          *corner + Vec3(-side * 0.25f, 0, 0.7f), {0, side * 30, 0}, 2.6f);
  }
}

void BuildGarden(const Level& level, const Row& row) {
  const Look& look = LookOf(level);
  const float side = ToySide(level);
  if (look.drive)
    Place("Driveway", Driveway(level.garden), {0, 0, -4.4f}, kZero, kUnitsPerMetre);
  else if (look.park)
    Place("Park", PondPark(level.garden), {0, 0, -3.2f}, kZero, kUnitsPerMetre);
  else
    Place("Garden", Garden(level.garden), {0, 0, -3.2f}, kZero, kUnitsPerMetre);
  Place("Stump", Stump(), WithY(row.StumpTop(), 0));
  const float padDepth = kBinSize.z + 1.1f;
  float padFront = 0;
  if (look.slabs) {
    for (size_t i = 0; i < level.bins.size(); ++i) {
      const auto [position, yaw] = BinPlace(level, row, i);
      Place("Slab",
            Model().Add(Cylinder({0, 0.03f, 0}, kBinSize.x * 0.75f, 0.06f, kWhite, 0.03f), look.paving,
                        Finishes::kFloor),
            position, {0, yaw, 0});
      padFront = std::min(padFront, position.z - kBinSize.x * 0.75f);
    }
  } else {
    const Vec3 padSize(row.Width(level.bins.size()) + kBinSize.x + 0.7f, 0.08f, padDepth);
    const float padZ = 0.05f - CurveOf(level, row) * 2;
    Place("Pad", Model().Add(Box({0, 0.02f, padZ}, padSize, kWhite, 0.04f), look.paving, Finishes::kFloor));
    padFront = padZ - padSize.z / 2;
  }
  Place("Toy", look.toy.Grounded(), {side * 1.75f, 0, row.stumpZ - 0.2f}, {0, -side * 25, 0}, kUnitsPerMetre);
  NewObject("Ground").Add<BoxCollider>(Vec3(60, 1, 60), kDown * 0.5f);
  // The drive is paved already: flowers stand in pots along its edges.
  if (look.drive) {
    for (const float x : {-2.95f, 2.95f}) {
      Place("Plant", Props::Plant(x < 0 ? look.petals : kYellow).Grounded().WithDetail(0.6f),
            {x, 0, row.stumpZ + 1.3f}, kZero, 1.7f);
    }
    return;
  }
  Place("Stones", SteppingStones(look.stones, padFront, row.stumpZ + kStumpRadius), {side * 0.1f, 0, 0});
  for (const Vec3 spot :
       {Vec3(1.05f, 0, -0.5f), Vec3(2.1f, 0, 1.4f), Vec3(-2.0f, 0, 1.0f), Vec3(-1.1f, 0, -0.7f)}) {
    Place("Flower", Props::Flower(spot.x > 2 ? kWhite : look.petals).WithDetail(0.6f),
          spot * Vec3(-side, 1, 1) + Vec3(0, 0, row.stumpZ), kZero, 2);
  }
}

RecycleBox& AddBox(GarbageType type, Vec3 position, float yaw, float cornerAngle) {
  Object& bin = NewObject("RecycleBox", position, {0, yaw, 0});
  auto& box = bin.Add<RecycleBox>();
  box.OwnGarbageType = type;
  box.cornerAngle = cornerAngle;
  box.TargetRadius = 0.12f;
  box.feedback = Household::BuildRecycleBin(bin, type);
  box.TargetPoint = bin.AddChild("TargetPoint", kUp * kBinSize.y);
  box.TargetPoint->Add<BoxCollider>(Vec3(0.7f, 0.6f, 0.7f), kDown * 0.25f).isTrigger = true;
  box.TargetPoint->Add<MiniGame::TriggerListener>();
  // A piece is wider than its collider, and would show through the walls.
  box.onLanded += [](Garbage& garbage, bool) { TweenScale(garbage.object().Child(0), 0.4f, 0.1f); };
  return box;
}

/// A piece casts its own shadow while it waits on the stump. In flight that shadow would fall far off across
/// the lawn, hard and long: a soft spot under the piece takes its place.
class FlightShadow : public Component {
public:
  static constexpr float kStillness = 0.05f;  ///< World units from where it waited.

protected:
  void OnEnable() override {
    _start = object().Position();
    Show(false);
  }

  void OnLateFrame() override { Show(Distance(object().Position(), _start) > kStillness); }

private:
  void Show(bool flying) {
    if (std::exchange(_flying, flying) == flying) return;
    for (const auto& renderer : object().GetAllInChildren<Renderer>()) renderer->castShadows = !flying;
    object().Require<BlobShadow>().SetEnabled(flying);
  }

  Vec3 _start;
  std::optional<bool> _flying;
};

RigidBody& AddGarbage(Household::Litter litter, Vec3 stumpTop, const std::vector<Handle<RecycleBox>>& boxes) {
  const Model model = Household::LitterModel(litter).Scaled(kLitterSize);
  Object& piece = NewObject("Garbage", stumpTop - kUp * model.Bounds().min.y, {0, -14, 0}).SetActive(false);
  // Its whole size keeps a missed piece out of the ground, but the bins meet only the small sphere.
  auto& hull = Place(piece, "Look", model).Add<BoxCollider>(model.Bounds().Size());
  for (const auto& box : boxes) {
    for (const auto& wall : box->object().GetAllInChildren<Collider>()) Physics::IgnoreCollision(hull, *wall);
  }
  piece.Add<Garbage>(Household::TypeOf(litter));
  piece.Add<SphereCollider>(kLitterRadius);
  piece.Add<BlobShadow>(0.32f, 0.0f);
  piece.Add<FlightShadow>();
  auto& body = piece.Add<RigidBody>();
  body.useGravity = false;
  body.continuous = true;
  body.maxAngularVelocity = 7;
  body.angularDrag = 1.5f;
  return body;
}

void AddGirl(const Level& level, GarbageController& controller, LevelManager& levelManager) {
  const Row& row = RowOf(level);
  // Across the lawn from the toy.
  // By the stump she turns a little toward it, to see the throws go.
  const float turn = row.girlZ < row.stumpZ + 1 ? ToySide(level) * 30 : 0;
  Person& girl = AddPerson({.who = Who::Girl, .outfit = level.garden},
                           {-ToySide(level) * row.girlX, 0, row.girlZ}, kFacingCamera + turn);
  girl.object().SetLocalScale(kUnitsPerMetre);
  // She watches each piece from the stump into its bin.
  controller.onGarbageShown.Add(
      &girl, [&girl](Object& piece) { girl.Play(Pose::Idle).SetMood(Mood::Neutral).LookAt(piece, 0.8f); });
  const auto react = [&girl](bool glad) {
    // A hop: cheering arms would stand straight out from her between the bins.
    girl.Play(glad ? Pose::Jump : Pose::Sulk).SetMood(glad ? Mood::Smile : Mood::Upset);
  };
  for (const auto& box : controller.RecycleBoxs)
    box->onLanded.Add(&girl, [react](Garbage&, bool belongs) { react(belongs); });
  levelManager.onDecided.Add(&girl, react);
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  InputManager::AddToScene();
  auto& levelManager =
      NewObject("LevelManager")
          .Add<LevelManager>(MiniGame::ResultTiming{.afterCelebration = 1.5f, .beforeFailure = 0.5f});
  const Level& level = MiniGame::ChooseLevel(Levels());
  const Row& row = RowOf(level);
  Camera& camera =
      AddStage({.lookAt = {0, row.lookAtY, -1.2f}, .width = row.viewWidth, .pitch = 38, .fieldOfView = 26});
  StandStumpAtTheFoot(camera, row);
  BuildGarden(level, row);
  AddCornerBushes(camera, row, LookOf(level));

  Object& canvas = Ui::AddCanvas("Icons", 1);
  canvas.Add<UIManager>().AddIcons(canvas, Ui::Emoji("♻️"), static_cast<int>(level.litter.size()), level.goal);

  auto& controller = NewObject("GarbageController").Add<GarbageController>();
  for (size_t i = 0; i < level.bins.size(); ++i) {
    const auto [position, yaw] = BinPlace(level, row, i);
    controller.RecycleBoxs.emplace_back(AddBox(level.bins[i], position, yaw, row.cornerAngle));
  }
  for (const auto litter : level.litter | std::views::reverse)
    controller.launchedGarbages.emplace_back(AddGarbage(litter, row.StumpTop(), controller.RecycleBoxs));
  controller.onGarbageShown +=
      [](Object& piece) { TweenScale(piece.Child(0), 0.1f, 0.3f).From().SetEase(Ease::OutBack); };
  AddGirl(level, controller, levelManager);
}

}  // namespace Hometide::GarbageSeparatev2
