/*
 * Builds the showcase from the room up, in an order set by what each step needs. The hair needs
 * the girl's head and the light, the dryer needs her hand and the hair's simulation, and the debug
 * aids sit on the hair's object. After that the scene runs by itself: the components added here
 * swing the camera, the girl, the hair's settings and the light, and blow gusts.
 */
#include "hair/demo/demo_scene.h"

#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/batches.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/debug/debug_options.h"
#include "hair/aids/hair_simulation_debugger.h"
#include "hair/demo/demo_cameras.h"
#include "hair/demo/demo_dynamics.h"
#include "hair/demo/demo_motion.h"
#include "hair/demo/demo_screen_capture.h"
#include "hair/demo/demo_wind_zone_spawner.h"
#include "hair/styling/wig.h"

namespace Hometide::Tressora {
namespace {

using namespace Art;

constexpr View kView{.lookAt = {0.02f, 0.91f, 0}, .width = 0.96f, .pitch = 0};
constexpr Color kCopper = Hex(0xC8642C);
constexpr Hair::Haircut kCut{.drop = 0.42f, .wave = 0.014f, .flick = 0.05f};
constexpr int kPointsPerStrand = 18;
constexpr float kTableTop = 0.5f;  // m
constexpr Vec3 kDryerGrip{0.35f, 0.69f, -0.18f};

void AddDressingRoom() {
  // Shifts the room so that its `kWallZ` lands at 0.9, the depth at which the bunting and picture
  // hang.
  Place("Room", EmptyRoom(0), {0, 0, 0.9f - kWallZ});
  Place("Bunting", Props::Bunting(2.6f, 0.2f), {0, 1.72f, 0.9f}, kZero, 0.6f);
  Place("Picture", Props::PictureFrame("🌷", 0.24f), {0.42f, 1.27f, 0.9f});

  // Centred at half its height, the block reaches from the floor at 0 to the table top at 0.5.
  const Model cloth = Model().Add(Box({0, kTableTop / 2, -0.3f}, {2, kTableTop, 1.2f}, kWhite, 0.03f),
                                  Tiled(Gingham(kLilac), 0.16f, Mapping::Top), Finishes::kFloor);
  Object& table = Place("Table", cloth, {0, 0, -0.46f});
  Place(table, "Bottle", Props::Bottle(kOrange).Grounded(), {0.3f, kTableTop, -0.2f}, kZero, 0.9f);
  Place(table, "Brush", Props::Hairbrush(kBlue).Grounded(), {0.03f, kTableTop, -0.2f}, {0, 55, 0}, 1.1f);
  Place(table, "Bow", Props::Bow(kRed), {-0.2f, kTableTop + 0.04f, -0.25f}, {25, -15, 0});
}

/// The pivot sways; the viewer hangs from it and carries the camera.
void AddCamera() {
  Object& camera = AddStage(kView).object();
  // The pivot stands on the point looked at, so its sway carries the camera round that point on an
  // arc.
  Object& pivot = NewObject("Camera pivot", kView.lookAt);
  auto& sway = pivot.Add<DemoLogoCamera>();
  sway.yawSpeed = 0.4f;
  // The yaw swings 10 degrees to either side, while the pitch stays between 8 and 14. Their
  // different speeds keep the path from being a plain back and forth.
  sway.yaw1 = -10;
  sway.yaw2 = 10;
  sway.pitchSpeed = 0.3f;
  sway.pitch1 = 8;
  sway.pitch2 = 14;

  // As far behind the pivot as the view asks.
  Object& viewer = pivot.AddChild("Viewer", kBack * kView.Distance());
  camera.SetParent(&viewer);
  // Sits on the viewer, not the pivot, because `DemoLogoCamera` sets the pivot's angles afresh
  // each frame and would wipe out any turn made there.
  auto& controller = viewer.Add<DemoCameraController>();
  controller.cam = camera;
  controller.speed = 0.1f;
}

Light& AddLight() {
  Object& lamp = NewObject("Light").SetEulerAngles({32, 28, 0});
  lamp.Add<DemoLightOrbiter>();
  return lamp.Add<Light>();
}

Person& AddGirl() {
  Person& girl =
      AddPerson({.hair = HairStyle::None, .hairColor = kCopper, .closeUp = true}, kZero, kFacingCamera);
  girl.SetMood(Mood::Smile).LookAt(kView.Position(), 0.5f);
  // The right hand rests 3 cm above the table top, at a height of 0.53.
  girl.Reach(Side::Right, Vec3(-0.16f, kTableTop + 0.03f, -0.24f), 1,
             HandRotation(Side::Right, kBack, kDown));
  // She turns 10 degrees to either side of facing the camera and tilts by 2. The two use separate
  // channels, so neither undoes the other.
  girl.object().Add<DemoMovementGenerator>().movements = {
      {2.1f, kFacingCamera - 10, kFacingCamera + 10, Movement::Axis::Yaw},
      {2.9f, -2, 2, Movement::Axis::Roll}};
  // Must be on the animator's own object, where `DemoDanceRandomizer` looks for it.
  auto& dance = girl.GetAnimator().object().Add<DemoDanceRandomizer>(ClipOf(Who::Girl, Pose::Idle));
  // Starts and ends at 1, so the speed does not jump when the clip wraps. As the amplitude is left
  // at 1, these values are the speeds themselves.
  dance.curve = {{0, 1}, {0.3f, 1.8f}, {0.7f, 0.7f}, {1, 1}};
  return girl;
}

HairSimulation& AddHair(Person& girl, Light& light) {
  Object& skull = girl.GetHead().object();
  Tint(Place(skull, "Cap", Hair::ScalpCap()), Darker(kCopper, 0.15f));
  Place(skull, "Clip", Hair::HairClip(kYellow));
  // The inverse of the head's size, so that 1.25 gives a scale of 0.8.
  Object& head = skull.AddChild("Hair").SetLocalScale(1 / girl.Measurements().headSize);

  HairSimulation& hair = Hair::AddStrands(head, kCut, kCopper, light, kPointsPerStrand);
  auto& thickness = hair.object().Add<DemoDynamicMaterial>();
  thickness.speed = 0.7f;
  // The root swings between 0.7 and 1.1 times the usual strand width.
  thickness.min = 0.7f * Hair::kStrandWidth;
  thickness.max = 1.1f * Hair::kStrandWidth;
  hair.object().Add<DemoDynamicSimulation>().speed = 2;
  // Comes after both drivers are added and set up.
  hair.object().SetActive(true);
  return hair;
}

/// Three wisps that leave the nozzle along +x.
MeshRef GustMesh() {
  Model wisps;
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    // The wisps fan out: the outer two start 0.016 from the middle one and end 0.042 from it.
    wisps.Add(TaperedTube({{0.015f, 0.016f * side, 0, 0.002f},
                           {0.045f, 0.024f * side + 0.004f, 0, 0.005f},
                           {0.08f, 0.042f * side, 0, 0.002f}},
                          kWhite));
  }
  return ToMesh(wisps);
}

void AddDryer(Person& girl, HairSimulation& hair) {
  // Moves the model's point (0.04, 0.06, 0) to its origin, which then lands on `kDryerGrip`, so
  // that the left hand reaches for the handle.
  Object& dryer = Place("Hair dryer", Props::HairDryer(kViolet).Moved({-0.04f, -0.06f, 0}), kDryerGrip,
                        {0, 20, -26}, 0.9f);
  girl.Reach(Side::Left, dryer, 1, HandRotation(Side::Left, kBack, -dryer.Right()));
  girl.SetHand(Side::Left, HandPose::Grip);

  auto& wind = dryer.Add<WindForHair>();
  wind.simulations = {hair};
  // The half turn points the nozzle's +x along the dryer's -x, since the gust mesh is modelled
  // along +x.
  auto& gusts = dryer.AddChild("Nozzle", {-0.175f, 0.12f, 0}, {0, 180, 0}).Add<DemoWindZoneSpawner>();
  gusts.windForHair = wind;
  gusts.cooldown = 1.5f;
  gusts.duration = 1;
  gusts.force = 42;
  gusts.turbulence = 0.4f;
  gusts.spawnedMesh = GustMesh();
  gusts.spawnedMaterial = Material::Unlit();
}

void AddAids(Object& scalp) {
  const Handle<HairSimulationDebugger> debugger = scalp.Add<HairSimulationDebugger>();
  // Off until asked for, because drawing reads buffers back every frame.
  debugger->drawStrands = false;
  const Handle<DemoScreenCapture> capture = NewObject("Screen capture").Add<DemoScreenCapture>();
  // Doubles each side, so a picture has four times the screen's pixels.
  capture->sizeFactor = 2;

  // The options outlive the scene.
  DebugOptions::Category("Hair demo")
      .AddButton("Screenshot",
                 [capture] {
                   // Only raises a flag; the component takes the picture in its next `OnFrame`.
                   if (capture) capture->capture = true;
                 })
      .AddToggle(
          "Strand frames", [debugger] { return debugger && debugger->drawStrands; },
          [debugger](bool on) {
            if (debugger) debugger->drawStrands = on;
          });
}

}  // namespace

void BuildDemoScene() {
  AddDressingRoom();
  AddCamera();
  Person& girl = AddGirl();
  HairSimulation& hair = AddHair(girl, AddLight());
  AddDryer(girl, hair);
  AddAids(hair.object());
}

}  // namespace Hometide::Tressora
