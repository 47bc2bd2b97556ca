#include "minigames/hair/plug_in/scene.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "art/family/person.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/rope/rope_renderer.h"
#include "engine/rope/rope_solver.h"
#include "engine/tween/tween.h"
#include "minigames/hair/plug_in/game_manager.h"
#include "minigames/hair/plug_in/props.h"
#include "minigames/hair/rope_common/move_with_rope.h"
#include "minigames/hair/rope_common/score_card.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::PlugIn {
namespace {

using namespace Art;

constexpr int kParticles = 36;
constexpr float kCoreRadius = 0.025f;  // any thicker, and a whirled pair kinks into a knot
constexpr float kCableTop = kDeskHeight - 0.1f;
constexpr float kSpanPerCable = 0.25f;  // the fixed ends span this times their number

constexpr float kMovementZ = -0.5f;
constexpr float kPlugScale = 1.15f;  // a tenth of the screen across, to be easy to touch
constexpr float kFieldOfView = 30;

/// Where the girl and the devices stand across the desk, by `Level::layout`.
struct Layout {
  float girl;
  std::array<float, 4> devices;
};

constexpr std::array<Layout, 5> kLayouts{{
    {0, {-0.58f, 0.58f}},               // one device to either side of her
    {0.5f, {-0.72f, -0.2f}},            // both to her right, as she sees it
    {0.15f, {-0.74f, -0.38f, 0.68f}},   // two to her right, one to her left
    {-0.5f, {-0.02f, 0.38f, 0.76f}},    // all three to her left
    {0, {-0.9f, -0.55f, 0.55f, 0.9f}},  // two to either side
}};

/// From -0.5 for the leftmost of the level's devices to 0.5 for the rightmost.
float Across(const Level& level, size_t index) {
  return static_cast<float>(index) / static_cast<float>(level.devices.size() - 1) - 0.5f;
}

/// Where the girl stands behind the desk: in the gap that the devices leave her.
float GirlX(const Level& level) { return kLayouts[static_cast<size_t>(level.layout)].girl; }

/// The devices stand beside the girl, clear of her face and chest.
float DeviceX(const Level& level, size_t index) {
  return kLayouts[static_cast<size_t>(level.layout)].devices[index];
}

float CableX(const Level& level, size_t index) {
  return Across(level, index) * kSpanPerCable * static_cast<float>(level.devices.size());
}

/// The cables come down through the level's twists, one stretch of their length each, and end straight above
/// their plugs.
LevelData SetTangle(const Level& level) {
  constexpr int kFree = kParticles - 5;
  const size_t cables = level.devices.size();
  const auto stretches = static_cast<float>(level.setTangle.size());
  std::vector<std::vector<Vec3>> positions(cables);
  for (int i = 0; i < kParticles; ++i) {
    const float along = Clamp01(InverseLerp(1, kFree, i)) * stretches;
    const size_t stretch = std::min(static_cast<size_t>(along), level.setTangle.size() - 1);
    const float y = i <= kFree
                        ? Lerp(kCableTop, kStripHeight + 0.2f, InverseLerp(0, kFree, i))
                        : Lerp(kStripHeight + 0.2f, kStripHeight, InverseLerp(kFree, kParticles - 1, i));
    // Which cable is at each place, from the left, at the top of this stretch.
    std::vector<size_t> order(cables);
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t done = 0; done < stretch; ++done) {
      const Twist& twist = level.setTangle[done];
      if (twist.halfTurns % 2 != 0)
        std::reverse(order.begin() + twist.first, order.begin() + twist.first + twist.count);
    }
    const Twist& twist = level.setTangle[stretch];
    const float center = (CableX(level, twist.first) + CableX(level, twist.first + twist.count - 1)) / 2;
    const float turn =
        180.0f * static_cast<float>(twist.halfTurns) * Clamp01(along - static_cast<float>(stretch));
    for (size_t place = 0; place < cables; ++place) {
      const Vec3 at{CableX(level, place), y, 0};
      const bool turning =
          std::cmp_greater_equal(place, twist.first) && std::cmp_less(place, twist.first + twist.count);
      positions[order[place]].push_back(
          turning ? Vec3(center, 0, 0) + Euler(0, turn, 0) * Vec3(at.x - center, y, 0) : at);
    }
  }
  LevelData layout;
  for (auto& cable : positions) layout.cablePositions.push_back({cable, cable.back()});
  return layout;
}

CableHandle& AddCable(RopeSolver& solver, float x, const Device& device) {
  const Color color = device.color;
  const Vec3 drop = kDown * (kCableTop - kStripHeight);
  Object& cable = NewObject("Cable", {x, kCableTop, 0});
  // A little short and springy, so that an untangled cable hangs straight and keeps clear of the next.
  Rope& rope =
      cable.Add<Rope>(solver, RopeBlueprint{.points = RopeBlueprint::Through({kZero, drop}, kParticles),
                                            .radius = kCoreRadius,
                                            .slack = 0.8f,
                                            .stretchCompliance = 0.0006f,
                                            .bendCompliance = 0.0001f});
  rope.Attach(0, cable);
  rope.Attach(1, cable);
  cable.Add<RopeRenderer>(Material::Toy(Finishes::kPlastic, color)).profile = [](Vec2) {
    return kCableRadius / kCoreRadius;
  };

  Object& end = cable.AddChild("End");
  end.Add<RopeGames::MoveWithRope>(rope, 1.0f).plug =
      &Place(end, "Plug", Plug(color, device.kind), kZero, kZero, kPlugScale);
  CableHandle& handle = cable.AddChild("Handle", drop).Add<CableHandle>(rope);
  handle.handleCenter = &handle.object().AddChild("Center", kUp * 0.1f);
  handle.cableStartPos = &cable;
  handle.verticalMovementCurve = Curve::Linear({{0, 0}, {0.2f, 0.7f}, {0.5f, 1}});
  return handle;
}

void AddDevices(const Level& level, GameManager& game) {
  RopeSolver& solver = NewObject("Solver").Add<RopeSolver>();
  solver.gravity.y = -2;
  solver.damping = 8;
  // A ceiling and a floor, so that no loop can slip off over the end of another cable.
  for (const float y : {kCableTop + 0.46f, kStripHeight - 0.4f}) {
    solver.colliders.push_back(&NewObject("Stop", kUp * y).Add<BoxCollider>(Vec3(6, 1, 6)));
  }
  const float size = level.devices.size() == 2 ? 1 : level.layout == 3 ? 0.78f : 0.85f;
  for (size_t i = 0; i < level.devices.size(); ++i) {
    const Device& device = level.devices[i];
    const float x = CableX(level, i);
    const Vec3 at{DeviceX(level, i), kDeskHeight, kDeskFront + 0.3f};
    game.poweredEffects.push_back(
        &AddDevice(NewObject("Device", at, {0, at.x * 14, 0}).SetLocalScale(size), device));
    game.handles.push_back(&AddCable(solver, x, device));

    const float y = kDeskHeight + kCableRadius;
    const std::vector<Vec3> lead{WithY(at, y),
                                 {(at.x + x) / 2, y, kDeskFront + 0.14f},
                                 {x, y, kDeskFront + 0.04f},
                                 {x, y - 0.035f, 0.012f},
                                 {x, kCableTop, 0}};
    Place("Lead", Model(Tube(lead, kCableRadius, device.color)));
  }
}

Socket& AddSocket(const Level& level) {
  Object& strip = Place("PowerStrip", PowerStrip(level.slots, kSlate));
  Socket& socket = strip.Add<Socket>();
  for (int i = 0; i < level.slots; ++i) {
    const Vec3 at{SlotX(i, level.slots), kStripHeight, 0};
    if (std::ranges::count(level.capped, i) > 0) {
      Place(strip, "SafetyCap", SafetyCap(kPink), at);
    } else {
      socket.slots.push_back(&strip.AddChild("Slot", at));
    }
  }
  // A grey surround sets the rocker into the strip, so that it reads as its switch.
  Place(strip, "SwitchFrame", Model(Box(kZero, {0.22f, 0.03f, 0.115f}, Lighter(kSlate, 0.35f), 0.014f)),
        {0, kStripHeight - 0.004f, -0.18f});
  socket.rocker = &Place(strip, "Switch", Rocker(kRed, Finishes::kPlastic),
                         {0, kStripHeight - 0.008f, -0.18f}, {0, 0, 12});
  socket.switchOnRotation = {0, 0, -12};
  socket.switchLight =
      &Place(*socket.rocker, "Light", Rocker(Hex(0x6DF56A), Finishes::kEmissive), kZero, kZero, 1.05f)
           .SetActive(false);
  return socket;
}

/// She waits behind the desk, between two devices, and watches the plugs.
Person& AddGirl(const Level& level) {
  using enum HairStyle;
  constexpr std::array kHair{Ponytail, Pigtails, Buns, Bob, Braids};
  Person& girl =
      AddPerson({.outfit = level.room, .hair = kHair[static_cast<size_t>(level.room) % kHair.size()]},
                {GirlX(level), 0.52f, kDeskBack + 0.22f}, kFacingCamera);
  girl.object().SetLocalScale(1.6f);
  // Until a plug is taken up she looks down toward the tangle, her face still turned to us.
  return girl.LookAt(Vec3(0, 1.05f, -2.2f));
}

GameManager::CameraPose PoseOf(const char* name, const View& view) {
  return {&NewObject(name).SetPose(view.Position(), view.Rotation()), view.fieldOfView};
}

}  // namespace

void BuildScene() {
  NewObject("SceneSettings").Add<MiniGame::SceneSettings>();
  const Level& level = MiniGame::ChooseLevel(Levels());
  Validate(level);

  // Wide enough for the strip and for the devices at the ends of the desk.
  float width = std::max(1.86f, kSlotSpacing * static_cast<float>(level.slots) + 0.36f);
  for (size_t i = 0; i < level.devices.size(); ++i)
    width = std::max(width, 2 * std::abs(DeviceX(level, i)) + 0.36f);
  const View play{.lookAt = {0, 1.4f, 0}, .width = width, .pitch = 20, .fieldOfView = kFieldOfView};
  // The powered devices and the girl's cheer, with her face high in the picture: the result card then comes
  // over the desk and the cables, not over her smile.
  const View table{
      .lookAt = {0, 0.95f, 0.4f}, .width = width + 0.25f, .pitch = 11, .yaw = -6, .fieldOfView = 36};
  // The scene opens on the table seen from a little higher, so that the day's goal, which shows under the top
  // bar meanwhile, keeps off her face.
  View opening = table;
  opening.lookAt.y += 0.27f;
  const Camera& camera = AddStage(play);
  // The bunting keeps above a 9:16 picture, however wide the view; on a taller screen it comes down from
  // under the top bar onto the wall.
  const float taller = std::max(0.0f, Camera::kDesignAspect / camera.Aspect() - 1);
  Place("Room", DeskCorner(level.room, kBuntingHeight + 0.7f * (width - 1.86f) - 1.6f * taller, level.night,
                           GirlX(level)));
  // A taller screen shows more of the floor before the rug: a few toys lie there, wholly below the bottom
  // edge of a 9:16 picture.
  if (taller > 0.05f) {
    const Ray ray = camera.ViewportPointToRay({0.5f, 0.045f});
    const float z = ray.origin.z + ray.direction.z * (-ray.origin.y / ray.direction.y);
    Place("FloorToys", FloorToys(level.room, 0.3f * width), {0, 0, z});
  }

  GameManager& game = NewObject("GameManager").Add<GameManager>();
  game.cameraGamePlay = PoseOf("GamePlayPose", play);
  game.cameraLookAtTable = PoseOf("LookAtTablePose", table);
  game.cameraOpening = PoseOf("OpeningPose", opening);
  game.handlesUnpluggedYOffset = 0.2f;
  game.wireRestZone = &NewObject("WireRestZone");
  game.wireMovementZone = &NewObject("WireMovementZone", kForward * kMovementZ);
  game.socket = &AddSocket(level);
  // A dragged plug reaches the outermost open slot; the game widens the reach itself for six slots.
  float outer = 0;
  for (const auto& slot : game.socket->slots) outer = std::max(outer, std::abs(slot->Position().x));
  game.handlesXRange = (outer + 0.02f) / (game.socket->slots.size() >= 6 ? 1.25f : 1);
  Person& girl = AddGirl(level);
  game.onPowered += [&girl] {
    girl.Play(Pose::Cheer).SetMood(Mood::Smile).LookAhead();
    // The result card comes over the middle of the screen, and on a 9:16 screen her head is too large for
    // the strip above it: once her arms are up, the view rises, and draws back if it must, until her face
    // fills that strip. It never comes nearer, or the devices at the desk's ends would leave the picture.
    DelayedCall(girl.object(), 0.4f,
                [&girl] { MiniGame::FillResultStripWithFace(girl, 0.8f, MiniGame::Approach::OnlyDrawBack); });
  };
  // She follows the plug that is being moved.
  game.onPicked += [&girl](CableHandle& plug) { girl.LookAt(*plug.handleCenter, 0.45f); };
  AddDevices(level, game);
  if (!level.setTangle.empty()) game.cablePositions = SetTangle(level);

  game.mommyHands = &NewObject("MommyHands").Add<MommyHandsIK>();
  game.mommyHands->AddArms(0, 2.2f);
  game.mommyHands->reachDistance = 2.6f;
  game.mommyHands->leftHandOffset = game.mommyHands->rightHandOffset = kUp * 0.12f;

  // On the rug below the strip, clear of the desk's legs and of the hand that shows the way.
  game.scoreText = &RopeGames::AddScoreCard(Ui::AddCanvas("CablesCanvas"), {0, 70}, Anchor::kBottom);
}

}  // namespace Hometide::PlugIn
