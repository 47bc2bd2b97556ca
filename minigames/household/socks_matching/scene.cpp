#include "minigames/household/socks_matching/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/household/socks_matching/event_manager.h"
#include "minigames/household/socks_matching/game_manager.h"
#include "minigames/household/socks_matching/item_controller.h"
#include "minigames/household/socks_matching/props.h"
#include "minigames/household/socks_matching/ui_manager.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::SocksMatching {

using namespace Art;

namespace {

constexpr Vec3 kBasketPosition{0, 0, -2.05f};
constexpr Vec3 kHeapCenter{0, 0.015f, 0.3f};
constexpr Vec2 kHeapSize{2.95f, 3.05f};  // in x and z
constexpr float kLargestItem = 0.86f;

void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  Place("Floor", BareTableTop(TableKind::Wood, level.room), kZero, kZero, 3);
  const Outline rug = RoundedRectOutline(kHeapSize + Vec2(0.3f, 0.45f), 0.45f);
  const Color pile = Lighter(theme.wall, 0.35f);
  Place("Rug",
        Model(Finishes::kFloor)
            .Add(Extrude(kDown * 0.02f, RoundedRectOutline(kHeapSize + Vec2(0.5f, 0.65f), 0.55f), 0.06f,
                         theme.wall)
                     .Turned(kFaceUp))
            .Add(Extrude(kDown * 0.015f, rug, 0.06f, kWhite).Turned(kFaceUp),
                 Tiled(Dots(pile, Lighter(pile, 0.35f)), 0.5f, Mapping::Front)),
        WithY(kHeapCenter, 0));
  Place("Teddy", Props::Teddy().Grounded(), {-1.25f, 0, 2.6f}, {0, -20, 0}, 2.4f);
  Place("Plant", Props::Plant(theme.accent).Grounded(), {1.38f, 0, 2.4f}, kZero, 1.4f);
  Place("Block", Props::ToyBlock(theme.accent).Grounded(), {1.33f, 0, -2.62f}, {0, 25, 0}, 2.6f);
  Place("Ball", Props::Ball(kRed).Grounded(), {-1.24f, 0, -2.6f}, {0, -20, 0}, 1.5f);
}

Basket& AddBasket(Color lid) {
  Object& hamper = Place("Basket", Hamper(), kBasketPosition);
  const float top = kBasketSize.y;
  Clip drop(Basket::kCapAnimation, 0.55f);
  for (const float side : {-1.0f, 1.0f}) {
    const char* name = side < 0 ? "NearFlap" : "FarFlap";
    Place(hamper, name, Flap(lid), {0, top, side * kFlapSize.y}, {0, side < 0 ? 0 : 180, 0});
    drop.RotateBy(name,
                  {{0, kZero}, {0.1f, {75, 0, 0}}, {0.28f, {75, 0, 0}}, {0.45f, {-8, 0, 0}}, {0.55f, kZero}});
  }
  hamper.Add<Animator>().AddState(drop);
  // It is low, so that it never comes between a finger and an item on the lid.
  hamper.AddChild("DropZone")
      .SetLayer("DragPlace")
      .Add<BoxCollider>(Vec3(2.4f, 0.3f, 2), Vec3(0, 0.15f, -0.3f))
      .isTrigger = true;

  auto& basket = hamper.Add<Basket>();
  basket.leftPlaceholder = hamper.AddChild("Left", {-0.45f, top + 0.04f, 0});
  basket.rightPlaceholder = hamper.AddChild("Right", {0.45f, top + 0.04f, 0});
  basket.centerPoint = hamper.AddChild("Center", kUp * (top + 0.04f));
  basket.basketBottom = hamper.AddChild("Bottom");
  basket.meetParticle = AddEffect(hamper, Effect::Sparkle, kUp * (top + 0.3f), 1.1f);
  return basket;
}

void AddItem(Object& heap, ItemTypes type, float size, Vec3 spot, float yaw) {
  const Model model = ItemModel(type).Scaled(size).WithDetail(size);
  const float halfHeight = model.Bounds().max.y;
  Object& object =
      Place(heap, "Item", model, spot + kUp * halfHeight, {0, yaw, 0}).SetTag(kItemTag).SetLayer("Garbage");
  object.Add<BoxCollider>(glm::max(model.Bounds().Size(), Vec3(size * 0.8f, 0, size * 0.8f)));
  object.Add<RigidBody>().isKinematic = true;
  auto& item = object.Add<Item>();
  item.itemType = type;
  item.targetPositionOffsetY = halfHeight;
}

void BuildHeap(Object& heap, const Level& level) {
  heap.name = "Items";
  std::vector<ItemTypes> items = level.pairs;
  items.insert(items.end(), level.pairs.begin(), level.pairs.end());
  RandomStream scatter(level.room + 7);  // a level always lies the same way
  do {
    scatter.Shuffle(items);
  } while (level.pairs.size() > 1 && std::ranges::adjacent_find(items) != items.end());

  const int count = static_cast<int>(items.size());
  const int rows = (count + level.columns - 1) / level.columns;
  const Vec2 cell = kHeapSize / Vec2(level.columns, rows);
  const float size = std::min({kLargestItem, cell.x * 0.96f, cell.y * 0.9f});
  for (int i = 0; i < count; ++i) {
    const int row = i / level.columns;
    const int inRow = std::min(level.columns, count - row * level.columns);
    const Vec2 offset = (Vec2(i % level.columns, row) - Vec2(inRow - 1, rows - 1) / 2.0f) * cell;
    AddItem(heap, items[i], size, kHeapCenter + Vec3(offset.x, 0, -offset.y), scatter.Range(-28.0f, 28.0f));
  }
}

void AddProgressBar(int steps) {
  constexpr float kPitch = 88;  // canvas units
  Object& canvas = Ui::AddCanvas("Progress", 1);
  auto& ui = canvas.Add<UIManager>();
  Object& bar = Ui::AddPicture(Ui::AddSafeArea(canvas), "Bar", Ui::Pill(),
                               {{0, -372}, {steps * kPitch + 24, 104}, Anchor::kTop})
                    .object();
  for (int i = 0; i < steps; ++i) {
    const Vec2 position{(i - (steps - 1) / 2.0f) * kPitch, 4};
    Ui::AddPicture(bar, "Socket", Ui::Disc(), {position, Vec2(58)}, Ui::kGroove);
    auto& step = Ui::AddBadge(bar, "Step", "tick", {position, Vec2(78)}, kGreen).Add<CanvasGroup>();
    step.alpha = 0;
    ui.progressBarSteps.emplace_back(step);
  }
}

void CreateLevel(const Level& level) {
  Instantiate([&](Object& heap) { BuildHeap(heap, level); });
  GameManager::instance->InitLevel(level);
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  InputManager::AddToScene();
  const Level& level = NewObject("LevelManager").Add<LevelManager>(Levels(), CreateLevel).level;
  AddStage({.lookAt = {0, 0, 0.05f}, .width = 3.4f, .pitch = 64});
  BuildRoom(level);
  AddProgressBar(level.MatchGoal());
  NewObject("GameManager").Add<GameManager>().basket = AddBasket(RoomTheme(level.room).furniture);
  NewObject("ItemController").Add<ItemController>();
  NewObject("EventManager").Add<EventManager>();
}

}  // namespace Hometide::SocksMatching
