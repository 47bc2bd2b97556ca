#include "minigames/household/packing/packing_table.h"

#include <array>

#include "art/effects.h"
#include "art/family/person.h"
#include "art/modelling/piping.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_rig.h"
#include "engine/tween/tweens.h"
#include "minigames/household/packing/event_manager.h"
#include "minigames/household/packing/shapes.h"
#include "minigames/kit/closing_view.h"
#include "minigames/kit/helping_hand.h"

namespace Hometide::Packing {

using namespace Art;

namespace {

constexpr float kMetre = 8;  // in the units of these scenes
constexpr float kFloorY = -0.5f * kMetre;
constexpr float kMatTop = 0.04f;
constexpr float kSpread = 1.07f;  // how much farther apart the items lie on the mat than in the container
constexpr float kGap = 0.6f;      // from the middle of the scene to the container's grid and to the items
constexpr float kWallGap = 4;     // from the far edge of the table to the wall

/// Returns the two things on the wall, which only the view at the end shows whole.
std::array<Object*, 2> AddRoom(int room, float wallZ) {
  const Theme& theme = RoomTheme(room);
  Place("Room", EmptyRoom(room), {0, kFloorY, wallZ - kWallZ * kMetre}, kZero, kMetre);
  Place("Bunting", Props::Bunting(2, 0.16f), {0, kFloorY + 1.55f * kMetre, wallZ}, kZero, 0.75f * kMetre);
  return {&Place("Clock", Props::Clock(theme.accent), {3.9f, kFloorY + 1.12f * kMetre, wallZ}, kZero,
                 0.6f * kMetre),
          &Place("Picture", Props::PictureFrame("🌈"), {-3.9f, kFloorY + 1.12f * kMetre, wallZ}, kZero,
                 0.6f * kMetre)};
}

}  // namespace

PackingTable::PackingTable(Grid grid, float lean, float margin) : _grid(grid), _margin(margin) {
  // Both halves must fit between the top bar and the banner.
  const float width = std::max(grid.Size().x + 1.55f, grid.Size().y * 1.46f + 1.45f) * margin;
  // A steep view keeps a carried item near the pointer; its middle lies toward the container, so that the
  // open lid stays below the top bar.
  _view = {.lookAt = {0, 0, lean * width}, .width = width, .pitch = 74};
}

Vec3 PackingTable::ContainerPosition() const { return {0, 0, kGap + _grid.Size().y / 2}; }

Vec2 PackingTable::MatSize() const { return _grid.Size() * kSpread + 0.3f; }

Vec3 PackingTable::MatPosition() const { return {0, 0, -kGap + 0.2f - MatSize().y / 2}; }

float PackingTable::FarEdge() const { return kGap + _grid.Size().y + 2.6f; }

GameManager& PackingTable::AddToScene(int room, const Print& cloth, Color mat) const {
  Camera& camera = AddStage(_view);
  camera.object().Add<CameraBlender>(0.9f);
  AddCameraRig(_view);
  Object& finalView =
      AddCameraRig({.lookAt = ContainerPosition() + Vec3(0, 2.7f, 1), .width = Width() + 0.8f, .pitch = 30})
          .SetActive(false);

  constexpr float kLength = 44;  // long enough to fill a closing view that draws back
  const std::array<Object*, 2> onWall = AddRoom(room, FarEdge() + kWallGap);
  Place("Surface", Model().Add(Box({0, -0.4f, FarEdge() - kLength / 2}, {20, 0.8f, kLength}, kWhite, 0.25f),
                               cloth, Finishes::kFloor));
  Place("Mat",
        Model(Finishes::kFloor)
            .Add(Slab(MatSize(), -0.05f, kMatTop, kWhite, 0.5f),
                 Tiled(Dots(kCream, Lighter(mat, 0.78f)), 0.9f, Mapping::Front))
            .Add(Piping(MatSize(), kMatTop, 0.07f, mat, 0.5f), Finishes::kCloth),
        MatPosition());
  Person& girl = AddPerson({.who = Who::Girl, .outfit = room}, {0, kFloorY, FarEdge() + 1.3f}, kFacingCamera);
  // She hides until the end, or she would lean into the open lid and shade it.
  girl.object().SetLocalScale(kMetre).SetActive(false);

  auto& game = NewObject("GameManager").Add<GameManager>();
  // A tall screen's view of play sees the foot of the wall things just under the top bar: they come with
  // the closing view.
  for (Object* thing : onWall) {
    thing->SetActive(false);
    game.onClose.Add(thing, [thing] { thing->SetActive(true); });
  }
  for (const float side : {-1.0f, 1.0f}) {
    game.confettiParticleObjects.emplace_back(AddEffect(
        game.object(), Effect::Confetti, ContainerPosition() + Vec3(side * Width() / 2.2f, 0, -1), 1.7f));
  }
  // She rises once the camera has mostly swung up to her: sooner, her hair would poke in at the top of the
  // steep view, under the top bar.
  constexpr float kRiseDelay = 0.7f;
  constexpr float kRise = 0.6f;
  game.onClose.Add(&game, [&girl, &finalView, &camera] {
    finalView.SetActive(true);
    // Once she stands in the closing view, it comes nearer and slides so that her face fills the strip
    // above the result note, which would otherwise come over it: from the table's width she is small.
    DelayedCall(girl.object(), kRiseDelay + kRise, [&girl, &camera] {
      camera.object().Require<CameraBlender>().SetEnabled(false);
      MiniGame::FillResultStripWithFace(girl, 0.6f);
    });
    // She waits for her rise with her head under the floor: any higher, and her hair would show beyond the
    // table's far edge in the steep view, before the camera has swung up.
    Object& body = girl.object().SetActive(true);
    body.SetPosition(WithY(body.Position(), kFloorY - 1.5f * kMetre));
    TweenMoveY(body, kFloorY, kRise).SetEase(Ease::OutBack).SetDelay(kRiseDelay);
    girl.Play(Pose::Cheer).SetMood(Mood::Smile).LookAt(finalView, 0.6f);
  });
  auto& events = NewObject("EventManager").Add<EventManager>();
  events.onItemPlaced.Add(
      &game, [](const Item& item) { PlayEffect(Effect::Sparkle, item.object().Position() + kUp, 1.3f); });
  AddHelpingHand(room, events);
  return game;
}

void PackingTable::AddHelpingHand(int outfit, EventManager& events) const {
  // Her hand in from the right edge, for as long as an item is held and while it flies on from the drop.
  constexpr float kHandScale = 1.1f * kMetre;  // a child's hand, at the scale of the room
  constexpr float kFlight = 0.35f;             // seconds, about as long as a dropped item flies
  constexpr float kForEver = 3600;
  const float width = Width();
  auto& helper = MiniGame::AddHelpingHand(
      outfit, kHandScale, {0.85f * width, 2.5f, MatPosition().z}, Vec3(0.7f, 0.3f, -0.35f) * width,
      HandRotation(Side::Right, Normalized(Vec3(-0.15f, -0.5f, 1)), Normalized(Vec3(0.1f, -1, 0.4f))));
  events.onObjectSelectionChanged.Add(&helper, [&helper](const Item& item, bool held) {
    helper.Hold(item.object(), held ? kForEver : kFlight, HandPose::Grip, kZero, kUp * 0.35f);
  });
}

Item& PackingTable::AddItem(std::string name, int itemType, const Model& model, const Area& area) const {
  const Vec3 position = MatPosition() - _grid.Offset(area) * kSpread + kUp * kMatTop;
  // Askew, the small things more so.
  const float yaw =
      ((area.corner.x + area.corner.y) % 2 ? 16 : -16) / static_cast<float>(area.cells.x * area.cells.y);
  Object& object = Place(std::move(name), model, position, {0, yaw, 0});
  object.Add<BoxCollider>(Vec3(area.Size().x, 0.5f, area.Size().y), kUp * 0.25f);
  return object.Add<Item>(itemType);
}

void PackingTable::AddOrnaments(GameManager& game, const Model& left, const Model& right,
                                const Model& front) const {
  // On the far end of the table, either side of the girl in the view at the end. They stay hidden during
  // play, when the steep view would see them there.
  const Vec3 spot{_grid.Size().x / 2 + 0.5f, 0, FarEdge() - 0.9f};
  for (const float side : {-1.0f, 1.0f}) {
    Object& ornament = Place("Ornament", (side < 0 ? left : right).Grounded(), WithX(spot, side * spot.x),
                             {0, side * 15, 0});
    const Vec3 size = ornament.LocalScale();
    ornament.SetActive(false);
    // They grow in while the camera swings up, one a moment after the other.
    game.onClose.Add(&ornament, [&ornament, size, side] {
      TweenScale(ornament.SetActive(true).SetLocalScale(size * 0.01f), size, 0.45f)
          .SetEase(Ease::OutBack)
          .SetDelay(side < 0 ? 0.35f : 0.5f);
    });
  }
  Place("Ornament", front, MatPosition() + kBack * (MatSize().y / 2 + 0.55f), {0, 80, 0});
}

void PackingTable::AddNearOrnaments(const Model& left, const Model& right) const {
  // Past the bottom edge of a 9:16 screen, about midway to that of a 9:20 one, and never nearer than the
  // long ornament in front of the mat.
  const float z = std::min(_view.lookAt.z - 0.96f * _view.width, MatPosition().z - MatSize().y / 2 - 1.5f);
  const float x = MatSize().x / 2 - 0.9f;
  Place("Ornament", left, {-x, 0, z}, {0, 25, 0});
  Place("Ornament", right, {x, 0, z}, {0, -20, 0});
}

Placeholder& AddPlaceholder(Object& container, std::string name, int itemType, Vec3 position, Vec2 size) {
  Object& object = container.AddChild(std::move(name), position).SetLayer("DragPlace");
  auto& placeholder = object.Add<Placeholder>(itemType);
  placeholder.mesh = Place(object, "Mesh", Model(Slab(size - 0.3f, 0, 0.05f, kSage, 0.2f), Finishes::kUnlit));
  return placeholder;
}

}  // namespace Hometide::Packing
