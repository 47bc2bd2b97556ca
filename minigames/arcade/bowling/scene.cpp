#include "minigames/arcade/bowling/scene.h"

#include "art/art.h"
#include "art/family/person.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "minigames/arcade/bowling/game_manager.h"
#include "minigames/arcade/bowling/levels.h"
#include "minigames/arcade/bowling/props.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/pointer_relay.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::ToiletPaperBowling {

using namespace Art;

namespace {

constexpr float kFloorY = MoveLeftAndRight::kStart.y - kBallRadius;
constexpr Vec3 kLane{0.06f, kFloorY, 0.7f};
/// Between the towels that keep the pins in.
constexpr Vec2 kLaneSize{3.3f, 7.0f};
/// The rug covers where the ball rolls and the pins stand, from before the ball to under the bolster.
constexpr Vec2 kRugSize{2.9f, 7.9f};
constexpr float kRugNear = -3.4f;
constexpr float kBallMass = 8;
constexpr float kBallSpeed = 8.5f;
/// The family's size here, which the room and its furniture share: the rolls are toys beside her.
constexpr float kHome = 2.2f;
constexpr float kBackWall = 6.7f;
constexpr float kBolsterRadius = 0.32f;
constexpr Vec3 kSeat{1.35f, kFloorY, 5.45f};
/// High enough that her knees and hands show above the bolster.
constexpr float kSeatHeight = 0.34f * kHome;
/// Where the near corners of the rug lie, behind the ball's swing: a tall screen shows them.
constexpr float kNearCorner = -2.8f;
/// Half the depth of what lies on those corners.
constexpr float kCornerThing = 0.4f;

/// The far wall and the floor, in the level's room.
void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.theme);
  const Vec3 room{0, kFloorY - 0.04f, kBackWall - Art::kWallZ * kHome};
  // Stands a prop with its back to the wall, and returns the middle of its top.
  const auto stand = [](const char* name, const Model& prop, float x) {
    const Vec3 at{x, kFloorY, kBackWall - 0.05f - prop.Bounds().max.z * kHome};
    Place(name, prop.Grounded(), at, kZero, kHome);
    return at + kUp * (prop.Bounds().max.y * kHome);
  };

  switch (level.setting) {
    case Setting::Hallway:
      Place("Room",
            RoomShell(Tiled(Stripes(theme.wall, Lighter(theme.wall, 0.2f)), 0.36f),
                      Tiled(Planks(theme.floor), 1.7f)),
            room, kZero, kHome);
      Place("Door", Props::Door(Lighter(theme.furniture, 0.3f)), {-1.55f, kFloorY, kBackWall}, kZero, kHome);
      stand("Plant", Props::Plant(theme.accent), 2.45f);
      stand("Dresser", Props::Dresser({0.5f, 0.45f, 0.3f}, theme.furniture), 0.5f);
      Place("Picture", Props::PictureFrame("🌈", 0.34f, kCream, Lighter(theme.accent, 0.6f)),
            {-0.05f, kFloorY + 0.7f * kHome, kBackWall}, kZero, kHome);
      break;
    case Setting::Bathroom:
    case Setting::Washroom: {
      Place("Room",
            RoomShell(Tiled(Tiles(theme.wall, kWhite), 0.44f),
                      Tiled(Checks(kWhite, Lighter(theme.furniture, 0.45f)), 0.9f)),
            room, kZero, kHome);
      stand("Toilet", Props::Toilet(theme.accent), 2.15f);
      if (level.setting == Setting::Bathroom) {
        const Vec3 bath = stand("Bath", Props::Bathtub(theme.furniture), -1.0f);
        Place("Duck", Props::Duck(), bath + Vec3(0.9f, -0.07f * kHome, -0.25f), {0, -20, 0}, kHome * 1.9f);
        break;
      }
      const Vec3 top = stand("Counter", Props::Counter({1.1f, 0.72f, 0.5f}, theme.furniture, kWhite), -1.25f);
      Place("Basin", Props::Basin().Grounded(), top, kZero, kHome);
      Place("Toothbrushes", Props::Toothbrushes(theme.accent).Grounded(), top + Vec3(0.8f, 0, 0), kZero,
            kHome * 1.25f);
      Place("Bottle", Props::Bottle(kGreen).Grounded(), top + Vec3(-0.8f, 0, 0.05f), kZero, kHome);
      break;
    }
    case Setting::LivingRoom:
      Place("Room",
            RoomShell(Tiled(Motifs(theme.wall, HeartOutline(0.19f), Lighter(theme.wall, 0.26f)), 0.5f),
                      Tiled(Planks(theme.floor), 1.7f)),
            room, kZero, kHome);
      stand("Bookcase", Props::Bookcase({0.75f, 1.32f, 0.32f}, 3, kCream, theme.furniture), -1.3f);
      Place("Books", Props::Books(6, level.theme), {-1.36f, kFloorY + 0.06f * kHome, kBackWall - 0.4f}, kZero,
            kHome * 1.2f);
      stand("Lamp", Props::Lamp(kButter, 1.5f), 2.4f);
      Place("Rings", Props::StackingRings().Grounded(), {0.25f, kFloorY, 5.7f}, {0, 20, 0}, kHome * 1.6f);
      break;
    case Setting::Playroom:
      Place(
          "Room",
          RoomShell(Tiled(Motifs(theme.wall, Rounded(StarOutline(0.13f), 0.02f), Lighter(theme.wall, 0.26f)),
                          0.55f),
                    Tiled(Planks(theme.floor), 1.7f)),
          room, kZero, kHome);
      stand("Toy Box", Props::Dresser({0.8f, 0.4f, 0.4f}, theme.furniture), -1.2f);
      Place("Teddy", Props::Teddy(kOak, theme.accent).Grounded(), {-1.2f, kFloorY + 0.4f * kHome, 6.25f},
            {0, 10, 0}, kHome);
      stand("Plant", Props::Plant(theme.accent), 2.45f);
      // Big play blocks beside her, two of them stacked so that they show above the bolster.
      for (int i = 0; i < 3; ++i) {
        constexpr float kBlock = 0.1f * kHome * 1.8f;
        Place("Block", Props::ToyBlock(ToyColor(level.theme + i), std::string(1, "ABC"[i])).Grounded(),
              {i == 2 ? -0.38f : 0.12f + 0.04f * i, kFloorY + (i == 1 ? kBlock : 0), 5.7f},
              {0, 14.0f - 18 * i, 0}, kHome * 1.8f);
      }
      break;
  }
}

/// Something of the room's own, left on the near corner of the rug.
Model NearToy(const Level& level) {
  switch (level.setting) {
    case Setting::Bathroom: return Props::Rocket(level.trim).FittedTo(0.6f);  // the duck is in the bath
    case Setting::Washroom: return Props::Duck().FittedTo(0.5f);
    case Setting::Playroom: return Props::ToyBlock(ToyColor(level.theme + 3), "D").FittedTo(0.42f);
    case Setting::LivingRoom: return Props::Teddy(kOak, level.trim).FittedTo(0.62f);
    case Setting::Hallway: break;
  }
  return Props::Ball(level.trim).FittedTo(0.58f);
}

void BuildAlley(const Level& level) {
  constexpr float kTowel = 0.17f;
  const Theme& theme = RoomTheme(level.theme);
  BuildRoom(level);
  const bool wet = level.setting == Setting::Bathroom || level.setting == Setting::Washroom;
  const RugWeave weave = wet ? RugWeave::BathMat : RugWeave::Runner;
  // A tall screen shows the near end of the lane. There the rug and the towels stop short, and the pack that
  // the rolls came out of and a toy stand on the bare floor at its corners, off the lane, where the screen
  // shows them whole; a shorter screen would cut them in half at its lower edge.
  const Vec3 nearest{kLane.x, kFloorY, kNearCorner - kCornerThing};
  const bool nearEndShows = Camera::Main()->WorldToViewportPoint(nearest).y >= 0;
  const float laneNear = nearEndShows ? kNearCorner + kCornerThing + 0.1f : kRugNear;
  const Vec2 rug{kRugSize.x, kRugSize.y - (laneNear - kRugNear)};
  // A little below the floor that the rolls stand on, so that their shadows lie on it.
  Place("Rug", LaneRug(weave, level.rug, level.trim, rug), {kLane.x, kFloorY - 0.012f, laneNear + rug.y / 2});
  NewObject("Floor", kLane).Add<BoxCollider>(Vec3(30, 1, 30), kDown * 0.5f);
  const float towelCut = std::max(0.0f, laneNear - (kLane.z - kLaneSize.y / 2));
  const float towelLength = kLaneSize.y - towelCut;
  for (const float side : {-1.0f, 1.0f}) {
    Place("Gutter", TowelRoll(Lighter(theme.accent, 0.35f), kTowel, towelLength),
          kLane + Vec3(side * (kLaneSize.x / 2 + kTowel), kTowel - 0.01f, towelCut / 2))
        .Add<BoxCollider>(Vec3(2 * kTowel, 2 * kTowel, towelLength));
  }
  const Vec3 back = kLane + kForward * (kLaneSize.y / 2 + 0.2f);
  NewObject("BackBlocker", back).SetTag("BackBlocker").Add<BoxCollider>(Vec3(kLaneSize.x + 1, 6, 0.4f));
  Place("Bolster", Bolster(Lighter(theme.accent, 0.2f), kCream, kBolsterRadius, kLaneSize.x + 1.1f),
        WithY(back, kFloorY + kBolsterRadius) + kForward * (kBolsterRadius - 0.2f));
  Place("Pouf", Pouf(Lighter(level.trim, 0.2f), 0.36f, kSeatHeight), kSeat);
  if (!nearEndShows) return;
  const float corner = kRugSize.x / 2 - 0.45f;
  Place("Pack", RollPack(level.wrapper), {kLane.x - corner, kFloorY, kNearCorner - 0.05f}, {0, -12, 0},
        0.75f);
  Place("Toy", NearToy(level).Scaled(0.9f).Grounded(), {kLane.x + corner, kFloorY, kNearCorner}, {0, 25, 0});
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
  pin.Add<BlobShadow>(kRollRadius * 1.9f, kFloorY);
  return pin.Add<Pins>();
}

MoveLeftAndRight& AddBall(Color color) {
  Object& object = Place("Ball", BowlingBall(color), MoveLeftAndRight::kStart).SetTag("Ball");
  object.Add<SphereCollider>(kBallRadius).friction = 0.15f;
  object.Add<RigidBody>().mass = kBallMass;
  object.Add<BlobShadow>(kBallRadius * 1.35f, kFloorY);
  auto& ball = object.Add<MoveLeftAndRight>();
  ball.trail = object.AddChild("Trail");
  ball.trail->Add<TrailRenderer>(kBallRadius * 1.3f, 0.25f);
  return ball;
}

/// Sits at the end of the lane, claps with a smile whenever a roll goes down (a startled face over clasped
/// hands reads as a scowl with crossed arms at this size), and smiles or sulks at the end.
class Onlooker : public Component {
public:
  static constexpr float kClapSeconds = 1.6f;

  Onlooker(Person& girl, GameManager& game) : _girl(girl), _game(game) {}

protected:
  void OnCreate() override {
    _game->onDecided.Add(this, [this](bool won) {
      _decided = true;
      _calmDown.Stop();
      _girl->Play(won ? Pose::SitClap : Pose::Sit).SetMood(won ? Mood::Smile : Mood::Upset);
      if (won) MiniGame::FrameFaceClearOfResult(*_girl);
    });
  }

  void OnFrame() override {
    if (_decided || !_game) return;  // A test may take the manager away.
    const int standing = static_cast<int>(
        std::ranges::count_if(_game->pins, [](const Handle<Pins>& pin) { return pin->isStanding; }));
    if (_standing >= 0 && standing < _standing) {
      _girl->Play(Pose::SitClap).SetMood(Mood::Smile);
      _calmDown.Stop();
      _calmDown = After(kClapSeconds, [this] { _girl->Play(Pose::Sit).SetMood(Mood::Neutral); });
    }
    _standing = standing;
  }

private:
  Handle<Person> _girl;
  Handle<GameManager> _game;
  RoutineId _calmDown;
  int _standing = -1;
  bool _decided = false;
};

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const int index = MiniGame::ChooseLevelIndex(Levels().size());
  const Level& level = Levels()[index];
  // A little above the lane's middle, so that the girl's hair clears the goal's banner in the first frame.
  AddStage({.lookAt = {kLane.x, kFloorY + 0.3f, 4.3f}, .width = 5.0f, .pitch = 28, .fieldOfView = 24});
  BuildAlley(level);

  auto& game = NewObject("GameManager").Add<GameManager>();
  for (const Vec3 place : level.pins) game.pins.emplace_back(AddPin(place, level.wrapper));
  game.ball = AddBall(level.ball);
  game.force = kForward * kBallMass * kBallSpeed / Time::kDefaultFixedDelta;
  game.tryIcons.AddIcons(Ui::AddCanvas("Tries"), BallIcon(level.ball), GameManager::MaxAmountOfTries, 0);
  MiniGame::AddInputReceiver().OnPointerDownEvent.Add(&game, [&game](const PointerEvent&) { game.Roll(); });

  Person& girl = AddPerson({.outfit = index}, kZero, kFacingCamera + 12);
  girl.object().SetLocalScale(kHome);
  girl.SitOn(kSeat + kUp * kSeatHeight).LookAt(game.ball->object(), 0.45f);
  girl.object().Add<Onlooker>(girl, game);
}

}  // namespace Hometide::ToiletPaperBowling
