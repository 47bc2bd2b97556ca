#include "minigames/household/garbage_drag/scene.h"

#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/physics/rigid_body.h"
#include "minigames/household/garbage_drag/event_manager.h"
#include "minigames/household/garbage_drag/game_manager.h"
#include "minigames/household/garbage_drag/garbage_area.h"
#include "minigames/household/garbage_drag/garbage_controller.h"
#include "minigames/household/garbage_drag/recycle_box.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::GarbageSeparate {

using namespace Art;
using Household::kBinSize;

namespace {

constexpr float kBinZ = 2.2f;
constexpr float kFirstRowZ = -0.05f;
constexpr Vec2 kCell{1.35f, 1.8f};  // the room that each piece has on the blanket
constexpr float kBlanketTop = 0.04f;

/// The part of the lawn that the litter lies on, in x and z.
Rect BlanketOf(const Level& level) {
  const Vec2 size = kCell * Vec2(level.columns, level.litter.size() / level.columns) + 0.4f;
  const Vec2 farRight(size.x / 2, kFirstRowZ + kCell.y / 2 + 0.2f);
  return {farRight - size, farRight};
}

void AddBox(Object& parent, Household::GarbageType type, Vec3 position) {
  Object& bin = parent.AddChild("RecycleBox", position);
  auto& box = bin.Add<RecycleBox>();
  box.recycleBoxType = GarbageTypeOf(type);
  box.feedback = Household::BuildRecycleBin(bin, type);
  for (const float x : {-0.06f, 0.06f})
    box.fallDownPoints.push_back(position + Vec3(x, kBinSize.y + 0.15f, 0));
  box.triggerCollider =
      bin.SetLayer("RecycleBox")
          .Add<BoxCollider>(kBinSize + Vec3(0.08f, 0.5f, 0.2f), kUp * (kBinSize.y / 2 + 0.25f));
  box.triggerCollider->isTrigger = true;
  box.triggerCollider->SetEnabled(false);
}

/// The litter of the small yard's view; a wider view draws it somewhat larger, so that it keeps to about a
/// fifth of the screen's width without crowding its neighbours.
constexpr float kLitterScale = 1.15f;
constexpr float kSmallViewWidth = 5.8f;

void AddGarbage(Object& parent, Household::Litter litter, Vec2 spot, float yaw, float scale) {
  const Model model = Household::LitterModel(litter).Scaled(scale);
  const Vec3 size = model.Bounds().Size();
  Object& piece = Place(parent, "Garbage", model, {spot.x, kBlanketTop + size.z / 2, spot.y}, {90, yaw, 0});
  piece.SetTag(kGarbageTag).layer = kFreeLayer;
  piece.Add<BoxCollider>(size * Vec3(0.9f, 0.9f, 1));
  piece.Add<RigidBody>().angularDrag = 2;
  auto& garbage = piece.Add<Garbage>();
  garbage.garbageType = GarbageTypeOf(Household::TypeOf(litter));
  garbage.finalRotation = {20, 0, 0};
}

void BuildLevel(Object& root, const Level& level) {
  root.name = "Level";
  const float pitch = (level.viewWidth - 0.3f) / level.bins.size();
  for (size_t i = 0; i < level.bins.size(); ++i)
    AddBox(root, level.bins[i], {(i - (level.bins.size() - 1) / 2.0f) * pitch, 0, kBinZ});

  auto& throwBackPositions = GameManager::instance->throwBackPositions;
  for (int i = 0; i < static_cast<int>(level.litter.size()); ++i) {
    const int row = i / level.columns, column = i % level.columns;
    const Vec2 spot((column - (level.columns - 1) / 2.0f) * kCell.x, kFirstRowZ - row * kCell.y);
    AddGarbage(root, level.litter[i], spot, i * 37 % 70 - 35.0f,
               kLitterScale * std::sqrt(std::max(1.0f, level.viewWidth / kSmallViewWidth)));
    throwBackPositions.emplace_back(spot.x * 0.8f, 1.7f, spot.y);
  }

  const Rect blanket = BlanketOf(level);
  Object& area = root.AddChild("GarbageArea", {0, 0, blanket.Center().y});
  area.Add<BoxCollider>(Vec3(1, 8, blanket.Size().y - 0.8f)).isTrigger = true;
  area.Add<GarbageArea>();

  root.Add<RecycleBoxController>();
  auto& controller = root.Add<GarbageController>();
  controller.garbageLayerMask = 1u << kFreeLayer;
  controller.recycleBoxLayerMask = MaskOf({"RecycleBox"});
}

void BuildYard(const Level& level) {
  // The small yard is the back garden; the five bins stand on the drive, before the garage.
  if (level.levelType == LevelTypes::TYPE_ONE)
    Place("Garden", Garden(level.garden), {0, 0, -1.7f}, kZero, 2.3f);
  else
    Place("Driveway", Driveway(level.garden), {0, 0, -1.2f}, kZero, 2.3f);
  const Rect blanket = BlanketOf(level);
  const Shape cloth =
      Box({0, 0, blanket.Center().y}, {blanket.Size().x, kBlanketTop * 2, blanket.Size().y}, kWhite, 0.04f);
  Place("Blanket", Model().Add(cloth,
                               Tiled(Gingham(level.levelType == LevelTypes::TYPE_ONE ? kRose : kLilac, false),
                                     0.8f, Mapping::Top),
                               Finishes::kFloor));
  // Beside the blanket's corners, on the lawn or the drive, only to be nice.
  const float beside = blanket.max.x + 0.32f;
  for (const float side : {-1.0f, 1.0f}) {
    Place("Flower", Props::Flower(side < 0 ? kWhite : kPink), {side * beside, 0, blanket.Center().y + 0.6f},
          kZero, 2.2f);
  }
  Place("Ball",
        Props::Ball(level.levelType == LevelTypes::TYPE_ONE ? kBlue : kRed).Grounded().WithDetail(0.5f),
        {-level.viewWidth * 0.2f, 0, blanket.min.y - 0.32f}, kZero, 1.8f);
  Place("Teddy", Props::Teddy(kOak, kPink).Grounded().WithDetail(0.5f),
        {level.viewWidth * 0.22f, 0, blanket.min.y - 0.3f}, {0, 25, 0}, 1.9f);
  // Below the screen's edge on a 9:16 screen: a border that fills the lawn or the drive of a taller one.
  const float border = blanket.min.y - 1.35f;
  const bool garden = level.levelType == LevelTypes::TYPE_ONE;
  for (const float side : {-1.0f, 1.0f}) {
    Place("Bush", Props::Bush(garden ? kGreen : Hex(0x7CCB6A), side < 0 ? kPink : kYellow).WithDetail(0.5f),
          {side * level.viewWidth * 0.42f, 0, border - 0.1f}, {0, side * 30, 0}, 2.0f);
  }
  // On the drive they grow in a long planter, as nothing grows out of the paving.
  const float planter = garden ? 0 : 0.22f;
  if (!garden) {
    Place("Planter", Model(Box({0, planter / 2, border + 0.05f}, {level.viewWidth * 0.62f, planter, 0.5f},
                               Hex(0xE98A66), 0.06f))
                         .Add(Box({0, planter, border + 0.05f},
                                  {level.viewWidth * 0.6f - 0.06f, 0.02f, 0.42f}, Hex(0x8A5A3C), 0.01f)));
  }
  static constexpr Color kPetals[] = {kYellow, kWhite, kPink, kViolet};
  for (int i = 0; i < 4; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * level.viewWidth * 0.16f;
    Place("Flower", Props::Flower(kPetals[(i + (garden ? 0 : 2)) % 4]), {x, planter, border + 0.1f * (i % 2)},
          kZero, 2.0f);
  }
  NewObject("Ground").Add<BoxCollider>(Vec3(80, 1, 80), kUp * (kBlanketTop - 0.5f));
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>();
  const auto createLevel = [](const Level& level) {
    Instantiate([&](Object& root) { BuildLevel(root, level); });
  };
  const Level& level = NewObject("LevelManager").Add<LevelManager>(Levels(), createLevel).level;
  // High enough that the opening banner clears the bins' lids, and the blanket reaches down the screen.
  // A tall screen looks a little farther in, so that the lawn below the blanket is not bare.
  const View stage{.lookAt = {0, 1.3f, level.levelType == LevelTypes::TYPE_ONE ? 1.5f : 0.6f},
                   .width = level.viewWidth,
                   .pitch = 48};
  const View view = ForThisScreen(stage, kForward * 0.12f * level.viewWidth);
  AddStage(stage).object().SetPose(view.Position(), view.Rotation());
  BuildYard(level);

  Object& game = NewObject("GameManager");
  game.Add<GameManager>().confettiParticleObject = AddEffect(game, Effect::Confetti, {0, 1.5f, -1}, 2.2f);
  NewObject("EventManager").Add<EventManager>();
}

}  // namespace Hometide::GarbageSeparate
