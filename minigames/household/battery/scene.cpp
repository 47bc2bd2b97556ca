#include "minigames/household/battery/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/household/battery/corners.h"
#include "minigames/household/battery/object_listener.h"
#include "minigames/household/battery/props.h"
#include "minigames/kit/helping_hand.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Battery {

using namespace Art;
using Household::Motion;

namespace {

constexpr float kInTrayZ = -0.016f - kCellRadius;
constexpr float kInBayZ = -0.083f;
constexpr float kCarryZ = -0.3f;
constexpr Vec3 kSmallestTarget{0.14f, 0.1f, 0.02f};
/// Over the bench, with the wall behind it at the top of the screen.
constexpr View kView{.lookAt = {0, 0, 0.2f}, .width = 1.04f, .pitch = 46};

/// A spot on the bench, across and up the screen, in the frame of a device that lies `yaw` degrees askew.
Vec2 OnDevice(Vec2 bench, float yaw) {
  const float c = std::cos(glm::radians(yaw)), s = std::sin(glm::radians(yaw));
  return {c * bench.x - s * bench.y, s * bench.x + c * bench.y};
}

/// Up, across and down again.
Motion Carry(Vec3 from, Vec3 to, Vec3 euler = kZero) {
  return {euler, {WithZ(from, kCarryZ), WithZ(to, kCarryZ), to}};
}

/// Puts the parts of one device on the table and enters them with the listener, in an order in which they
/// can be repaired.
class Assembly {
public:
  Assembly(const Level& level, Object& device, ObjectListener& listener)
      : _level(level), _device(device), _listener(listener) {}

  void Build() {
    AddLooseParts();
    ObjectHandler& lid = AddLid();
    for (int i = 0; i < _level.batteries; ++i) AddBattery(i, lid);
  }

private:
  ObjectHandler& AddPart(std::string name, const Model& model, Vec3 position, std::vector<Motion> motions) {
    Object& object = Place(_device, std::move(name), model, position);
    object.Add<BoxCollider>(glm::max(model.Bounds().Size(), kSmallestTarget), model.Bounds().Center());
    auto& part = object.Add<ObjectHandler>();
    part.Motions = std::move(motions);
    _listener.perfectObjects.push_back({part, false});
    return part;
  }

  /// A cover begins closed, which is also how it must end.
  ObjectHandler& AddCover(std::string name, const Model& model, Vec3 position, Vec3 openEuler) {
    ObjectHandler& cover = AddPart(std::move(name), model, position, {{openEuler}, {kZero}});
    cover.Next = cover;
    _listener.perfectObjects.back().State = true;
    return cover;
  }

  ObjectHandler& AddMover(std::string name, const Model& model, Vec3 from, Motion motion, Effect landing) {
    ObjectHandler& part = AddPart(std::move(name), model, from, {std::move(motion)});
    part.onArrived.Add(&part, [&object = part.object(), landing] {
      object.Require<Collider>().SetEnabled(false);  // so that it shields no neighbour from a tap
      PlayEffect(landing, object.Position() + kUp * 0.1f, 0.18f);
    });
    return part;
  }

  void AddLooseParts() {
    Handle<ObjectHandler> previous;
    for (const LoosePart& loose : _level.looseParts) {
      const Vec3 lying(loose.lying, -loose.model.Bounds().max.z);
      ObjectHandler& part =
          AddMover("LoosePart", loose.model, lying, Carry(lying, loose.home), Effect::Sparkle);
      part.object().SetLocalEuler({0, 0, loose.turn});
      if (loose.afterPrevious) part.Next = previous;
      previous = part;
    }
  }

  ObjectHandler& AddLid() {
    const float reach = BaySize(_level.batteries).x / 2 + 0.0125f;
    const Vec3 middle(_level.bay, kFace - 0.014f);
    Handle<ObjectHandler> latch;
    if (_level.hasLatch)
      latch = AddCover("Latch", Latch(), middle + Vec3(reach + 0.03f, 0.06f, -0.03f), {0, 0, -90});
    ObjectHandler& lid =
        AddCover("Lid", Lid(_level.batteries, _level.lid), middle + kLeft * reach, {0, 150, 0});
    lid.Kapak = latch;
    return lid;
  }

  void AddBattery(int index, ObjectHandler& lid) {
    const Vec2 row(0, (index - (_level.batteries - 1) / 2.0f) * kCellPitch);
    const Vec3 seat(_level.bay + row, kInBayZ);
    Handle<ObjectHandler> flat;
    if (_level.hasFlatBatteries) {
      flat = AddMover("FlatBattery", Cell(false), seat,
                      Carry(seat, {OnDevice(_level.usedTray, _level.yaw) + row, kInTrayZ}), Effect::Puff);
      flat->Kapak = lid;
    }
    const Vec3 spare(OnDevice(_level.freshTray, _level.yaw) + row, kInTrayZ);
    ObjectHandler& fresh = AddMover("FreshBattery", Cell(true), spare, Carry(spare, seat), Effect::Sparkle);
    fresh.Kapak = lid;
    fresh.Next = flat;
  }

  const Level& _level;
  Object& _device;
  ObjectListener& _listener;
};

/// The child's right arm, in from the right edge of the bench, to move each part that is tapped: its fist
/// round a battery or a loose part, just above it, or a finger on a cover.
void AddHelpingHand(int outfit, ObjectListener& listener) {
  constexpr float kHandScale = 1.5f;  // the things on the bench are about one and a half times life size
  constexpr float kAbove = 0.03f;  // so that a part going into its bay hangs under the fist, not through it
  auto& helper = MiniGame::AddHelpingHand(
      outfit, kHandScale, {0.95f, 0.3f, -0.45f}, {0.9f, 0.35f, -0.45f},
      HandRotation(Side::Right, Normalized(Vec3(-0.15f, -0.35f, 1)), Normalized(Vec3(0.1f, -1, 0.3f))));
  listener.onPartMoved.Add(&helper, [&helper](ObjectHandler& part) {
    const Vec3 middle = part.object().Require<BoxCollider>().centre;
    if (part.IsCover())
      helper.Hold(part.object(), part.timeSpeed, HandPose::Point, middle);
    else
      helper.Hold(part.object(), part.timeSpeed, HandPose::Grip, middle, kUp * kAbove);
  });
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  NewObject("LevelManager").Add<LevelManager>();
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const Level level = Levels()[index]();
  // A tall screen sees more of the bench below the trays, where each corner lays a few things of its own.
  AddStage(kView);
  Place("Corner", Surroundings(level.corner));

  Object& device = Place("Device", WithBay(level.casing, level.bay, level.batteries).Add(level.trim),
                         {level.shift.x, 0, level.shift.y}, kFaceUp + Vec3(0, level.yaw, 0));
  Place(device, "FreshTray", Tray(kGreen, "⚡"), {OnDevice(level.freshTray, level.yaw), 0});
  if (level.hasFlatBatteries)
    Place(device, "UsedTray", Tray(kNavy, "♻️"), {OnDevice(level.usedTray, level.yaw), 0});
  else
    Place(device, "Toolbox", Toolbox(kRed).Turned({-90, 0, 0}), {OnDevice(level.usedTray, level.yaw), 0},
          {0, 0, -12});
  auto& listener = NewObject("ObjectListener").Add<ObjectListener>();
  Assembly(level, device, listener).Build();
  AddHelpingHand(index, listener);

  Object& working = Place(device, "Working", level.working).SetActive(false);
  listener.onRepaired.Add(
      &working, [&working] { DelayedCall(working, 0.45f, [&working] { working.SetActive(true); }); });
}

}  // namespace Hometide::Battery
