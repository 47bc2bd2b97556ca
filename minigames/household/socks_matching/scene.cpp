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
#include "minigames/kit/helping_hand.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::SocksMatching {

using namespace Art;

namespace {

constexpr Vec3 kBasketPosition{0, 0, -2.05f};
constexpr Vec3 kHeapCenter{0, 0.015f, 0.3f};
constexpr Vec2 kHeapSize{2.95f, 3.05f};  // in x and z
constexpr float kLargestItem = 0.86f;

/// Each rug has its own weave as well as its own colour.
Print RugPrint(int room, Color pile) {
  const Color light = Lighter(pile, 0.35f);
  switch (room % 5) {
    case 1: return Tiled(Stripes(pile, light, 0.4f), 0.4f, Mapping::Front);
    case 2: return Tiled(Motifs(pile, FlowerOutline(0.12f), light), 0.6f, Mapping::Front);
    case 3: return Tiled(Gingham(Darker(pile, 0.1f), false), 0.5f, Mapping::Front);
    case 4: return Tiled(Motifs(pile, Rounded(StarOutline(0.13f), 0.02f), light), 0.6f, Mapping::Front);
    default: return Tiled(Dots(pile, light), 0.5f, Mapping::Front);
  }
}

void BuildRoom(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  // Each room has its own floor: boards, a foam play mat or tiles.
  constexpr TableKind kFloors[] = {TableKind::Wood, TableKind::PlayMat, TableKind::Desk, TableKind::Wood,
                                   TableKind::PlayMat};
  const TableKind floor = kFloors[level.room % std::size(kFloors)];
  // Tiles come in the wall's colour, which the rug takes too: another room's stand off from it.
  Place("Floor", BareTableTop(floor, floor == TableKind::Desk ? level.room + 2 : level.room), kZero, kZero,
        3);
  // Each rug has its own cut too, from nearly square to nearly oval.
  const float corner = 0.45f + 0.8f * level.rugRound;
  const Outline rug = RoundedRectOutline(kHeapSize + Vec2(0.3f, 0.45f), corner);
  const Color pile = Lighter(theme.wall, 0.35f);
  Place("Rug",
        Model(Finishes::kFloor)
            .Add(Extrude(kDown * 0.02f, RoundedRectOutline(kHeapSize + Vec2(0.5f, 0.65f), corner + 0.1f),
                         0.06f, theme.wall)
                     .Turned(kFaceUp))
            .Add(Extrude(kDown * 0.015f, rug, 0.06f, kWhite).Turned(kFaceUp), RugPrint(level.room, pile)),
        WithY(kHeapCenter, 0));
  // The edge of a little mat where she steps into the room, which only a tall screen shows below the basket.
  Place("Mat", Props::Rug({2.2f, 0.9f}, Lighter(theme.accent, 0.3f)), {0, 0, -3.45f});
  // Each room has its own toys about the rug. Those with faces sit in front, clear of the level's banner.
  const Vec3 kBehindLeft{-1.38f, 0, 2.3f}, kBehindRight{1.45f, 0, 2.25f};
  // The toy on the side the basket stands over moves out of its way.
  const float left = std::max(0.0f, -level.basketX), right = std::max(0.0f, level.basketX);
  const Vec3 kFrontLeft{-1.24f - 0.5f * left, 0, -2.5f - left},
      kFrontRight{1.33f + 0.5f * right, 0, -2.62f - right};
  const Model plant = Props::Plant(theme.accent).Grounded().Scaled(1.25f);
  const Model ball = Props::Ball(kRed).Grounded().Scaled(1.5f);
  const Model block = Props::ToyBlock(theme.accent).Grounded().Scaled(2.6f);
  const Model rocket = Props::Rocket().Grounded().Scaled(3.4f);
  const Model rings = Props::StackingRings().Grounded().Scaled(3);
  const Model teddy = Props::Teddy().Grounded().Scaled(1.6f);
  const Model duck = Props::Duck().Grounded().Scaled(3.8f);
  const Model books = Props::BookStack(level.room).Grounded().Scaled(1.6f);
  switch (level.room) {
    case 0:
      Place("Plant", plant, kBehindLeft);
      Place("Block", block, kBehindRight, {0, 25, 0});
      Place("Teddy", teddy, kFrontLeft, {0, 20, 0});
      Place("Ball", ball, kFrontRight);
      break;
    case 1:
      Place("Rings", rings, kBehindLeft);
      Place("Plant", plant, kBehindRight);
      Place("Duck", duck, kFrontLeft, {0, 30, 0});
      Place("Books", books, kFrontRight, {0, 20, 0});
      break;
    case 2:
      Place("Rocket", rocket, kBehindLeft, {0, 20, 0});
      Place("Rings", rings, kBehindRight);
      Place("Teddy", teddy, kFrontLeft, {0, 20, 0});
      Place("Ball", ball, kFrontRight);
      break;
    case 3:
      Place("Plant", plant, kBehindLeft);
      Place("Rocket", rocket, kBehindRight, {0, -20, 0});
      Place("Block", block, kFrontLeft, {0, -25, 0});
      Place("Rings", rings, kFrontRight);
      break;
    default:
      Place("Books", books, kBehindLeft, {0, -15, 0});
      Place("Plant", plant, kBehindRight);
      Place("Teddy", teddy, kFrontLeft, {0, 20, 0});
      Place("Duck", duck, kFrontRight, {0, -30, 0});
  }
}

Basket& AddBasket(Color lid, float x) {
  Object& hamper = Place("Basket", Hamper(), kBasketPosition + kRight * x, {0, -20 * x, 0});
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
    // Off its place by less than the gap to the next cell's item, so that no item hides another.
    const Vec2 untidy = level.toss * Vec2(scatter.Range(-0.1f, 0.1f), scatter.Range(-0.06f, 0.06f)) * cell;
    const float stagger = level.staggered ? (row % 2 ? 0.22f : -0.22f) : 0.0f;
    const Vec2 offset =
        (Vec2(i % level.columns + stagger, row) - Vec2(inRow - 1, rows - 1) / 2.0f) * cell + untidy;
    const float turn = 28 + 32 * level.toss;
    AddItem(heap, items[i], size, kHeapCenter + Vec3(offset.x, 0, -offset.y), scatter.Range(-turn, turn));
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

/// The child's right arm, in from the right edge, to take up each item that is tapped or dragged and carry
/// it to the basket or back to its place.
void AddHelpingHand(int outfit, EventManager& events) {
  constexpr float kHandScale = 4;       // a sock on this rug is about four times life size
  constexpr float kFlight = 0.4f;       // seconds, about as long as an item takes to reach the basket
  constexpr Vec3 kAbove = kUp * 0.08f;  // the fist a little over the item's middle, round its top
  auto& helper = MiniGame::AddHelpingHand(
      outfit, kHandScale, {2.7f, 0.9f, -0.8f}, {2.4f, 0.9f, -1.2f},
      HandRotation(Side::Right, Normalized(Vec3(-0.15f, -0.5f, 1)), Normalized(Vec3(0.1f, -1, 0.4f))));
  events.onItemSelected.Add(&helper, [&helper, kAbove](Item& item, bool) {
    helper.Hold(item.object(), kFlight, HandPose::Grip, kZero, kAbove);
  });
  // Dragged, an item is held for as long as the finger is down, and a moment for its flight home or on.
  events.onItemHeld.Add(&helper, [&helper, kAbove](Item& item, bool held) {
    constexpr float kForEver = 3600;
    helper.Hold(item.object(), held ? kForEver : kFlight, HandPose::Grip, kZero, kAbove);
  });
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
  NewObject("GameManager").Add<GameManager>().basket =
      AddBasket(RoomTheme(level.room).furniture, level.basketX);
  NewObject("ItemController").Add<ItemController>();
  AddHelpingHand(level.room, NewObject("EventManager").Add<EventManager>());
}

}  // namespace Hometide::SocksMatching
