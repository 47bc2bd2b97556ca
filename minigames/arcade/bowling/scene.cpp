#include "minigames/arcade/bowling/scene.h"

#include "art/art.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "minigames/arcade/bowling/game_manager.h"
#include "minigames/arcade/bowling/levels.h"
#include "minigames/arcade/bowling/props.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/pointer_relay.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::ToiletPaperBowling {

using namespace Art;

namespace {

constexpr float kFloorY = MoveLeftAndRight::kStart.y - kBallRadius;
constexpr Vec3 kLane{0.06f, kFloorY, 0.7f};
constexpr Vec2 kLaneSize{3.3f, 7.0f};
constexpr float kBallMass = 8;
constexpr float kBallSpeed = 8.5f;

void BuildAlley(const Level& level, int variant) {
  constexpr float kTowel = 0.17f;
  Place("Room", Bathroom(variant), {0, kFloorY - 0.04f, 2.6f}, kZero, 2.4f);
  Place("Lane", Lane(level.rug, kLaneSize), kLane).Add<BoxCollider>(Vec3(30, 1, 30), kDown * 0.5f);
  for (const float side : {-1.0f, 1.0f}) {
    Place("Gutter", TowelRoll(level.wrapper, kTowel, kLaneSize.y),
          kLane + Vec3(side * (kLaneSize.x / 2 + kTowel), kTowel - 0.04f, 0))
        .Add<BoxCollider>(Vec3(2 * kTowel, 2 * kTowel, kLaneSize.y));
  }
  Object& back = NewObject("Cushions", kLane + kForward * (kLaneSize.y / 2 + 0.2f)).SetTag("BackBlocker");
  back.Add<BoxCollider>(Vec3(kLaneSize.x + 1, 6, 0.4f));
  for (int i = -1; i <= 1; ++i)
    Place(back, "Cushion", Props::Cushion(ToyColor(variant + i + 2)).WithDetail(0.6f),
          kRight * 1.12f * static_cast<float>(i), kZero, 3);
}

Pins& AddPin(Vec3 place, Color wrapper) {
  const Vec3 position{place.x, kFloorY + (place.y + 0.5f) * (kRollHeight + 0.002f), place.z};
  Object& pin = NewObject("Pin", position, {-90, 0, 0}).SetTag("Pin");
  Place(pin, "Roll", PaperRoll(wrapper)).SetRotation(kNoRotation);
  auto& collider = pin.Add<CylinderCollider>(kRollRadius, kRollHeight);
  collider.axis = ColliderAxis::Z;
  collider.friction = 1.4f;
  collider.bounce = 0.3f;
  auto& body = pin.Add<RigidBody>();
  body.mass = 0.5f;
  body.angularDrag = 0.3f;
  // Top-heavy and rough, so that a knock tips it over and does not just push it along.
  body.centreOfMass = kForward * kRollHeight * 0.36f;
  return pin.Add<Pins>();
}

MoveLeftAndRight& AddBall(Color color) {
  Object& object = Place("Ball", BowlingBall(color), MoveLeftAndRight::kStart).SetTag("Ball");
  object.Add<SphereCollider>(kBallRadius).friction = 0.15f;
  object.Add<RigidBody>().mass = kBallMass;
  auto& ball = object.Add<MoveLeftAndRight>();
  ball.trail = object.AddChild("Trail");
  ball.trail->Add<TrailRenderer>(kBallRadius * 1.3f, 0.25f);
  return ball;
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const Level& level = Levels()[index];
  AddStage({kLane.x, 8.0f, -11.0f}, {kLane.x, 2.9f, 2.2f}, 32);
  BuildAlley(level, index);

  auto& game = NewObject("GameManager").Add<GameManager>();
  for (const Vec3 place : level.pins) game.pins.emplace_back(AddPin(place, level.wrapper));
  game.ball = AddBall(level.ball);
  game.force = kForward * kBallMass * kBallSpeed / Time::kDefaultFixedDelta;
  game.tryIcons.AddIcons(Ui::AddCanvas("Tries"), Ui::Emoji("🎳"), GameManager::MaxAmountOfTries, 0);
  MiniGame::AddInputReceiver().OnPointerDownEvent.Add(&game, [&game](const PointerEvent&) { game.Roll(); });

  Person& girl = AddPerson({.outfit = index}, {1.45f, kFloorY - 0.04f, 5.05f}, 195);
  girl.LookAt(game.ball->object(), 0.6f).object().SetLocalScale(2.2f);
  game.onDecided.Add(&girl, [&girl](bool won) {
    girl.Play(won ? Pose::Cheer : Pose::Sulk).SetMood(won ? Mood::Smile : Mood::Upset);
  });
}

}  // namespace Hometide::ToiletPaperBowling
